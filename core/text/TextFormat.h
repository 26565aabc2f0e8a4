#pragma once
// Small helpers every part of the programs uses: text clean-up, Romanian date texts,
// padding and version numbers. Amounts as text are in core/cells/TextBani.h, files and
// folders in core/filesystem, the diskette too, colours in core/documents/Colors.h, window
// placement in ui/util/WorkArea.h.
//
// Texts are UTF-8; lengths count characters (code points), not bytes.
#include <QDate>

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace kpv {

// ---- Text

// Keeps the first two characters (so a network path keeps its leading pair); in the rest
// a doubled separator ("\\" or "//") is reduced to one, as often as it occurs.
std::string CollapseBackslashes(std::string_view Path);
// Text without the blanks and control characters (bytes up to ' ') at both ends.
std::string TrimBlanks(std::string_view Text);
// Only the characters "0" to "9", in order: "10.01.01" gives "100101".
std::string KeepDigits(std::string_view Text);
// Puts fill in front (PadLeft) or at the end (PadRight) until text is at least length
// characters long; a longer text comes back unchanged.
std::string PadLeft(std::string_view Text, int Length, char Fill);
std::string PadRight(std::string_view Text, int Length, char Fill);
// Turns the "@" letter notation of the program's literals into Romanian letters:
// "@a" ă, "@h" â, "@i" î, "@s" ş, "@t" ţ, "@A" Ă, "@H" Â, "@I" Î, "@S" Ş, "@T" Ţ;
// "@@" gives "@"; "@" before any other character drops both, a final lone "@" is dropped.
std::string DecodeDiacritics(std::string_view Text);

// ---- Numbers

int32_t MaxInteger(int32_t A, int32_t B);
int32_t MinInteger(int32_t A, int32_t B);
// True when a and b differ by less than 0.001.
bool SameFloat(double A, double B);

// ---- Versions

using TVersionParts = std::array<int32_t, 4>;
// Reads "a.b.c.d": digits build the current part, "." moves to the next one; missing parts
// are 0 ("" gives 0.0.0.0). Any other character, a fourth "." or a part beyond the int32
// range gives false (parts then undefined).
bool ParseVersion(std::string_view Text, TVersionParts& Parts);
// Negative, zero or positive as a is lower than, equal to or higher than b: the difference
// of the first parts that differ.
// Errors: std::runtime_error "<text> nu este un numar de versiune valid" for the first of
// a, b that ParseVersion refuses.
int32_t CompareVersions(std::string_view A, std::string_view B);

// ---- Dates (an invalid date gives "")

// "5 martie 2006".
std::string FormatDateLongRo(const QDate& Date);
// "05/03".
std::string FormatDateDayMonth(const QDate& Date);
// "05/03/06": the year's third and fourth digits (a year below 1000 is first filled with
// "?" on the right to four characters).
std::string FormatDateShort(const QDate& Date);
// "05.03.2006".
std::string FormatDateDotted(const QDate& Date);

} // namespace kpv
