/*
 * Implements the money operations that can leave the 64-bit range or meet a zero divisor. Products
 * and quotients pass through long double and one rounding step, while Div and Mod stay in
 * integers.
 */
#include "core/cells/Currency.h"

#include <cmath>

namespace kpv {

namespace Bani {

namespace {

// 2^63, exactly representable in long double.
constexpr long double Limita = 9223372036854775808.0L;

// The FPU's default mode rounds to nearest with ties to even, as the statement values
// have always been rounded.
Currency RotunjesteExtins(long double X) {
    const long double R = std::nearbyint(X);
    // The upper bound is exclusive because 2^63 itself does not fit; the negated form also refuses
    // a NaN.
    if (!(R >= -Limita && R < Limita))
        throw EDepasireBani();
    return static_cast<Currency>(R);
}

} // namespace

// Subtracting from 0 makes the lowest 64-bit value, which has no positive counterpart, throw.
Currency Neaga(Currency A) { return Scade(0, A); }

Currency Absolut(Currency A) { return A < 0 ? Neaga(A) : A; }

Currency Inmulteste(Currency A, Currency B) {
    // 15000 x 15000 gives 225000000, divided by 10000 is 22500, that is 1,5 x 1,5 = 2,25.
    const long double Produs = static_cast<long double>(A) * static_cast<long double>(B);
    return RotunjesteExtins(Produs / static_cast<long double>(Scala));
}

Currency Imparte(Currency A, Currency B) {
    if (B == 0) {
        if (A == 0)
            throw EOperatieInvalida();
        throw EImpartireLaZero();
    }
    const long double Cat = static_cast<long double>(A) / static_cast<long double>(B);
    return RotunjesteExtins(Cat * static_cast<long double>(Scala));
}

Currency Div(Currency A, Currency B) {
    const std::int64_t Impartitor = UnitatiIntregi(B);
    if (Impartitor == 0)
        throw EImpartireIntregLaZero();
    return DinUnitati(UnitatiIntregi(A) / Impartitor);
}

// -7,5 mod 2 takes -7 % 2 = -1 and returns -10000.
Currency Mod(Currency A, Currency B) {
    const std::int64_t Impartitor = UnitatiIntregi(B);
    if (Impartitor == 0)
        throw EImpartireIntregLaZero();
    return DinUnitati(UnitatiIntregi(A) % Impartitor);
}

Currency DinUnitati(std::int64_t N) {
    Currency R;
    if (__builtin_mul_overflow(N, Scala, &R))
        throw EDepasireBani();
    return R;
}

} // namespace Bani

} // namespace kpv
