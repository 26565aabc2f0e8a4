#include "core/cells/HelperRotunjiri.h"

Currency RotunjesteLaUnitati(Currency Valoare, bool Inversat) {
    const std::int64_t Unitati = Bani::UnitatiIntregi(Valoare);
    const Currency Rest = Valoare - Unitati * Bani::Scala;
    std::int64_t Sus = Rest >= 5000 ? 1 : 0;
    if (Inversat)
        Sus = 1 - Sus;
    // Unitati + 1 cannot overflow: Unitati is at most INT64_MAX / 10000.
    return Bani::DinUnitati(Unitati + Sus);
}

bool MaiAproapeDeTinta(Currency Tinta, Currency Vechi, Currency Nou) {
    // Distances are taken in 128 bits: the difference of two 64-bit values may not fit.
    auto Distanta = [](Currency A, Currency B) {
        const __int128 D = static_cast<__int128>(A) - static_cast<__int128>(B);
        return D < 0 ? -D : D;
    };
    return Distanta(Tinta, Vechi) > Distanta(Tinta, Nou);
}
