/*
 * Converts stored amounts to text and back by integer arithmetic alone, so no floating-point
 * rounding can creep in. Text splits the magnitude into a whole part and a four-digit fraction;
 * DinText gathers the digits, scales them to four decimals and only then applies the sign. Bad
 * characters are thrown from within the digit scan, while excess decimals and overflow are flagged
 * there and reported after it.
 */
#include "core/cells/TextBani.h"

#include "core/text/CodePages.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace kpv {

// The base class is initialised first, so the message is built from Motiv before it is moved into
// the member.
ESumaInvalida::ESumaInvalida(std::string_view Text, std::string Motiv)
    : std::runtime_error("Suma \"" + std::string(Text) + "\" " + Motiv), Motiv_(std::move(Motiv)) {}

namespace Bani {

namespace {

bool EsteBlanc(char C) { return C == ' ' || C == '\t' || C == '\r' || C == '\n'; }

} // namespace

std::string Text(Currency Valoare, const TScriere& Forma) {
    // Unsigned, so that the lowest amount has a magnitude too.
    const std::uint64_t Marime =
        Valoare < 0 ? 0 - static_cast<std::uint64_t>(Valoare) : static_cast<std::uint64_t>(Valoare);
    const std::uint64_t Scala = static_cast<std::uint64_t>(Bani::Scala);
    std::string Rezultat =
        Forma.Mii ? FormatNumberByCode(0, static_cast<std::int64_t>(Marime / Scala)) : std::to_string(Marime / Scala);
    const int Zecimale = std::clamp(Forma.Zecimale, 0, 4);
    if (Zecimale > 0) {
        std::string Fractie = std::to_string(Marime % Scala);
        // Padded to four digits before the cut: a remainder of 500 becomes "0500" and shows as
        // "05" with two decimals.
        Fractie.insert(0, 4 - Fractie.size(), '0');
        Fractie.resize(static_cast<std::size_t>(Zecimale));
        // For an all-zero fraction find_last_not_of returns npos, npos + 1 wraps to 0 and the
        // whole text is erased, which leaves out the separator too.
        if (Forma.FaraZerouriFinale)
            Fractie.erase(Fractie.find_last_not_of('0') + 1);
        if (!Fractie.empty())
            Rezultat += Forma.Separator + Fractie;
    }
    return Valoare < 0 ? "-" + Rezultat : Rezultat;
}

Currency DinText(std::string_view Text, TCitire Forma) {
    const std::string_view Intreg = Text;
    if (Forma == TCitire::Simplu) {
        while (!Text.empty() && EsteBlanc(Text.front()))
            Text.remove_prefix(1);
        while (!Text.empty() && EsteBlanc(Text.back()))
            Text.remove_suffix(1);
    }
    bool Negativ = false;
    if (!Text.empty() && (Text.front() == '-' || (Forma == TCitire::Simplu && Text.front() == '+'))) {
        Negativ = Text.front() == '-';
        Text.remove_prefix(1);
    }
    const bool PunctDeMii = Forma == TCitire::Export;

    // The magnitude is built negative, so that the lowest amount is readable too. The
    // form is checked to the end before a finer fault is named.
    Currency Suma = 0;
    int Zecimale = -1; // -1 before the separator
    bool Cifre = false;
    bool PreaMulteZecimale = false;
    bool Depasire = false;
    for (const char C : Text) {
        if (C == '.' && PunctDeMii)
            continue;
        if (C == ',' || C == '.') {
            if (Zecimale >= 0)
                throw ESumaInvalida(Intreg, "nu este un numar");
            Zecimale = 0;
            continue;
        }
        if (C < '0' || C > '9')
            throw ESumaInvalida(Intreg, "nu este un numar");
        Cifre = true;
        if (Zecimale >= 4) {
            PreaMulteZecimale = PreaMulteZecimale || C != '0';
            continue;
        }
        if (Zecimale >= 0)
            ++Zecimale;
        // Once Depasire is set the arithmetic stops, but the scan goes on, so a bad character
        // further along is reported instead of the overflow.
        Depasire = Depasire || __builtin_mul_overflow(Suma, Currency{10}, &Suma) ||
                   __builtin_sub_overflow(Suma, Currency{C - '0'}, &Suma);
    }
    if (!Cifre) {
        if (Forma == TCitire::Editor)
            return 0;
        throw ESumaInvalida(Intreg, "nu este un numar");
    }
    if (Forma == TCitire::Export && Zecimale == 0)
        throw ESumaInvalida(Intreg, "nu este un numar");
    if (PreaMulteZecimale)
        throw ESumaInvalida(Intreg, "are mai mult de 4 zecimale");
    // Without a separator the export's digits count hundredths, every other form's units.
    const int Lipsa = Zecimale >= 0 ? 4 - Zecimale : (Forma == TCitire::Export ? 2 : 4);
    // "12,5" has gathered -125 with one decimal, so three factors of ten give -125000, the stored
    // form of -12,5. "5" in Export gets two factors and gives -500.
    for (int I = 0; I < Lipsa; ++I)
        Depasire = Depasire || __builtin_mul_overflow(Suma, Currency{10}, &Suma);
    // The lowest amount has no positive counterpart, so it is accepted only with a minus sign;
    // this keeps the negation below from overflowing.
    if (Depasire || (!Negativ && Suma == std::numeric_limits<Currency>::min()))
        throw ESumaInvalida(Intreg, "depaseste valoarea maxima");
    return Negativ ? Suma : -Suma;
}

} // namespace Bani

} // namespace kpv
