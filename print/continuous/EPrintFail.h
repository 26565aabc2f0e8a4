#pragma once
// The error of the continuous-paper printer layer; it carries only the user's text.
#include <stdexcept>
#include <string>

namespace kpv {

class EPrintFail : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace kpv
