// Amounts as text: the display, editor and plain forms written from ten-thousandths, and
// the editor, plain and export forms read back exactly or refused with the reason.
#include "core/cells/TextBani.h"

#include "support/Asteptari.h"

#include <gtest/gtest.h>

#include <climits>
#include <limits>
#include <string>

namespace kpv {

namespace {

using Bani::TCitire;

TEST(TextBani, WritesTheDisplayFormCuttingTheDecimals) {
    struct Caz {
        int Zecimale;
        Currency Valoare;
        const char* Text;
    };
    const Caz Cazuri[] = {
        {2, 12345678, "1.234,56"}, // cut, not rounded
        {0, 12345678, "1.234"},
        {4, 12345678, "1.234,5678"},
        {3, 12345678, "1.234,567"},
        {1, 12345678, "1.234,5"},
        {6, 12345678, "1.234,5678"}, // never more than the four stored decimals
        {2, -5000, "-0,50"},
        {2, 50, "0,00"},   // 0,005
        {2, -50, "-0,00"}, // negative values keep their sign
        {4, -1, "-0,0001"},
        {2, 0, "0,00"},
        {0, 0, "0"},
        {2, 10000000000000, "1.000.000.000,00"},
        {2, -12345678901234, "-1.234.567.890,12"},
        {2, LLONG_MIN, "-922.337.203.685.477,58"},
    };
    for (const Caz& C : Cazuri) {
        SCOPED_TRACE(testing::Message() << C.Zecimale << " decimals of " << C.Valoare);
        EXPECT_EQ(Bani::Text(C.Valoare, {.Zecimale = C.Zecimale}), C.Text);
    }
    EXPECT_EQ(Bani::Text(12345678), "1.234,56");
}

TEST(TextBani, WritesTheEditorForm) {
    struct Caz {
        Currency Valoare;
        const char* Text;
    };
    const Caz Cazuri[] = {
        {0, "0,00"},
        {-5000, "-0,50"},
        {9990, "0,99"}, // cut
        {12345678, "1234,56"},
        {-70000, "-7,00"},
        {12345678900000, "1234567890,00"},
        {LLONG_MIN, "-922337203685477,58"},
    };
    for (const Caz& C : Cazuri)
        EXPECT_EQ(Bani::Text(C.Valoare, Bani::ScriereEditor), C.Text) << C.Valoare;
}

// Amounts travel through the clipboard as plain decimal texts: each must come back to the
// same ten-thousandths.
TEST(TextBani, ThePlainFormReadsBackWhatItWrote) {
    struct Caz {
        Currency Valoare;
        const char* Text;
    };
    const Caz Cazuri[] = {
        {12345678, "1234,5678"},
        {12345000, "1234,5"},
        {120000, "12"},
        {0, "0"},
        {-1, "-0,0001"},
        {-5000, "-0,5"},
        {-123450000, "-12345"},
        {std::numeric_limits<Currency>::min(), "-922337203685477,5808"},
        {std::numeric_limits<Currency>::max(), "922337203685477,5807"},
    };
    for (const Caz& C : Cazuri) {
        SCOPED_TRACE(C.Text);
        EXPECT_EQ(Bani::Text(C.Valoare, Bani::ScriereSimpla(',')), C.Text);
        EXPECT_EQ(Bani::DinText(C.Text, TCitire::Simplu), C.Valoare);
    }
    EXPECT_EQ(Bani::Text(12345000, Bani::ScriereSimpla('.')), "1234.5");
}

// What a form reads, as a decimal number of ten-thousandths, or the reason it refuses.
std::string Citeste(const std::string& Text, TCitire Forma) {
    try {
        return std::to_string(Bani::DinText(Text, Forma));
    } catch (const ESumaInvalida& E) {
        EXPECT_EQ(std::string(E.what()), "Suma \"" + Text + "\" " + E.Motiv());
        return E.Motiv();
    }
}

std::string V(Currency Valoare) { return std::to_string(Valoare); }

struct TCazCitire {
    const char* Text;
    std::string Editor, Simplu, Export;
};

const std::string NuENumar = "nu este un numar";
const std::string Zecimale = "are mai mult de 4 zecimale";
const std::string Depaseste = "depaseste valoarea maxima";

TEST(TextBani, EachFormReadsExactlyOrSaysWhyNot) {
    const TCazCitire Cazuri[] = {
        // valid in every form
        {"7", V(70000), V(70000), V(700)}, // the export counts hundredths
        {"5", V(50000), V(50000), V(500)},
        {"1,5", V(15000), V(15000), V(15000)},
        {"-12,30", V(-123000), V(-123000), V(-123000)},
        {"12,5", V(125000), V(125000), V(125000)},
        {"-12,50", V(-125000), V(-125000), V(-125000)},
        {"1,2345", V(12345), V(12345), V(12345)},
        {"0", V(0), V(0), V(0)},
        {"-0,01", V(-100), V(-100), V(-100)},
        {",5", V(5000), V(5000), V(5000)},
        {"1,23450000", V(12345), V(12345), V(12345)}, // zeros past the fourth decimal
        // thousands: only the export groups them; elsewhere "." is the decimal separator
        {"1.234,56", NuENumar, NuENumar, V(12345600)},
        {"1.2.3", NuENumar, NuENumar, V(12300)},
        {"17.25", V(172500), V(172500), V(172500)},
        // a separator without decimals, a cleared field, blanks, signs
        {"3,", V(30000), V(30000), NuENumar},
        {"5,", V(50000), V(50000), NuENumar},
        {"", V(0), NuENumar, NuENumar},
        {"-", V(0), NuENumar, NuENumar},
        {",", V(0), NuENumar, NuENumar},
        {" 17,25 ", NuENumar, V(172500), NuENumar},
        {" 5", NuENumar, V(50000), NuENumar},
        {"  ", NuENumar, NuENumar, NuENumar},
        {"+3", NuENumar, V(30000), NuENumar},
        {"+5", NuENumar, V(50000), NuENumar},
        {"--1", NuENumar, NuENumar, NuENumar},
        {"1-2", NuENumar, NuENumar, NuENumar},
        // not numbers
        {"1,2,3", NuENumar, NuENumar, NuENumar},
        {"12a", NuENumar, NuENumar, NuENumar},
        {"1e3", NuENumar, NuENumar, NuENumar},
        {"12 34", NuENumar, NuENumar, NuENumar},
        {"0,1 + 0,2", NuENumar, NuENumar, NuENumar},
        // finer than ten-thousandths: never cut
        {"0,00001", Zecimale, Zecimale, Zecimale},
        {"1,23456", Zecimale, Zecimale, Zecimale},
        // the limits of 64 bits
        {"922337203685477,5807", V(LLONG_MAX), V(LLONG_MAX), V(LLONG_MAX)},
        {"-922337203685477,5808", V(LLONG_MIN), V(LLONG_MIN), V(LLONG_MIN)},
        {"922337203685477,5808", Depaseste, Depaseste, Depaseste},
        {"-922337203685477,5809", Depaseste, Depaseste, Depaseste},
        {"92233720368547758", Depaseste, Depaseste, V(9223372036854775800)},
        {"92233720368547759", Depaseste, Depaseste, Depaseste},
        {"99999999999999999999", Depaseste, Depaseste, Depaseste},
        // the form is named before a finer fault
        {"99999999999999999999x", NuENumar, NuENumar, NuENumar},
        {"1,23456x", NuENumar, NuENumar, NuENumar},
    };
    for (const TCazCitire& C : Cazuri) {
        SCOPED_TRACE(std::string("\"") + C.Text + "\"");
        EXPECT_EQ(Citeste(C.Text, TCitire::Editor), C.Editor) << "editor";
        EXPECT_EQ(Citeste(C.Text, TCitire::Simplu), C.Simplu) << "plain";
        EXPECT_EQ(Citeste(C.Text, TCitire::Export), C.Export) << "export";
    }
}

TEST(TextBani, TheErrorQuotesTheAmountAndSaysWhy) {
    EXPECT_THROW_MESAJ(Bani::DinText("1,234567", TCitire::Export), ESumaInvalida,
                       "Suma \"1,234567\" are mai mult de 4 zecimale");
    EXPECT_THROW_MESAJ(Bani::DinText("99999999999999999", TCitire::Editor), ESumaInvalida,
                       "Suma \"99999999999999999\" depaseste valoarea maxima");
    EXPECT_THROW_MESAJ(Bani::DinText("abc", TCitire::Simplu), std::runtime_error, "Suma \"abc\" nu este un numar");
}

// Every amount the editor writes reads back the same, cut to hundredths.
TEST(TextBani, TheEditorReadsBackWhatItWrote) {
    for (const Currency Valoare : {Currency{0}, Currency{-5000}, Currency{12345678}, Currency{-1},
                                   Currency{922337203685477500}, Currency{-922337203685477500}})
        EXPECT_EQ(Bani::DinText(Bani::Text(Valoare, Bani::ScriereEditor), TCitire::Editor), Valoare / 100 * 100)
            << Valoare;
}

} // namespace

} // namespace kpv
