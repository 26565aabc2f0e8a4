/*
 * Drives a TVOKEdit in a hosted window and checks which number texts it accepts, how a text
 * becomes a scaled 64-bit integer and back, where its digit-group ticks go and that a click is
 * reported. The fixture creates and focuses the box before each test, because typing and pasting
 * go through the live widget and its refusal of bad texts. setText goes round that refusal, so the
 * tests use it to plant texts a user could not enter. SetZecimale sets the scale that IntValue and
 * SetIntValue share, so it has to be called before either.
 */
#include "ui/controls/TVOKEdit.h"

#include "ControlHost.h"
#include "support/Asteptari.h"

#include <QClipboard>
#include <QGuiApplication>

namespace kpv {

namespace {

class VOKEdit : public ControlHost {
protected:
    void SetUp() override {
        ControlHost::SetUp();
        Box_ = new TVOKEdit(&Window_);
        Box_->setGeometry(10, 10, 300, 24);
        Box_->show();
        ASSERT_TRUE(Focus(Box_));
    }
    TVOKEdit* Box_ = nullptr;
};

TEST_F(VOKEdit, NumberTexts) {
    struct Case {
        const char* Text;
        bool Ok;
    };
    // Each side of the separator has its own limit: 17 digits pass and 18 fail, before the comma
    // and after it. Texts without any digit, "", "-" and ",", also count as number texts.
    const Case Cases[] = {
        {"", true},
        {"-", true},
        {"12", true},
        {"-12,5", true},
        {"12.5", true},
        {",", true},
        {"12345678901234567", true},
        {"123456789012345678", false},
        {"1,12345678901234567", true},
        {"1,123456789012345678", false},
        {"1,2,3", false},
        {"1.2,3", false},
        {"--1", false},
        {"1-", false},
        {"1 2", false},
        {"a", false},
    };
    for (const Case& C : Cases)
        EXPECT_EQ(TVOKEdit::IsNumberText(QString::fromUtf8(C.Text)), C.Ok) << C.Text;
}

TEST_F(VOKEdit, RefusedEditsLeaveTheText) {
    Type(Box_, QStringLiteral("12.5"));
    EXPECT_EQ(Box_->text(), QStringLiteral("12,5")); // the typed "." becomes ","
    Type(Box_, QStringLiteral(",x-"));
    EXPECT_EQ(Box_->text(), QStringLiteral("12,5"));

    Box_->clear();
    Type(Box_, QStringLiteral("123456789012345678")); // the 18th integer digit is refused
    EXPECT_EQ(Box_->text(), QStringLiteral("12345678901234567"));

    Box_->setText(QStringLiteral("12"));
    QGuiApplication::clipboard()->setText(QStringLiteral("3,4"));
    Box_->end(false);
    Box_->paste();
    EXPECT_EQ(Box_->text(), QStringLiteral("123,4"));
    Box_->paste(); // a second separator
    EXPECT_EQ(Box_->text(), QStringLiteral("123,4"));
    QGuiApplication::clipboard()->setText(QStringLiteral("abc"));
    // With everything selected, a paste that is refused must not delete the selection first.
    Box_->selectAll();
    Box_->paste();
    EXPECT_EQ(Box_->text(), QStringLiteral("123,4"));
}

TEST_F(VOKEdit, IntValueWithoutDecimals) {
    struct Case {
        const char* Text;
        std::int64_t Value;
    };
    for (const Case& c : {Case{"", 0}, Case{"-", 0}, Case{"42", 42}, Case{"-42", -42}, Case{"4,2", 0},
                          Case{"12345678901234567", 12345678901234567}}) {
        Box_->setText(QString::fromUtf8(c.Text));
        EXPECT_EQ(Box_->IntValue(), c.Value) << c.Text;
    }
    Box_->SetIntValue(-1234);
    EXPECT_EQ(Box_->text(), QStringLiteral("-1234"));
}

TEST_F(VOKEdit, IntValueWithDecimals) {
    Box_->SetZecimale(100);
    struct Case {
        const char* Text;
        std::int64_t Value;
    };
    // At scale 100 the fraction is padded or cut to two digits: "12,5" gives 12 * 100 + 50 = 1250,
    // and "1,239" gives 123, not a rounded 124. The sign covers the fraction too, so "-0,5" gives
    // -50 although its whole part is 0.
    const Case Reads[] = {
        {"12,5", 1250}, {"-12,50", -1250}, {"-0,5", -50},  {"7", 700},
        {"", 0},        {",", 0},          {"1,239", 123}, {"12.5", 0}, // without ",", "12.5" is no whole number
    };
    for (const Case& C : Reads) {
        Box_->setText(QString::fromUtf8(C.Text));
        EXPECT_EQ(Box_->IntValue(), C.Value) << C.Text;
    }
    const Case Writes[] = {{"0,05", 5}, {"-12,50", -1250}, {"0,00", 0}, {"1234,56", 123456}};
    for (const Case& C : Writes) {
        Box_->SetIntValue(C.Value);
        EXPECT_EQ(Box_->text(), QString::fromUtf8(C.Text)) << C.Value;
    }
    Box_->SetZecimale(1000);
    // The whole part of -1 / 1000 is 0 and carries no sign, so the minus has to come from the
    // value itself.
    Box_->SetIntValue(-1);
    EXPECT_EQ(Box_->text(), QStringLiteral("-0,001"));

    // Seventeen nines fit in 64 bits, but times 1000 they come to about 1e20, above the limit of
    // about 9.2e18; the read throws and does not wrap.
    Box_->setText(QStringLiteral("99999999999999999"));
    EXPECT_THROW(Box_->IntValue(), std::overflow_error);
}

TEST_F(VOKEdit, TicksGroupDigitsAndStopAtFifteen) {
    auto TicksOf = [&](const char* Text) {
        Box_->setText(QString::fromUtf8(Text));
        return Box_->ComputeTicks().size();
    };
    // Ticks separate groups of three, counted away from the separator, so n digits on one side
    // give (n - 1) / 3 ticks: none for 3, one for 4 or 6, and 5 + 5 for 17 digits on both sides.
    // The sign is not counted.
    EXPECT_EQ(TicksOf("123"), 0u);
    EXPECT_EQ(TicksOf("1234"), 1u);
    EXPECT_EQ(TicksOf("-123456"), 1u);
    EXPECT_EQ(TicksOf("1,123"), 0u);
    EXPECT_EQ(TicksOf("1,1234"), 1u);
    EXPECT_EQ(TicksOf("12345678901234567,12345678901234567"), 10u);
    Box_->resize(1000, 24);
    Box_->setMaxLength(1000);
    // Sixty digits would give (60 - 1) / 3 = 19 ticks, so this reaches the cap of 15.
    Box_->setText(QString(60, u'1')); // only through setText: longer than the box accepts
    EXPECT_EQ(Box_->ComputeTicks().size(), 15u);

    Box_->setText(QStringLiteral("1,2,3"));
    EXPECT_THROW_MESAJ(Box_->ComputeTicks(), std::runtime_error, "Doua virgule in acelasi numar!");
    QCoreApplication::processEvents(); // painting such a text draws no ticks
    Box_->repaint();
    EXPECT_TRUE(Box_->TickPositions().empty());
}

TEST_F(VOKEdit, ClickRaisesOnClick) {
    int Clicks = 0;
    Box_->SetOnClick([&](QObject* Sender) {
        EXPECT_EQ(Sender, Box_);
        ++Clicks;
    });
    Press(Box_, QPoint(20, 10));
    Release(Box_, QPoint(20, 10));
    EXPECT_EQ(Clicks, 1);
}

} // namespace

} // namespace kpv
