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
        window.resize(400, 200);
        window.show();
        window.activateWindow();
        ASSERT_TRUE(WaitFor([&] { return window.isActiveWindow(); }, 2000));
    }

    // The controls go before any member of a derived fixture (a fake cursor their
    // watchers may still be reading).
    void TearDown() override {
        qDeleteAll(window.findChildren<QWidget*>(Qt::FindDirectChildrenOnly));
    }

    // Gives the focus to w and waits until it has it.
    static bool Focus(QWidget* w) {
        w->setFocus(Qt::OtherFocusReason);
        return WaitFor([w] { return w->hasFocus(); }, 2000);
    }

    static void Key(QWidget* w, int key, Qt::KeyboardModifiers mods = Qt::NoModifier,
                    const QString& text = QString()) {
        QKeyEvent press(QEvent::KeyPress, key, mods, text);
        QApplication::sendEvent(w, &press);
        QKeyEvent release(QEvent::KeyRelease, key, mods, text);
        QApplication::sendEvent(w, &release);
    }

    static void Type(QWidget* w, const QString& text) {
        for (QChar c : text) Key(w, c.toUpper().unicode(), Qt::NoModifier, QString(c));
    }

    static void Mouse(QWidget* w, QEvent::Type type, QPoint local, Qt::MouseButton button,
                      Qt::MouseButtons buttons) {
        QMouseEvent e(type, QPointF(local), QPointF(w->mapToGlobal(local)), button, buttons,
                      Qt::NoModifier);
        QApplication::sendEvent(w, &e);
    }
    static void Press(QWidget* w, QPoint p) {
        Mouse(w, QEvent::MouseButtonPress, p, Qt::LeftButton, Qt::LeftButton);
    }
    static void Release(QWidget* w, QPoint p) {
        Mouse(w, QEvent::MouseButtonRelease, p, Qt::LeftButton, Qt::NoButton);
    }
    static void Move(QWidget* w, QPoint p, Qt::MouseButtons buttons = Qt::NoButton) {
        Mouse(w, QEvent::MouseMove, p, Qt::NoButton, buttons);
    }

    // Grabs w and saves the picture under the build folder's test output.
    static QImage Picture(QWidget* w, const QString& name) {
        QCoreApplication::processEvents();
        const QImage image = w->grab().toImage();
        QDir().mkpath(QStringLiteral(KPV_TEST_OUTPUT_DIR "/controls"));
        image.save(QStringLiteral(KPV_TEST_OUTPUT_DIR "/controls/") + name + QStringLiteral(".png"));
        return image;
    }

    QWidget window;
};

} // namespace kpv
