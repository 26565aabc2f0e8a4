#pragma once
// Money: a signed 64-bit count of ten-thousandths of a unit (1,5 is held as 15000).
// Every stored value, formula constant and intermediate result uses it.
//
// Rounding:
//   Inmulteste  a x b / 10000, computed in extended precision (long double) and rounded
//               to the nearest integer, ties to even.
//   Imparte     a / b x 10000, computed the same way and rounded the same way.
//   Div, Mod    work on whole units (the value divided by 10000, truncated towards zero);
//               Div truncates towards zero, Mod has the sign of the dividend.
// Errors (all derive from EroareAritmetica, see EroareAritmetica.h):
//   EImpartireLaZero        Imparte by 0 ("Floating point division by zero")
//   EOperatieInvalida       Imparte 0 by 0 ("Invalid floating point operation")
//   EImpartireIntregLaZero  Div or Mod by a value whose whole part is 0 ("Division by zero")
//   EDepasireBani           any result outside the 64-bit range (sums, differences,
//                           negation, products, quotients, whole units scaled up)
#include "core/cells/EroareAritmetica.h"

#include <cstdint>

namespace kpv {

using Currency = std::int64_t;

namespace Bani {

// Ten-thousandths in one unit.
inline constexpr Currency Scala = 10000;

// Inline: every term of every sum goes through them.
inline Currency Aduna(Currency A, Currency B) {
    Currency R;
    if (__builtin_add_overflow(A, B, &R))
        throw EDepasireBani();
    return R;
}
inline Currency Scade(Currency A, Currency B) {
    Currency R;
    if (__builtin_sub_overflow(A, B, &R))
        throw EDepasireBani();
    return R;
}
Currency Neaga(Currency A);
Currency Inmulteste(Currency A, Currency B);
Currency Imparte(Currency A, Currency B);
Currency Div(Currency A, Currency B);
Currency Mod(Currency A, Currency B);
Currency Absolut(Currency A);

// N whole units as money (N x 10000).
Currency DinUnitati(std::int64_t N);
// The whole units of a value, truncated towards zero.
constexpr std::int64_t UnitatiIntregi(Currency A) { return A / Scala; }

} // namespace Bani

} // namespace kpv
