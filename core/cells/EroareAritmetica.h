#pragma once
// Errors of money arithmetic. The division texts are the ones users of the statement
// program know for these faults; an overflow is refused with its own text, never wrapped.
#include <stdexcept>

namespace kpv {

class EroareAritmetica : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// "/" with a zero divisor and a non-zero dividend.
class EImpartireLaZero : public EroareAritmetica {
public:
    EImpartireLaZero() : EroareAritmetica("Floating point division by zero") {}
};

// "/" of zero by zero.
class EOperatieInvalida : public EroareAritmetica {
public:
    EOperatieInvalida() : EroareAritmetica("Invalid floating point operation") {}
};

// "div", "%" or "mod" by a divisor whose whole part is zero.
class EImpartireIntregLaZero : public EroareAritmetica {
public:
    EImpartireIntregLaZero() : EroareAritmetica("Division by zero") {}
};

// A result that does not fit the 64-bit money representation.
class EDepasireBani : public EroareAritmetica {
public:
    EDepasireBani() : EroareAritmetica("Depasire de capacitate in calculul valorilor") {}
};

} // namespace kpv
