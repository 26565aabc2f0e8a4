#pragma once
// Money written into a dBASE numeric field, exactly: from the ten-thousandths, never
// through a double.
//
// Rounding: to fewer than four decimals, half away from zero (1,005 -> 1,01 and
// -1,005 -> -1,01 with two decimals); more than four decimals are filled with zeros.
#include "core/cells/Currency.h"

#include <optional>
#include <string>
#include <string_view>

namespace kpv {

// Valoare rounded to Zecimale decimals (0 or more), still in ten-thousandths.
Currency RotunjesteLaZecimale(Currency Valoare, int Zecimale);

// The field text: "-" for a value below zero after rounding, the whole part, then "." and
// Zecimale digits when Zecimale > 0, right-aligned with spaces to Latime characters;
// nothing when the text is longer than Latime.
std::optional<std::string> TextNumeric(Currency Valoare, int Latime, int Zecimale);

// A field's text read back as ten-thousandths ("  -12.5" gives -125000); blank gives 0.
// Digits beyond the fourth decimal are cut. Nothing for another text or beyond the range.
std::optional<Currency> CitesteNumeric(std::string_view Text);

} // namespace kpv
