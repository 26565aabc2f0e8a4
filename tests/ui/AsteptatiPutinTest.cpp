#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QTimer>
#include <QWidget>

#include <string>

#include "core/interaction/IAsteptatiPutin.h"
#include "ui/wait/TAsteptatiPutin.h"

namespace kpv {

namespace {

QString LabelText(const QWidget& w, const char* name) {
    const auto* label = w.findChild<QLabel*>(QString::fromLatin1(name));
    return label != nullptr ? label->text() : QStringLiteral("<no label>");
}

} // namespace

TEST(AsteptatiPutin, ShowsMessageAndProgressAndTakesItsTime) {
    TAsteptatiPutin wait;
    EXPECT_EQ(wait.windowTitle(), "AsteptatiPutin");
    EXPECT_EQ(LabelText(wait, "Label1"), "Va rugam asteptati putin,");

    QElapsedTimer clock;
    clock.start();
    wait.Porneste("Salvez datele");
    EXPECT_GE(clock.elapsed(), 450); // five ticks of 100 ms
    EXPECT_TRUE(wait.isVisible());
    EXPECT_EQ(LabelText(wait, "Label2"), "Salvez datele");
    EXPECT_EQ(LabelText(wait, "Label3"), "[ progres ]");
    ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);

    wait.Progres("Prima salvare");
    EXPECT_EQ(LabelText(wait, "Label3"), "Prima salvare");

    wait.Opreste();
    EXPECT_FALSE(wait.isVisible());
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

namespace {

// Counts the paints of one widget.
class TNumarPicturi : public QObject {
public:
    explicit TNumarPicturi(QWidget* w) { w->installEventFilter(this); }
    int Numar = 0;

protected:
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Paint)
            ++Numar;
        return false;
    }
};

} // namespace

// A save reports one text per table: sixty texts in quick succession must each be painted
// and must not hold the save. The clock stands still, so any wait for time would never end.
TEST(AsteptatiPutin, QuickTextsArePaintedWithoutWaiting) {
    TAsteptatiPutin wait;
    qint64 acum = 1000;
    wait.SetCeas([&acum] { return acum; });
    wait.Porneste("Salvez datele");
    auto* label3 = wait.findChild<QLabel*>(QStringLiteral("Label3"));
    ASSERT_NE(label3, nullptr);
    TNumarPicturi picturi(label3);

    for (int i = 1; i <= 60; ++i)
        wait.Progres("Salvez unitatea 0000, tabelul " + std::to_string(i) + "/60");
    EXPECT_EQ(LabelText(wait, "Label3"), "Salvez unitatea 0000, tabelul 60/60");
    EXPECT_GE(picturi.Numar, 60);

    // A text coming 250 ms or more after the last served one also lets pending events in.
    bool servit = false;
    QTimer::singleShot(0, [&servit] { servit = true; });
    wait.Progres("Verific fisierul generat");
    EXPECT_FALSE(servit);
    acum += 250;
    wait.Progres("Validez rezultatul final");
    EXPECT_TRUE(servit);
    wait.Opreste();
}

TEST(AsteptatiPutin, GivesBackExactlyTheWindowsItTook) {
    QWidget enabled;
    QWidget disabled;
    QWidget hidden;
    enabled.show();
    disabled.show();
    disabled.setEnabled(false);

    TAsteptatiPutin wait;
    wait.Porneste("Salvez datele");
    EXPECT_FALSE(enabled.isEnabled());
    EXPECT_TRUE(wait.isEnabled());
    wait.Opreste(); // as after a save that failed
    EXPECT_TRUE(enabled.isEnabled());
    EXPECT_FALSE(disabled.isEnabled());
    EXPECT_TRUE(hidden.isEnabled());
}

TEST(AsteptatiPutin, EngineReachesTheProgramWindowOnceInstalled) {
    InstallAsteptatiPutin();
    {
        TAsteptatiPutinScope scope("Salvez datele");
        EXPECT_TRUE(AsteptatiPutinWindow().isVisible());
        EXPECT_EQ(LabelText(AsteptatiPutinWindow(), "Label2"), "Salvez datele");
    }
    EXPECT_FALSE(AsteptatiPutinWindow().isVisible());
    EXPECT_EQ(&AsteptatiPutinWindow(), &AsteptatiPutinWindow());
    SetAsteptatiPutin(nullptr);
}

} // namespace kpv
