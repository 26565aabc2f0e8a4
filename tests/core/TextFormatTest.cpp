/*
 * Pins the behaviour of the text, number, version and date formatting functions with tables of
 * inputs and expected outputs. Nearly every test declares a local case struct, lists its rows and
 * loops over them, so a new case is usually one more row. The row that fails is named by the
 * streamed text, by SCOPED_TRACE or by the expected message. The tests share no state and may run
 * in any order.
 */
#include <gtest/gtest.h>

#include <climits>
#include <limits>
#include <stdexcept>

#include "core/text/TextFormat.h"
#include "support/Asteptari.h"

namespace kpv {

TEST(FormatText, CollapseBackslashes) {
    struct Case {
        const char* In;
        const char* Out;
    };
    // From the third character on, a run of one separator shrinks to a single one, which is why a
    // leading double separator before a server name survives. In "a\\\\\\b", an a, three
    // backslashes and a b, the a and the first backslash are kept and the other two become one,
    // leaving two.
    const Case Cases[] = {
        {"C:\\Date\\\\Unitate\\\\\\a.kpv106", "C:\\Date\\Unitate\\a.kpv106"},
        {"\\\\server\\share\\\\x", "\\\\server\\share\\x"},
        {"/home//u///date", "/home/u/date"},
        {"//server//share", "//server/share"},
        {"a\\\\\\b", "a\\\\b"}, // the first two characters are kept as they are
        {"", ""},
        {"\\", "\\"},
    };
    for (const Case& C : Cases)
        EXPECT_EQ(CollapseBackslashes(C.In), C.Out) << C.In;
}

// KeepDigits keeps the order of the digits and gives an empty text when there are none. For
// padding, Length is a minimum and not a width to cut to: "12345" stays whole at 4, and a negative
// length adds nothing.
TEST(FormatText, KeepDigitsAndPadding) {
    EXPECT_EQ(KeepDigits("RO 123-45"), "12345");
    EXPECT_EQ(KeepDigits("10.01.01"), "100101");
    EXPECT_EQ(KeepDigits("fără"), "");

    struct Case {
        const char* Text;
        int Length;
        char Fill;
        const char* Left;
        const char* Right;
    };
    const Case Cases[] = {
        {"7", 4, '0', "0007", "7000"}, {"12345", 4, '0', "12345", "12345"},
        {"", 2, ' ', "  ", "  "},      {"ăş", 3, '.', ".ăş", "ăş."}, // characters, not bytes
        {"x", -3, '0', "x", "x"},
    };
    for (const Case& C : Cases) {
        EXPECT_EQ(PadLeft(C.Text, C.Length, C.Fill), C.Left) << C.Text;
        EXPECT_EQ(PadRight(C.Text, C.Length, C.Fill), C.Right) << C.Text;
    }
}

TEST(FormatText, DecodeDiacritics) {
    struct Case {
        const char* In;
        const char* Out;
    };
    // "@" works as an escape that consumes the character after it, and the case of that letter
    // decides the case of the result. In "Tip@are@ste", "@a" gives ă, "re" is copied, "@s" gives ş
    // and "te" is copied.
    const Case Cases[] = {
        {"@a@h@i@s@t@A@H@I@S@T", "ăâîşţĂÂÎŞŢ"},
        {"Tip@are@ste", "Tipăreşte"},
        {"Potrivire @hn pagin@a", "Potrivire ân pagină"},
        {"a@@b", "a@b"},
        {"a@xb", "ab"}, // "@" with another character: both dropped
        {"a@1b", "ab"},
        {"sfarsit@", "sfarsit"}, // a final lone "@" is dropped
        {"@ăb", "b"},            // a whole multi-byte character is dropped
        {"fără @", "fără "},
        {"", ""},
    };
    for (const Case& C : Cases)
        EXPECT_EQ(DecodeDiacritics(C.In), C.Out) << C.In;
}

TEST(FormatNumbers, MinMaxAndSameFloat) {
    EXPECT_EQ(MaxInteger(-3, 2), 2);
    EXPECT_EQ(MinInteger(-3, 2), -3);
    // The tolerance lies between 0.0009 and 0.0011. It applies to the distance and not to the
    // sign: -0.0004 and 0.0004 are 0.0008 apart and count as the same.
    EXPECT_TRUE(SameFloat(1.0, 1.0009));
    EXPECT_FALSE(SameFloat(1.0, 1.0011));
    EXPECT_TRUE(SameFloat(-0.0004, 0.0004));
}

TEST(FormatVersions, ParseVersion) {
    struct Case {
        const char* Text;
        bool Ok;
        TVersionParts Parts;
    };
    // Missing or empty parts count as 0, so "3." gives {3, 0, 0, 0}. A fifth part is refused even
    // when empty, as after the last dot of "1.2.3.4.", and so are blanks, signs and letters. The
    // largest 32-bit int is accepted, and one more fails instead of wrapping.
    const Case Cases[] = {
        {"1.0.2.17", true, {1, 0, 2, 17}},
        {"1.2", true, {1, 2, 0, 0}},
        {"", true, {0, 0, 0, 0}},
        {"3.", true, {3, 0, 0, 0}},
        {"..", true, {0, 0, 0, 0}},
        {"1.2.3.4.", false, {}},
        {"1.a", false, {}},
        {" 1.2", false, {}},
        {"-1.2", false, {}},
        {"2147483647.1", true, {2147483647, 1, 0, 0}},
        {"2147483648.1", false, {}},
    };
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.Text);
        // Made anew for each row, so parts parsed from an earlier text cannot make a later row
        // pass.
        TVersionParts P{};
        ASSERT_EQ(ParseVersion(C.Text, P), C.Ok);
        // Parts are compared only after a success; what P holds after a failed parse is not fixed
        // by this test.
        if (C.Ok) {
            EXPECT_EQ(P, C.Parts);
        }
    }
}

TEST(FormatVersions, CompareVersions) {
    struct Case {
        const char* A;
        const char* B;
        int Sign;
    };
    const Case Cases[] = {
        {"1.0.0.10", "1.0.0.9", 1}, {"1.2", "1.2.0.0", 0}, {"1.0.6.0", "1.0.10.0", -1},
        {"2", "1.99.99.99", 1},     {"", "0.0.0.0", 0},    {"0.0.0.1", "", 1},
    };
    for (const Case& C : Cases) {
        const int Result = CompareVersions(C.A, C.B);
        // Reduces the result to -1, 0 or 1, because the table fixes only the sign: a result of 3
        // gives 1 - 0 = 1.
        EXPECT_EQ((Result > 0) - (Result < 0), C.Sign) << C.A << " vs " << C.B;
    }
    // The size of the result matters too: with the first three parts equal, it is the difference
    // of the last ones, 10 - 7 = 3.
    EXPECT_EQ(CompareVersions("1.0.0.10", "1.0.0.7"), 3);
}

TEST(FormatVersions, InvalidVersionNamesTheFirstBadText) {
    struct Case {
        const char* A;
        const char* B;
        const char* Message;
    };
    // The left text is judged before the right one, so when both are bad the message names the
    // left.
    const Case Cases[] = {
        {"1.a", "1.0", "1.a nu este un numar de versiune valid"},
        {"1.0", "x", "x nu este un numar de versiune valid"},
        {"1.b", "2.c", "1.b nu este un numar de versiune valid"},
    };
    for (const Case& C : Cases) {
        EXPECT_THROW_MESAJ(CompareVersions(C.A, C.B), std::runtime_error, C.Message);
    }
}

TEST(FormatDates, Formats) {
    struct Case {
        QDate Date;
        const char* LongRo;
        const char* DayMonth;
        const char* ShortText;
        const char* Dotted;
    };
    const Case Cases[] = {
        {QDate(2006, 3, 5), "5 martie 2006", "05/03", "05/03/06", "05.03.2006"},
        {QDate(2006, 1, 31), "31 ianuarie 2006", "31/01", "31/01/06", "31.01.2006"},
        {QDate(1999, 12, 1), "1 decembrie 1999", "01/12", "01/12/99", "01.12.1999"},
        {QDate(2010, 5, 20), "20 mai 2010", "20/05", "20/05/10", "20.05.2010"},
        {QDate(987, 6, 7), "7 iunie 987", "07/06", "07/06/7?", "07.06.0987"},
        {QDate(5, 8, 9), "9 august 5", "09/08", "09/08/??", "09.08.0005"},
    };
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.LongRo);
        EXPECT_EQ(FormatDateLongRo(C.Date), C.LongRo);
        EXPECT_EQ(FormatDateDayMonth(C.Date), C.DayMonth);
        EXPECT_EQ(FormatDateShort(C.Date), C.ShortText);
        EXPECT_EQ(FormatDateDotted(C.Date), C.Dotted);
    }
    const char* const Months[] = {"ianuarie", "februarie", "martie",     "aprilie",   "mai",       "iunie",
                                  "iulie",    "august",    "septembrie", "octombrie", "noiembrie", "decembrie"};
    // Months count from 1 in QDate but from 0 in the array, hence M - 1.
    for (int M = 1; M <= 12; ++M)
        EXPECT_EQ(FormatDateLongRo(QDate(2006, M, 1)), std::string("1 ") + Months[M - 1] + " 2006");
    // A default QDate is null, and the long form answers it with an empty text.
    EXPECT_EQ(FormatDateLongRo(QDate()), "");
}

} // namespace kpv
