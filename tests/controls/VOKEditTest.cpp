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
        box = new TVOKEdit(&window);
        box->setGeometry(10, 10, 300, 24);
        box->show();
        ASSERT_TRUE(Focus(box));
    }
    TVOKEdit* box = nullptr;
};

TEST_F(VOKEdit, NumberTexts) {
    struct Case {
        const char* text;
        bool ok;
    };
    const Case cases[] = {
        {"", true}, {"-", true}, {"12", true}, {"-12,5", true}, {"12.5", true}, {",", true},
        {"12345678901234567", true}, {"123456789012345678", false},
        {"1,12345678901234567", true}, {"1,123456789012345678", false},
        {"1,2,3", false}, {"1.2,3", false}, {"--1", false}, {"1-", false}, {"1 2", false}, {"a", false},
    };
    for (const Case& c : cases) EXPECT_EQ(TVOKEdit::IsNumberText(QString::fromUtf8(c.text)), c.ok) << c.text;
}

TEST_F(VOKEdit, RefusedEditsLeaveTheText) {
    Type(box, QStringLiteral("12.5"));
    EXPECT_EQ(box->text(), QStringLiteral("12,5"));  // the typed "." becomes ","
    Type(box, QStringLiteral(",x-"));
    EXPECT_EQ(box->text(), QStringLiteral("12,5"));

    box->clear();
    Type(box, QStringLiteral("123456789012345678"));  // the 18th integer digit is refused
    EXPECT_EQ(box->text(), QStringLiteral("12345678901234567"));

    box->setText(QStringLiteral("12"));
    QGuiApplication::clipboard()->setText(QStringLiteral("3,4"));
    box->end(false);
    box->paste();
    EXPECT_EQ(box->text(), QStringLiteral("123,4"));
    box->paste();  // a second separator
    EXPECT_EQ(box->text(), QStringLiteral("123,4"));
    QGuiApplication::clipboard()->setText(QStringLiteral("abc"));
    box->selectAll();
    box->paste();
    EXPECT_EQ(box->text(), QStringLiteral("123,4"));
}

TEST_F(VOKEdit, IntValueWithoutDecimals) {
    struct Case {
        const char* text;
        std::int64_t value;
    };
    for (const Case& c : {Case{"", 0}, Case{"-", 0}, Case{"42", 42}, Case{"-42", -42}, Case{"4,2", 0},
                          Case{"12345678901234567", 12345678901234567}}) {
        box->setText(QString::fromUtf8(c.text));
        EXPECT_EQ(box->IntValue(), c.value) << c.text;
    }
    box->SetIntValue(-1234);
    EXPECT_EQ(box->text(), QStringLiteral("-1234"));
}

TEST_F(VOKEdit, IntValueWithDecimals) {
    box->SetZecimale(100);
    struct Case {
        const char* text;
        std::int64_t value;
    };
    const Case reads[] = {
        {"12,5", 1250}, {"-12,50", -1250}, {"-0,5", -50}, {"7", 700}, {"", 0}, {",", 0},
        {"1,239", 123}, {"12.5", 0},  // without ",", "12.5" is no whole number
    };
    for (const Case& c : reads) {
        box->setText(QString::fromUtf8(c.text));
        EXPECT_EQ(box->IntValue(), c.value) << c.text;
    }
    const Case writes[] = {{"0,05", 5}, {"-12,50", -1250}, {"0,00", 0}, {"1234,56", 123456}};
    for (const Case& c : writes) {
        box->SetIntValue(c.value);
        EXPECT_EQ(box->text(), QString::fromUtf8(c.text)) << c.value;
    }
    box->SetZecimale(1000);
    box->SetIntValue(-1);
    EXPECT_EQ(box->text(), QStringLiteral("-0,001"));

    box->setText(QStringLiteral("99999999999999999"));
    EXPECT_THROW(box->IntValue(), std::overflow_error);
}

TEST_F(VOKEdit, TicksGroupDigitsAndStopAtFifteen) {
    auto ticksOf = [&](const char* text) {
        box->setText(QString::fromUtf8(text));
        return box->ComputeTicks().size();
    };
    EXPECT_EQ(ticksOf("123"), 0u);
    EXPECT_EQ(ticksOf("1234"), 1u);
    EXPECT_EQ(ticksOf("-123456"), 1u);
    EXPECT_EQ(ticksOf("1,123"), 0u);
    EXPECT_EQ(ticksOf("1,1234"), 1u);
    EXPECT_EQ(ticksOf("12345678901234567,12345678901234567"), 10u);
    box->resize(1000, 24);
    box->setMaxLength(1000);
    box->setText(QString(60, u'1'));  // only through setText: longer than the box accepts
    EXPECT_EQ(box->ComputeTicks().size(), 15u);

    box->setText(QStringLiteral("1,2,3"));
    EXPECT_THROW_MESAJ(box->ComputeTicks(), std::runtime_error, "Doua virgule in acelasi numar!");
    QCoreApplication::processEvents();  // painting such a text draws no ticks
    box->repaint();
    EXPECT_TRUE(box->TickPositions().empty());
}

TEST_F(VOKEdit, ClickRaisesOnClick) {
    int clicks = 0;
    box->SetOnClick([&](QObject* sender) {
        EXPECT_EQ(sender, box);
        ++clicks;
    });
    Press(box, QPoint(20, 10));
    Release(box, QPoint(20, 10));
    EXPECT_EQ(clicks, 1);
}

}  // namespace

} // namespace kpv
