#pragma once

#include "WaitFor.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWidget>
#include <gtest/gtest.h>

namespace kpv {

// A shown, active top-level window that holds the controls under test.
class ControlHost : public ::testing::Test {
protected:
    void SetUp() override {
        Window_.resize(400, 200);
        Window_.show();
        Window_.activateWindow();
        ASSERT_TRUE(WaitFor([&] { return Window_.isActiveWindow(); }, 2000));
    }

    // The controls go before any member of a derived fixture (a fake cursor their
    // watchers may still be reading).
    void TearDown() override { qDeleteAll(Window_.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)); }

    // Gives the focus to w and waits until it has it.
    static bool Focus(QWidget* W) {
        W->setFocus(Qt::OtherFocusReason);
        return WaitFor([W] { return W->hasFocus(); }, 2000);
    }

    static void Key(QWidget* W, int K, Qt::KeyboardModifiers Mods = Qt::NoModifier, const QString& Text = QString()) {
        QKeyEvent Press(QEvent::KeyPress, K, Mods, Text);
        QApplication::sendEvent(W, &Press);
        QKeyEvent Release(QEvent::KeyRelease, K, Mods, Text);
        QApplication::sendEvent(W, &Release);
    }

    static void Type(QWidget* W, const QString& Text) {
        for (QChar C : Text)
            Key(W, C.toUpper().unicode(), Qt::NoModifier, QString(C));
    }

    static void Mouse(QWidget* W, QEvent::Type Type, QPoint Local, Qt::MouseButton Button, Qt::MouseButtons Buttons) {
        QMouseEvent E(Type, QPointF(Local), QPointF(W->mapToGlobal(Local)), Button, Buttons, Qt::NoModifier);
        QApplication::sendEvent(W, &E);
    }
    static void Press(QWidget* W, QPoint P) { Mouse(W, QEvent::MouseButtonPress, P, Qt::LeftButton, Qt::LeftButton); }
    static void Release(QWidget* W, QPoint P) { Mouse(W, QEvent::MouseButtonRelease, P, Qt::LeftButton, Qt::NoButton); }
    static void Move(QWidget* W, QPoint P, Qt::MouseButtons Buttons = Qt::NoButton) {
        Mouse(W, QEvent::MouseMove, P, Qt::NoButton, Buttons);
    }

    // Grabs w and saves the picture under the build folder's test output.
    static QImage Picture(QWidget* W, const QString& Name) {
        QCoreApplication::processEvents();
        const QImage Image = W->grab().toImage();
        QDir().mkpath(QStringLiteral(KPV_TEST_OUTPUT_DIR "/controls"));
        Image.save(QStringLiteral(KPV_TEST_OUTPUT_DIR "/controls/") + Name + QStringLiteral(".png"));
        return Image;
    }

    QWidget Window_;
};

} // namespace kpv
