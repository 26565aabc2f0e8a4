/*
 * Converts money to and from dBASE numeric text with integer arithmetic on ten-thousandths.
 * Rounding works on the unsigned magnitude, and the sign is put back at the end, which makes it
 * symmetric around zero. RotunjesteLaZecimale and TextNumeric share that rounding step, so a
 * rounded value and its written text agree.
 */
#include "print/lot/ValoareDBF.h"

#include <cstdint>
#include <limits>

namespace kpv {

namespace {

constexpr std::uint64_t Putere10(int N) {
    std::uint64_t P = 1;
    for (int I = 0; I < N; ++I)
        P *= 10;
    return P;
}

// |Valoare| without overflow for the most negative value.
std::uint64_t Marime(Currency Valoare) {
    // Adding 1 before negating keeps the lowest value in range; the 1 is given back once the
    // number is unsigned.
    return Valoare < 0 ? static_cast<std::uint64_t>(-(Valoare + 1)) + 1 : static_cast<std::uint64_t>(Valoare);
}

// The magnitude in units of 10^-Zecimale (Zecimale at most 4), rounded half away from zero.
std::uint64_t MarimeRotunjita(Currency Valoare, int Zecimale) {
    // For 10050 (1.005) and two decimals Pas is 100: the quotient is 100, the remainder 50 doubled
    // reaches 100, so the result is 101. With four decimals Pas is 1 and nothing changes.
    const std::uint64_t Pas = Putere10(4 - Zecimale);
    const std::uint64_t M = Marime(Valoare);
    std::uint64_t Cat = M / Pas;
    if ((M % Pas) * 2 >= Pas)
        ++Cat;
    return Cat;
}

} // namespace

Currency RotunjesteLaZecimale(Currency Valoare, int Zecimale) {
    if (Zecimale >= 4)
        return Valoare;
    const int Z = Zecimale < 0 ? 0 : Zecimale;
    const std::uint64_t Pas = Putere10(4 - Z);
    const std::uint64_t M = MarimeRotunjita(Valoare, Z);
    // Rounding up may leave the range only for the extreme values.
    if (M > static_cast<std::uint64_t>(std::numeric_limits<Currency>::max()) / Pas)
        throw EDepasireBani();
    const Currency R = static_cast<Currency>(M * Pas);
    return Valoare < 0 ? -R : R;
}

std::optional<std::string> TextNumeric(Currency Valoare, int Latime, int Zecimale) {
    const int Z = Zecimale < 0 ? 0 : Zecimale;
    // Only four decimals carry information; for 125000 and Z = 6 the text is "12.5000" plus two
    // filling zeros.
    const int ZecimaleExacte = Z > 4 ? 4 : Z;
    const std::uint64_t M = MarimeRotunjita(Valoare, ZecimaleExacte);
    const std::uint64_t Scala = Putere10(ZecimaleExacte);

    std::string Text = std::to_string(M / Scala);
    if (Z > 0) {
        std::string Fractie = std::to_string(M % Scala);
        Text += '.';
        // Restores zeros lost by to_string: 1.05 leaves a remainder of 5, which must be written as
        // "05".
        Text.append(static_cast<std::size_t>(ZecimaleExacte) - Fractie.size(), '0');
        Text += Fractie;
        Text.append(static_cast<std::size_t>(Z - ZecimaleExacte), '0');
    }
    // A value that rounds to zero gets no minus: -40 (-0.004) with two decimals gives "0.00".
    if (Valoare < 0 && M != 0)
        Text.insert(Text.begin(), '-');
    if (static_cast<int>(Text.size()) > Latime)
        return std::nullopt;
    Text.insert(Text.begin(), static_cast<std::size_t>(Latime) - Text.size(), ' ');
    return Text;
}

std::optional<Currency> CitesteNumeric(std::string_view Text) {
    while (!Text.empty() && Text.front() == ' ')
        Text.remove_prefix(1);
    while (!Text.empty() && Text.back() == ' ')
        Text.remove_suffix(1);
    if (Text.empty())
        return Currency{0};
    bool Negativ = false;
    if (Text.front() == '-' || Text.front() == '+') {
        Negativ = Text.front() == '-';
        Text.remove_prefix(1);
    }
    std::uint64_t Intreg = 0;
    std::uint64_t Fractie = 0;
    int CifreFractie = 0;
    bool Punct = false;
    bool Cifre = false;
    constexpr std::uint64_t Limita = static_cast<std::uint64_t>(std::numeric_limits<Currency>::max()) / 10000;
    for (const char C : Text) {
        // A second point falls through to the digit test and makes the text unreadable.
        if (C == '.' && !Punct) {
            Punct = true;
            continue;
        }
        if (C < '0' || C > '9')
            return std::nullopt;
        Cifre = true;
        const auto Cifra = static_cast<std::uint64_t>(C - '0');
        if (!Punct) {
            if (Intreg > (Limita - Cifra) / 10)
                return std::nullopt;
            Intreg = Intreg * 10 + Cifra;
        } else if (CifreFractie < 4) {
            Fractie = Fractie * 10 + Cifra;
            ++CifreFractie;
        }
    }
    // Refuses a lone sign or point, while ".5" and "5." are accepted.
    if (!Cifre)
        return std::nullopt;
    // Brings the fraction to ten-thousandths: in "12.5" the single digit 5 becomes 5000.
    Fractie *= Putere10(4 - CifreFractie);
    const auto Valoare = static_cast<Currency>(Intreg * 10000 + Fractie);
    return Negativ ? -Valoare : Valoare;
}

} // namespace kpv
