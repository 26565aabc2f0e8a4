#pragma once
// Amounts as text, both ways: the one place where a money value (ten-thousandths, see
// Currency.h) becomes a text and where a text becomes one. Romanian style: "," before the
// decimals, "." between thousands where the form has them, "-" in front of a negative
// amount.
//
// Writing (Text): the decimals are cut from the four stored, never rounded: 1234,5678 with
// two decimals is "1.234,56", and -0,001 is "-0,00".
//
// Reading (DinText) follows the form of the amount's source (TCitire):
//   Editor   the cell editor's text: an optional leading "-", digits, at most one "," or
//            "." before the decimals; an empty whole or decimal part counts as 0 (",5",
//            "3,"), and a text without digits ("", "-", ",") reads 0: a cleared field.
//   Simplu   amounts written by and for other programs (the clipboard, a document
//            function's argument): blanks around, an optional "+" or "-", at least one
//            digit, at most one "," or "." before the decimals; no thousands separator.
//   Export   the accounting program's export: an optional leading "-", at least one digit,
//            "." between thousands anywhere (dropped), at most one "," followed by at least
//            one decimal; without "," the digits count hundredths ("5" is 0,05).
// In every form, digits past the fourth decimal must be zeros: an amount is never cut.
//
// Errors: DinText raises ESumaInvalida for a text it cannot read, never a 0 in its place.
// Its what() is the text the user sees, "Suma "<text>" " followed by its Motiv():
//   "nu este un numar"            the text does not follow its form;
//   "are mai mult de 4 zecimale"  a digit other than 0 past the fourth decimal;
//   "depaseste valoarea maxima"   the amount is outside the 64-bit range.
#include "core/cells/Currency.h"

#include <stdexcept>
#include <string>
#include <string_view>

namespace kpv {

class ESumaInvalida : public std::runtime_error {
public:
    ESumaInvalida(std::string_view Text, std::string Motiv);
    const std::string& Motiv() const { return Motiv_; }

private:
    std::string Motiv_;
};

namespace Bani {

// How an amount is written.
struct TScriere {
    // Digits after the separator, cut from the four stored: 0 to 4 (0: no separator).
    int Zecimale = 2;
    // "." between groups of three whole digits.
    bool Mii = true;
    // Zeros at the end of the decimals are dropped, and the separator with them.
    bool FaraZerouriFinale = false;
    char Separator = ',';
};

// As the grid, the checks and the printouts show amounts: "-1.234,56".
inline constexpr TScriere ScriereAfisata{};
// The cell editor's text: "-1234,56".
inline constexpr TScriere ScriereEditor{.Mii = false};
// For other programs: "-1234,5", "12" (the clipboard, document functions); read back by
// TCitire::Simplu.
inline constexpr TScriere ScriereSimpla(char Separator) {
    return {.Zecimale = 4, .Mii = false, .FaraZerouriFinale = true, .Separator = Separator};
}

std::string Text(Currency Valoare, const TScriere& Forma = ScriereAfisata);

enum class TCitire { Editor, Simplu, Export };

Currency DinText(std::string_view Text, TCitire Forma);

} // namespace Bani

} // namespace kpv
