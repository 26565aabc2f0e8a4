#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QWidget>

#include "core/util/IAsteptatiPutin.h"
#include "ui/wait/TAsteptatiPutin.h"

using namespace kpv;

namespace {

QString LabelText(const QWidget& w, const char* name) {
    const auto* label = w.findChild<QLabel*>(QString::fromLatin1(name));
    return label != nullptr ? label->text() : QStringLiteral("<no label>");
}

} // namespace

TEST(TAsteptatiPutin, ShowsMessageAndProgressAndTakesItsTime) {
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

    clock.restart();
    wait.Progres("Prima salvare");
    EXPECT_GE(clock.elapsed(), 250);
    EXPECT_EQ(LabelText(wait, "Label3"), "Prima salvare");

    wait.Opreste();
    EXPECT_FALSE(wait.isVisible());
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

TEST(TAsteptatiPutin, GivesBackExactlyTheWindowsItTook) {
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

TEST(TAsteptatiPutin, EngineReachesTheProgramWindowOnceInstalled) {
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
