/*
 * Cleans, pads and decodes UTF-8 text, compares version numbers and writes dates. Padding counts
 * code points through Utf8Length, while trimming and digit filtering work on bytes, which is
 * enough because they look for ASCII values. The date formats share the padding helpers and test
 * validity before reading any part of the date.
 */
#include "core/text/TextFormat.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

#include "core/text/CodePages.h"
#include "core/text/Utf8.h"

namespace kpv {

std::string CollapseBackslashes(std::string_view Path) {
    std::string Out(Path.substr(0, 2));
    for (std::size_t I = Out.size(); I < Path.size(); ++I) {
        const char C = Path[I];
        const bool Separator = C == '\\' || C == '/';
        // While Out holds just the kept pair, the next character is copied even if it is a
        // separator: "C:\\x" with two backslashes keeps the first and drops the second. Only equal
        // neighbours collapse, so a mixed "\/" stays as it is.
        if (Separator && Out.size() > 2 && Out.back() == C)
            continue;
        Out += C;
    }
    return Out;
}

std::string TrimBlanks(std::string_view Text) {
    std::size_t Begin = 0;
    std::size_t End = Text.size();
    // Without the unsigned cast, the bytes of non-ASCII letters would be negative where char is
    // signed and would be trimmed as blanks.
    while (Begin < End && static_cast<unsigned char>(Text[Begin]) <= ' ')
        ++Begin;
    while (End > Begin && static_cast<unsigned char>(Text[End - 1]) <= ' ')
        --End;
    return std::string(Text.substr(Begin, End - Begin));
}

std::string KeepDigits(std::string_view Text) {
    std::string Out;
    for (const char C : Text)
        if (C >= '0' && C <= '9')
            Out += C;
    return Out;
}

std::string PadLeft(std::string_view Text, int Length, char Fill) {
    // Held as a signed number so that a negative Length compares correctly and returns the text
    // unchanged.
    const auto Have = static_cast<long long>(Utf8Length(Text));
    if (Have >= Length)
        return std::string(Text);
    return std::string(static_cast<std::size_t>(Length - Have), Fill) + std::string(Text);
}

std::string PadRight(std::string_view Text, int Length, char Fill) {
    const auto Have = static_cast<long long>(Utf8Length(Text));
    if (Have >= Length)
        return std::string(Text);
    return std::string(Text) + std::string(static_cast<std::size_t>(Length - Have), Fill);
}

std::string DecodeDiacritics(std::string_view Text) {
    std::string Out;
    Out.reserve(Text.size());
    for (std::size_t Pos = 0; Pos < Text.size();) {
        if (Text[Pos] != '@') {
            const std::size_t Start = Pos;
            // Decoding serves only to find where the character ends; the original bytes are
            // copied, so malformed input passes through unaltered.
            DecodeUtf8(Text, Pos);
            Out.append(Text.substr(Start, Pos - Start));
            continue;
        }
        ++Pos;
        if (Pos >= Text.size())
            break;
        const std::size_t Start = Pos;
        DecodeUtf8(Text, Pos); // the whole character after "@" is consumed
        // More than one byte consumed means a non-ASCII character, which has no notation and is
        // dropped together with its "@".
        if (Pos - Start != 1)
            continue;
        // The cases choose a code page 1250 byte, converted to UTF-8 after the switch. "@@" and
        // unknown letters continue the loop instead, so they never reach that conversion.
        char Cp1250 = 0;
        switch (Text[Start]) {
        case 'a':
            Cp1250 = '\xE3';
            break;
        case 'h':
            Cp1250 = '\xE2';
            break;
        case 'i':
            Cp1250 = '\xEE';
            break;
        case 's':
            Cp1250 = '\xBA';
            break;
        case 't':
            Cp1250 = '\xFE';
            break;
        case 'A':
            Cp1250 = '\xC3';
            break;
        case 'H':
            Cp1250 = '\xC2';
            break;
        case 'I':
            Cp1250 = '\xCE';
            break;
        case 'S':
            Cp1250 = '\xAA';
            break;
        case 'T':
            Cp1250 = '\xDE';
            break;
        case '@':
            Out += '@';
            continue;
        default:
            continue;
        }
        Out += AnsiToWideCP(std::string_view(&Cp1250, 1), CodePage1250);
    }
    return Out;
}

int32_t MaxInteger(int32_t A, int32_t B) { return A > B ? A : B; }

int32_t MinInteger(int32_t A, int32_t B) { return A < B ? A : B; }

// The tolerance is absolute and not transitive: 0 equals 0.0006 and 0.0006 equals 0.0012, yet 0
// and 0.0012 differ. A NaN equals nothing.
bool SameFloat(double A, double B) { return std::fabs(A - B) < 0.001; }

bool ParseVersion(std::string_view Text, TVersionParts& Parts) {
    Parts = {0, 0, 0, 0};
    std::size_t Part = 0;
    for (const char C : Text) {
        if (C >= '0' && C <= '9') {
            // Computed in 64 bits so that a part beyond int32 is seen before it is stored.
            const int64_t next = int64_t{Parts[Part]} * 10 + (C - '0');
            if (next > std::numeric_limits<int32_t>::max())
                return false;
            Parts[Part] = static_cast<int32_t>(next);
        } else if (C == '.') {
            // Refusing the fourth dot keeps Part a valid index for the next digit; "1.2.3.4."
            // fails too.
            if (++Part >= Parts.size())
                return false;
        } else {
            return false;
        }
    }
    return true;
}

int32_t CompareVersions(std::string_view A, std::string_view B) {
    TVersionParts Pa{};
    TVersionParts Pb{};
    if (!ParseVersion(A, Pa))
        throw std::runtime_error(std::string(A) + " nu este un numar de versiune valid");
    if (!ParseVersion(B, Pb))
        throw std::runtime_error(std::string(B) + " nu este un numar de versiune valid");
    for (std::size_t I = 0; I < Pa.size(); ++I)
        if (Pa[I] != Pb[I])
            return Pa[I] - Pb[I];
    return 0;
}

namespace {

std::string TwoDigits(int N) { return PadLeft(std::to_string(N), 2, '0'); }

} // namespace

std::string FormatDateLongRo(const QDate& Date) {
    static const char* const Months[] = {"ianuarie", "februarie", "martie",     "aprilie",   "mai",       "iunie",
                                         "iulie",    "august",    "septembrie", "octombrie", "noiembrie", "decembrie"};
    // Must come before the lookup: a valid date has a month from 1 to 12, which keeps the index
    // within the twelve names.
    if (!Date.isValid())
        return {};
    return std::to_string(Date.day()) + " " + Months[Date.month() - 1] + " " + std::to_string(Date.year());
}

std::string FormatDateDayMonth(const QDate& Date) {
    if (!Date.isValid())
        return {};
    return TwoDigits(Date.day()) + "/" + TwoDigits(Date.month());
}

std::string FormatDateShort(const QDate& Date) {
    if (!Date.isValid())
        return {};
    // Four characters guarantee that substr finds its two: 2006 gives "06", and 987 becomes "987?"
    // and gives "7?".
    const std::string Year = PadRight(std::to_string(Date.year()), 4, '?');
    return FormatDateDayMonth(Date) + "/" + Year.substr(2, 2);
}

std::string FormatDateDotted(const QDate& Date) {
    if (!Date.isValid())
        return {};
    // Here a short year is filled with zeros on the left: 987 gives "0987".
    return TwoDigits(Date.day()) + "." + TwoDigits(Date.month()) + "." + PadLeft(std::to_string(Date.year()), 4, '0');
}

} // namespace kpv
