/*
 * Pins down three pieces of text handling: how an integer becomes text under a numeric layout
 * code, how bytes convert between code page 1250 and UTF-8, and which byte strings count as
 * well-formed UTF-8. The tests share no state and mostly walk tables of literal cases. Both sides
 * of a conversion are byte strings, so results are compared byte for byte.
 */
#include <gtest/gtest.h>

#include <climits>
#include <stdexcept>

#include "core/text/CodePages.h"
#include "core/text/Utf8.h"
#include "support/Asteptari.h"

namespace kpv {

// The implied decimals depend on the code: 1234567 is 12345,67 under code 2 but 123,4567 under
// code 4. Code 4 drops trailing zeros down to two decimals, so 1234500 gives 123,45. Code 42
// rounds to two, halves away from zero: 12349 gives 1,23, 12350 gives 1,24 and -12350 gives -1,24.
// LLONG_MIN has no positive counterpart in int64_t, so it cannot simply be negated before
// formatting.
TEST(FormatNumberByCode, Layouts) {
    struct Case {
        int32_t Code;
        int64_t Value;
        const char* Text;
    };
    const Case Cases[] = {
        {0, 0, "0"},
        {0, 999, "999"},
        {0, 1000, "1.000"},
        {0, -1234, "-1.234"},
        {0, 1002003, "1.002.003"},
        {0, 1234567, "1.234.567"},
        {0, LLONG_MIN, "-9.223.372.036.854.775.808"},
        {2, 5, "0,05"},
        {2, 1234567, "12345,67"},
        {2, -7, "-0,07"},
        {22, 1234567, "12.345,67"},
        {22, -12345, "-123,45"},
        {3, 1234567, "[1234567]"},
        {3, -5, "-[5]"},
        {4, 1234567, "123,4567"},
        {4, 1234500, "123,45"},
        {4, 12345000000, "1.234.500,00"},
        {4, 10001, "1,0001"},
        {42, 1234567, "123,46"},
        {42, 1234500, "123,45"},
        {42, 12349, "1,23"},
        {42, 12350, "1,24"},
        {42, 999950, "100,00"},
        {42, -12350, "-1,24"},
        {422, 1234567, "123,4567"},
        {422, 1234500, "123,45"},
        {422, 123456700, "12.345,67"},
    };
    for (const Case& C : Cases) {
        SCOPED_TRACE(testing::Message() << "code " << C.Code << " value " << C.Value);
        EXPECT_EQ(FormatNumberByCode(C.Code, C.Value), C.Text);
    }
}

TEST(FormatNumberByCode, UnknownCodeIsRefused) {
    for (const int32_t code : {1, 5, -1, 43}) {
        EXPECT_THROW_MESAJ(FormatNumberByCode(code, 7), std::runtime_error,
                           "Nu cunosc tipul de date (" + std::to_string(code) + ")(7)");
    }
}

TEST(CodePage1250, RomanianLettersBothWays) {
    // ă â î ş ţ Ă Â Î Ş Ţ
    const std::string Ansi = "\xE3\xE2\xEE\xBA\xFE\xC3\xC2\xCE\xAA\xDE";
    // These are the cedilla letters, which is what the bytes decode to. Comma-below letters here
    // would break the first check, although they encode to the same bytes.
    const std::string Utf8 = "ăâîşţĂÂÎŞŢ";
    EXPECT_EQ(AnsiToWideCP(Ansi, CodePage1250), Utf8);
    EXPECT_EQ(WideToAnsiCP(Utf8, CodePage1250), Ansi);
}

// Code page 1250 assigns no character to a few bytes, such as 0x81. Those must still decode to
// something that encodes back to the same byte.
TEST(CodePage1250, EveryByteSurvivesARoundTrip) {
    std::string All;
    for (int B = 0; B < 256; ++B)
        All += static_cast<char>(B);
    EXPECT_EQ(WideToAnsiCP(AnsiToWideCP(All, CodePage1250), CodePage1250), All);
}

// A character without a byte in the code page becomes one question mark, not one per UTF-8 byte:
// the three bytes of the Chinese character give a single "?".
TEST(CodePage1250, CharactersOutsideTheCodePage) {
    struct Case {
        const char* Name;
        std::string Utf8;
        std::string Ansi;
    };
    const Case Cases[] = {
        {"comma below becomes cedilla", "șțȘȚ", "\xBA\xFE\xAA\xDE"},
        {"euro sign and quotes", "€„”", "\x80\x84\x94"},
        {"letter outside the code page", "aŒb", "a?b"},
        {"chinese", "中", "?"},
        {"malformed utf-8", std::string("x\xFFy"), "x?y"},
        {"plain ascii with a zero", std::string("a\0b", 3), std::string("a\0b", 3)},
    };
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.Name);
        EXPECT_EQ(WideToAnsiCP(C.Utf8, CodePage1250), C.Ansi);
    }
}

TEST(CodePage1250, Utf8CodePageAndUnknownCodePages) {
    EXPECT_EQ(AnsiToWideCP("şţ", CodePageUtf8), "şţ");
    EXPECT_EQ(WideToAnsiCP("şţ", CodePageUtf8), "şţ");
    // 0xC3 opens a two-byte sequence that never ends, so it is replaced by U+FFFD, the bytes EF BF
    // BD.
    EXPECT_EQ(AnsiToWideCP(std::string("a\xC3"), CodePageUtf8), "a\xEF\xBF\xBD");
    EXPECT_THROW(AnsiToWideCP("a", 1252), std::invalid_argument);
    EXPECT_THROW(WideToAnsiCP("a", 437), std::invalid_argument);
}

// What decides whether a value read from a text file is UTF-8 or code page 1250.
TEST(Utf8, WellFormedTextOnly) {
    // Some literals are split because a hex escape takes in every hex digit that follows, and the
    // "c" of "coal" is one.
    const struct {
        const char* Text;
        bool Valid;
    } Cases[] = {
        {"", true},
        {"Scoala", true},
        {"\xC8\x98"
         "coal\xC4\x83",
         true},                     // Școală
        {"\xEF\xBF\xBD", true},     // a real U+FFFD
        {"\xF0\x9F\x98\x80", true}, // beyond the basic plane
        {"\xAA"
         "coal\xE3",
         false},                     // code page 1250
        {"a\xC3", false},            // cut short
        {"\xC0\xAF", false},         // overlong
        {"\xED\xA0\x80", false},     // a surrogate
        {"\xF4\x90\x80\x80", false}, // above U+10FFFF
        {"\x80", false},             // a stray continuation byte
    };
    for (const auto& C : Cases)
        EXPECT_EQ(IsValidUtf8(C.Text), C.Valid) << C.Text;
}

} // namespace kpv
