#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <string>

#include "core/interaction/IAsteptatiPutin.h"
#include "ui/util/RetinereIntrare.h"
#include "ui/wait/TAsteptatiPutin.h"

namespace kpv {

namespace {

QString LabelText(const QWidget& W, const char* Name) {
    const auto* Label = W.findChild<QLabel*>(QString::fromLatin1(Name));
    return Label != nullptr ? Label->text() : QStringLiteral("<no label>");
}

} // namespace

TEST(AsteptatiPutin, ShowsMessageAndProgressAndTakesItsTime) {
    TAsteptatiPutin Wait;
    EXPECT_EQ(Wait.windowTitle(), "AsteptatiPutin");
    EXPECT_EQ(LabelText(Wait, "Label1"), "Va rugam asteptati putin,");

    QElapsedTimer Clock;
    Clock.start();
    Wait.Porneste("Salvez datele");
    EXPECT_GE(Clock.elapsed(), 450); // five ticks of 100 ms
    EXPECT_TRUE(Wait.isVisible());
    EXPECT_EQ(LabelText(Wait, "Label2"), "Salvez datele");
    EXPECT_EQ(LabelText(Wait, "Label3"), "[ progres ]");
    ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);

    Wait.Progres("Prima salvare");
    EXPECT_EQ(LabelText(Wait, "Label3"), "Prima salvare");

    Wait.Opreste();
    EXPECT_FALSE(Wait.isVisible());
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

namespace {

// Counts the paints of one widget.
class TNumarPicturi : public QObject {
public:
    explicit TNumarPicturi(QWidget* W) { W->installEventFilter(this); }
    int Numar = 0;

protected:
    bool eventFilter(QObject*, QEvent* E) override {
        if (E->type() == QEvent::Paint)
            ++Numar;
        return false;
    }
};

} // namespace

// A save reports one text per table: sixty texts in quick succession must each be painted
// and must not hold the save. The clock stands still, so any wait for time would never end.
TEST(AsteptatiPutin, QuickTextsArePaintedWithoutWaiting) {
    TAsteptatiPutin Wait;
    qint64 Acum = 1000;
    Wait.SetCeas([&Acum] { return Acum; });
    Wait.Porneste("Salvez datele");
    auto* Label3 = Wait.findChild<QLabel*>(QStringLiteral("Label3"));
    ASSERT_NE(Label3, nullptr);
    TNumarPicturi Picturi(Label3);

    for (int I = 1; I <= 60; ++I)
        Wait.Progres("Salvez unitatea 0000, tabelul " + std::to_string(I) + "/60");
    EXPECT_EQ(LabelText(Wait, "Label3"), "Salvez unitatea 0000, tabelul 60/60");
    EXPECT_GE(Picturi.Numar, 60);

    // A text coming 250 ms or more after the last served one also lets pending events in.
    bool Servit = false;
    QTimer::singleShot(0, [&Servit] { Servit = true; });
    Wait.Progres("Verific fisierul generat");
    EXPECT_FALSE(Servit);
    Acum += 250;
    Wait.Progres("Validez rezultatul final");
    EXPECT_TRUE(Servit);
    Wait.Opreste();
}

TEST(AsteptatiPutin, GivesBackExactlyTheWindowsItTook) {
    QWidget Enabled;
    QWidget Disabled;
    QWidget Hidden;
    Enabled.show();
    Disabled.show();
    Disabled.setEnabled(false);

    TAsteptatiPutin Wait;
    Wait.Porneste("Salvez datele");
    EXPECT_FALSE(Enabled.isEnabled());
    EXPECT_TRUE(Wait.isEnabled());
    Wait.Opreste(); // as after a save that failed
    EXPECT_TRUE(Enabled.isEnabled());
    EXPECT_FALSE(Disabled.isEnabled());
    EXPECT_TRUE(Hidden.isEnabled());
}

// Disabling a window takes the keyboard from its widgets: it comes back where it was. What
// is typed while the window is up reaches that widget after it, and the wait window itself
// never takes the keyboard.
TEST(AsteptatiPutin, GivesTheKeyboardBackAndWhatWasTypedMeanwhile) {
    QWidget Fereastra;
    auto* Primul = new QLineEdit(&Fereastra);
    auto* Camp = new QLineEdit(&Fereastra);
    Camp->move(0, 40);
    Fereastra.show();
    Fereastra.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&Fereastra));
    Camp->setFocus();

    TAsteptatiPutin Wait;
    EXPECT_TRUE(Wait.testAttribute(Qt::WA_ShowWithoutActivating));
    int Taste = -1;
    QTimer::singleShot(0, [&] {
        QTest::keyClick(Fereastra.windowHandle(), Qt::Key_4);
        QTest::keyClick(Fereastra.windowHandle(), Qt::Key_2);
        Taste = IntrareRetinuta();
    });
    Wait.Porneste("Salvez datele");
    EXPECT_EQ(Taste, 4) << "typed during the wait, held";
    Wait.Opreste();
    EXPECT_EQ(Fereastra.focusWidget(), Camp);
    for (int I = 0; I < 20 && IntrareRetinuta() > 0; ++I)
        QCoreApplication::processEvents();
    EXPECT_EQ(Camp->text(), "42");
    EXPECT_EQ(Primul->text(), "");
}

TEST(AsteptatiPutin, EngineReachesTheProgramWindowOnceInstalled) {
    InstaleazaAsteptatiPutin();
    {
        TAsteptatiPutinScope Scope("Salvez datele");
        EXPECT_TRUE(AsteptatiPutinWindow().isVisible());
        EXPECT_EQ(LabelText(AsteptatiPutinWindow(), "Label2"), "Salvez datele");
    }
    EXPECT_FALSE(AsteptatiPutinWindow().isVisible());
    EXPECT_EQ(&AsteptatiPutinWindow(), &AsteptatiPutinWindow());
    SetAsteptatiPutin(nullptr);
}

} // namespace kpv
