#include "ui/controls/TVOKEdit.h"

#include "ControlHost.h"
#include "support/Asteptari.h"

#include <QClipboard>
#include <QGuiApplication>

namespace {
using namespace kpv;

class VOKEditTest : public ControlHost {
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

TEST_F(VOKEditTest, NumberTexts) {
    struct Case {
        const char* text;
        bool ok;
    };
    const Case Cases[] = {
        {"", true}, {"-", true}, {"12", true}, {"-12,5", true}, {"12.5", true}, {",", true},
        {"12345678901234567", true}, {"123456789012345678", false},
        {"1,12345678901234567", true}, {"1,123456789012345678", false},
        {"1,2,3", false}, {"1.2,3", false}, {"--1", false}, {"1-", false}, {"1 2", false}, {"a", false},
    };
    for (const Case& C : Cases) EXPECT_EQ(TVOKEdit::IsNumberText(QString::fromUtf8(C.text)), C.ok) << C.text;
}

TEST_F(VOKEditTest, RefusedEditsLeaveTheText) {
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

TEST_F(VOKEditTest, IntValueWithoutDecimals) {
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

TEST_F(VOKEditTest, IntValueWithDecimals) {
    box->SetZecimale(100);
    struct Case {
        const char* text;
        std::int64_t value;
    };
    const Case Reads[] = {
        {"12,5", 1250}, {"-12,50", -1250}, {"-0,5", -50}, {"7", 700}, {"", 0}, {",", 0},
        {"1,239", 123}, {"12.5", 0},  // without ",", "12.5" is no whole number
    };
    for (const Case& C : Reads) {
        box->setText(QString::fromUtf8(C.text));
        EXPECT_EQ(box->IntValue(), C.value) << C.text;
    }
    const Case Writes[] = {{"0,05", 5}, {"-12,50", -1250}, {"0,00", 0}, {"1234,56", 123456}};
    for (const Case& C : Writes) {
        box->SetIntValue(C.value);
        EXPECT_EQ(box->text(), QString::fromUtf8(C.text)) << C.value;
    }
    box->SetZecimale(1000);
    box->SetIntValue(-1);
    EXPECT_EQ(box->text(), QStringLiteral("-0,001"));

    box->setText(QStringLiteral("99999999999999999"));
    EXPECT_THROW(box->IntValue(), std::overflow_error);
}

TEST_F(VOKEditTest, TicksGroupDigitsAndStopAtFifteen) {
    auto TicksOf = [&](const char* Text) {
        box->setText(QString::fromUtf8(Text));
        return box->ComputeTicks().size();
    };
    EXPECT_EQ(TicksOf("123"), 0u);
    EXPECT_EQ(TicksOf("1234"), 1u);
    EXPECT_EQ(TicksOf("-123456"), 1u);
    EXPECT_EQ(TicksOf("1,123"), 0u);
    EXPECT_EQ(TicksOf("1,1234"), 1u);
    EXPECT_EQ(TicksOf("12345678901234567,12345678901234567"), 10u);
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

TEST_F(VOKEditTest, ClickRaisesOnClick) {
    int Clicks = 0;
    box->SetOnClick([&](QObject* Sender) {
        EXPECT_EQ(Sender, box);
        ++Clicks;
    });
    Press(box, QPoint(20, 10));
    Release(box, QPoint(20, 10));
    EXPECT_EQ(Clicks, 1);
}

}  // namespace
