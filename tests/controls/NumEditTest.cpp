/*
 * Checks a numeric field from both sides: which texts it takes, and how its text converts to and
 * from scaled 64-bit integers. Typed and assigned texts pass the same kind of test, and a refused
 * one leaves the previous text in place, so tests first store a known text and then look for it.
 * The value views read the same text at different scales, for example "12,5" as 125000 with four
 * implied decimals and 1250 with two. Conversions that leave the 64-bit range throw, and setters
 * whose text is refused change nothing.
 */
#include "ui/controls/TVokNumEdit.h"

#include "core/cells/TextBani.h"

#include "ControlHost.h"
#include "support/Asteptari.h"

#include <cstdint>
#include <functional>
#include <limits>

namespace kpv {

namespace {

class NumEdit : public ControlHost {
protected:
    void SetUp() override {
        ControlHost::SetUp();
        Num_ = new TVokNumEdit(&Window_);
        Num_->setGeometry(10, 10, 300, 24); // wide enough for any accepted number
        Num_->show();
    }
    TVokNumEdit* Num_ = nullptr;
};

TEST_F(NumEdit, Defaults) {
    EXPECT_FALSE(Num_->NoDots());
    EXPECT_EQ(Num_->NrCifreDupaVirgula(), 2);
    EXPECT_TRUE(Num_->RightAlignNonEdit());
}

TEST_F(NumEdit, AcceptedTexts) {
    struct Case {
        const char* Text;
        const char* Taken; // nullptr: refused
    };
    // A dot is turned into a comma, and one separator at most is allowed, so "1.2,3" fails. A
    // minus may stand only in front. The limit of 17 counts the sign and the digits but not the
    // comma: "123456789012345,67" has 15 + 2 digits and passes, while "-12345678901234567" has a
    // sign and 17 digits and fails.
    const Case Cases[] = {
        {"0", "0"},
        {"1234", "1234"},
        {"-12,5", "-12,5"},
        {"12.3", "12,3"},
        {"-", "-"},
        {",5", ",5"},
        {"12,", "12,"},
        {"1,23", "1,23"},
        {"1,234", nullptr}, // a third decimal
        {"1,2,3", nullptr},
        {"1.2,3", nullptr},
        {"1-2", nullptr},
        {"--1", nullptr},
        {"+1", nullptr},
        {"1 000", nullptr},
        {"12a", nullptr},
        {"12345678901234567", "12345678901234567"}, // 17 digits
        {"123456789012345678", nullptr},            // 18
        {"-1234567890123456", "-1234567890123456"}, // sign and 16 digits: 17 characters
        {"-12345678901234567", nullptr},
        {"123456789012345,67", "123456789012345,67"},
        {"1234567890123456,78", nullptr},
    };
    for (const Case& C : Cases) {
        // Puts back a known text, so a refusal shows as "9" and not as what the previous case
        // left.
        Num_->SetText(QStringLiteral("9"));
        Num_->SetText(QString::fromUtf8(C.Text));
        EXPECT_EQ(Num_->Text(), C.Taken ? QString::fromUtf8(C.Taken) : QStringLiteral("9")) << C.Text;
    }
}

TEST_F(NumEdit, DecimalsFollowNrCifreDupaVirgula) {
    Num_->SetNrCifreDupaVirgula(4);
    Num_->SetText(QStringLiteral("1,2345"));
    EXPECT_EQ(Num_->Text(), QStringLiteral("1,2345"));
    Num_->SetNrCifreDupaVirgula(0);
    // Lowering the limit leaves the stored "1,2345" alone; the limit is applied to the next text,
    // and "1,5" now has one decimal too many.
    Num_->SetText(QStringLiteral("1,5"));
    EXPECT_EQ(Num_->Text(), QStringLiteral("1,2345"));
    // A trailing comma has no digits after it, so it passes even with zero decimals allowed.
    Num_->SetText(QStringLiteral("7,"));
    EXPECT_EQ(Num_->Text(), QStringLiteral("7,"));
}

TEST_F(NumEdit, TypingAmounts) {
    ASSERT_TRUE(Focus(Num_));
    Type(Num_, QStringLiteral("12.3"));
    EXPECT_EQ(Num_->Text(), QStringLiteral("12,3"));
    // Characters are tested one by one: "4" completes "12,34", then "5" would make "12,345" and is
    // dropped.
    Type(Num_, QStringLiteral("45")); // the third decimal is refused
    EXPECT_EQ(Num_->Text(), QStringLiteral("12,34"));
    Type(Num_, QStringLiteral("x-"));
    EXPECT_EQ(Num_->Text(), QStringLiteral("12,34"));
    // The same minus that was refused at the end is taken once the caret stands before the first
    // digit.
    Key(Num_, Qt::Key_Home);
    Type(Num_, QStringLiteral("-"));
    EXPECT_EQ(Num_->Text(), QStringLiteral("-12,34"));
}

TEST_F(NumEdit, NarrowFieldRefusesWhatDoesNotFit) {
    Num_->resize(40, 24);
    Num_->SetText(QStringLiteral("123456789012"));
    EXPECT_TRUE(Num_->Text().isEmpty());
    // Stands for 123456789012 with four implied decimals. The setter is held to the same width
    // test as a text, so the field stays empty.
    Num_->SetAsCurrency(1234567890120000);
    EXPECT_TRUE(Num_->Text().isEmpty());
}

TEST_F(NumEdit, ReadingValueViews) {
    // Currency, Four and TwoFour carry four implied decimals and Two carries two. Whole just drops
    // the comma and does not scale, so it depends on how many decimals were written: "12,5" gives
    // 125 but "-12,50" gives -1250.
    struct Case {
        const char* Text;
        std::int64_t Currency, Two, Four, TwoFour, Whole;
    };
    const Case Cases[] = {
        {"", 0, 0, 0, 0, 0},
        {"0", 0, 0, 0, 0, 0},
        {"7", 70000, 700, 70000, 70000, 7},
        {"-0,5", -5000, -50, -5000, -5000, -5},
        {"12,5", 125000, 1250, 125000, 125000, 125},
        {"-12,50", -125000, -1250, -125000, -125000, -1250},
        {"1234,56", 12345600, 123456, 12345600, 12345600, 123456},
        {",5", 5000, 50, 5000, 5000, 5},
        {"-", 0, 0, 0, 0, 0},
        {"3,", 30000, 300, 30000, 30000, 3},
    };
    for (const Case& C : Cases) {
        Num_->SetText(QStringLiteral("x")); // refused; the next line always changes the text
        Num_->SetText(QStringLiteral("9999"));
        Num_->SetText(QString::fromUtf8(C.Text));
        // Stops here if the text was refused, since the views below would then be reading "9999".
        ASSERT_EQ(Num_->Text(), QString::fromUtf8(C.Text));
        EXPECT_EQ(Num_->AsCurrency(), C.Currency) << C.Text;
        EXPECT_EQ(Num_->CuDouaZecimale(), C.Two) << C.Text;
        EXPECT_EQ(Num_->CuPatruZecimale(), C.Four) << C.Text;
        EXPECT_EQ(Num_->CuDoiPatruZecimale(), C.TwoFour) << C.Text;
        EXPECT_EQ(Num_->FaraZecimale(), C.Whole) << C.Text;
    }
    Num_->SetNrCifreDupaVirgula(4);
    Num_->SetText(QStringLiteral("1,2345"));
    EXPECT_EQ(Num_->AsCurrency(), 12345);
    EXPECT_EQ(Num_->CuDouaZecimale(), 123); // cut, not rounded
    EXPECT_EQ(Num_->CuPatruZecimale(), 12345);
}

TEST_F(NumEdit, WritingValueViews) {
    // Set holds a pointer to a member function; std::function calls it with the control as its
    // first argument, so one loop can run setters of different views.
    struct Case {
        const char* Name;
        std::function<void(TVokNumEdit&, std::int64_t)> Set;
        std::int64_t Value;
        const char* Text;
    };
    // SetAsCurrency writes two decimals even for a whole amount (-70000 gives "-7,00"), whereas
    // the other setters leave out a zero fraction (700 gives "7"). Extra decimals are cut: 9990 is
    // 0,999 and becomes "0,99". A value cut down to zero loses its sign, so -99 gives "0".
    const Case Cases[] = {
        {"AsCurrency 0", &TVokNumEdit::SetAsCurrency, 0, "0,00"},
        {"AsCurrency -0.5", &TVokNumEdit::SetAsCurrency, -5000, "-0,50"},
        {"AsCurrency 0.999 truncated", &TVokNumEdit::SetAsCurrency, 9990, "0,99"},
        {"AsCurrency 1234.5678", &TVokNumEdit::SetAsCurrency, 12345678, "1234,56"},
        {"AsCurrency -7", &TVokNumEdit::SetAsCurrency, -70000, "-7,00"},
        {"CuDouaZecimale 700", &TVokNumEdit::SetCuDouaZecimale, 700, "7"},
        {"CuDouaZecimale -1250", &TVokNumEdit::SetCuDouaZecimale, -1250, "-12,50"},
        {"CuDouaZecimale 5", &TVokNumEdit::SetCuDouaZecimale, 5, "0,05"},
        {"CuDouaZecimale 0", &TVokNumEdit::SetCuDouaZecimale, 0, "0"},
        {"CuDoiPatruZecimale 12345678", &TVokNumEdit::SetCuDoiPatruZecimale, 12345678, "1234,56"},
        {"CuDoiPatruZecimale -99", &TVokNumEdit::SetCuDoiPatruZecimale, -99, "0"},
        {"FaraZecimale -42", &TVokNumEdit::SetFaraZecimale, -42, "-42"},
    };
    for (const Case& C : Cases) {
        Num_->SetText(QStringLiteral("9999"));
        C.Set(*Num_, C.Value);
        EXPECT_EQ(Num_->Text(), QString::fromUtf8(C.Text)) << C.Name;
    }

    // Four decimals need NrCifreDupaVirgula 4, else the text is refused.
    Num_->SetText(QStringLiteral("9999"));
    Num_->SetCuPatruZecimale(12345);
    EXPECT_EQ(Num_->Text(), QStringLiteral("9999"));
    Num_->SetNrCifreDupaVirgula(4);
    Num_->SetCuPatruZecimale(12345);
    EXPECT_EQ(Num_->Text(), QStringLiteral("1,2345"));
    // A fraction that is not zero keeps all four digits, so -1,05 is written "-1,0500", while
    // 20000 below shrinks to "2".
    Num_->SetCuPatruZecimale(-10500);
    EXPECT_EQ(Num_->Text(), QStringLiteral("-1,0500"));
    Num_->SetCuPatruZecimale(20000);
    EXPECT_EQ(Num_->Text(), QStringLiteral("2"));
}

TEST_F(NumEdit, ValuesBeyondSixtyFourBitsRaiseInsteadOfWrapping) {
    Num_->SetText(QStringLiteral("99999999999999999")); // 17 digits: x 10000 overflows
    ASSERT_EQ(Num_->Text(), QStringLiteral("99999999999999999"));
    EXPECT_THROW_MESAJ(Num_->AsCurrency(), ESumaInvalida, "Suma \"99999999999999999\" depaseste valoarea maxima");
    EXPECT_THROW(Num_->CuPatruZecimale(), std::overflow_error);
    // Times 100 this is about 9.99e18, above the 64-bit maximum of about 9.22e18, so even the
    // two-decimal view throws; only the unscaled one can hold it.
    EXPECT_THROW(Num_->CuDouaZecimale(), std::overflow_error); // 19 digits
    EXPECT_EQ(Num_->FaraZecimale(), 99999999999999999);

    // Chosen to fit at one scale and not at the other: times 100 it stays in range, times 10000 it
    // does not.
    Num_->SetText(QStringLiteral("-9223372036854775"));
    EXPECT_EQ(Num_->CuDouaZecimale(), -922337203685477500);
    EXPECT_THROW(Num_->AsCurrency(), ESumaInvalida);
    // Times 10000 this is -9223372036854775000, only 808 above the smallest 64-bit value.
    Num_->SetText(QStringLiteral("-922337203685477,5"));
    EXPECT_EQ(Num_->AsCurrency(), -9223372036854775000);

    // The most negative value: its text does not pass the numeric test; no UB on the way.
    Num_->SetText(QStringLiteral("9"));
    // This value has no positive counterpart in 64 bits, so it cannot simply be negated to get its
    // digits. As currency it would read "-922337203685477,58", a sign and 17 digits, which is one
    // over the limit of 17.
    Num_->SetAsCurrency(std::numeric_limits<std::int64_t>::min());
    Num_->SetCuDouaZecimale(std::numeric_limits<std::int64_t>::min());
    Num_->SetFaraZecimale(std::numeric_limits<std::int64_t>::min());
    EXPECT_EQ(Num_->Text(), QStringLiteral("9"));
}

} // namespace

} // namespace kpv
