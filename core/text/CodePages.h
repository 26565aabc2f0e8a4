#pragma once
// Romanian number layouts and code-page conversions.
#include <cstdint>
#include <string>
#include <string_view>

namespace kpv {

// Writes value in the layout chosen by code:
//   0    "1.234.567"  (groups of three digits joined by ".")
//   2    "12345,67"   (hundredths)
//   22   "12.345,67"  (hundredths, grouped)
//   3    "[1234567]"
//   4    "123,4567"   (ten-thousandths; two decimals when the last two digits are 0)
//   42   "123,46"     (ten-thousandths rounded to hundredths, half up)
//   422  "123,4567"   (ten-thousandths, four decimals only when needed)
// A negative value gets "-" in front of the text of its magnitude.
// Errors: any other code throws std::runtime_error "Nu cunosc tipul de date (<code>)(<value>)".
std::string FormatNumberByCode(int32_t Code, int64_t Value);

inline constexpr int32_t CodePage1250 = 1250;
inline constexpr int32_t CodePageUtf8 = 65001;

// Single-byte (ANSI) text in codePage to UTF-8. Code page 1250 uses the program's own
// table: every byte maps to one character, so any byte string survives a round trip.
// Code page 65001 is UTF-8 already (malformed bytes become U+FFFD).
// Errors: another code page throws std::invalid_argument.
std::string AnsiToWideCP(std::string_view Ansi, int32_t CodePage);

// UTF-8 text to single-byte text in codePage. A character that code page 1250 lacks
// becomes "?"; the Romanian letters with comma below (ș, ț, Ș, Ț) become their
// code-page-1250 cedilla forms.
// Errors: another code page than 1250 or 65001 throws std::invalid_argument.
std::string WideToAnsiCP(std::string_view Wide, int32_t CodePage);

} // namespace kpv
