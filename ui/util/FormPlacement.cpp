/*
 * Moves and sizes windows using the screen under the mouse, with the arithmetic left to the
 * WorkArea functions. Without a window or a screen, both functions do nothing.
 */
#include "ui/util/FormPlacement.h"

#include <QCursor>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include "ui/util/WorkArea.h"

namespace kpv {

namespace {

QScreen* ScreenUnderMouse() {
    if (QScreen* Screen = QGuiApplication::screenAt(QCursor::pos()))
        return Screen;
    return QGuiApplication::primaryScreen();
}

} // namespace

void CenterFormOnWorkArea(QWidget* Form) {
    const QScreen* Screen = ScreenUnderMouse();
    if (Form == nullptr || Screen == nullptr)
        return;
    // move() positions the outer frame, so the frame's size is used, not the client area's.
    Form->move(CenteredFormPosition(Screen->availableGeometry(), Form->frameGeometry().size()));
}

void FitMainFormToWorkArea(QWidget* MainWindow) {
    const QScreen* Screen = ScreenUnderMouse();
    if (MainWindow == nullptr || Screen == nullptr)
        return;
    if (const auto Fitted = FittedMainFormGeometry(Screen->availableGeometry(), Screen->geometry().height())) {
        // Size and position are set before maximising, so that they serve as the normal geometry.
        MainWindow->resize(Fitted->size());
        MainWindow->move(Fitted->topLeft());
        MainWindow->setWindowState(MainWindow->windowState() | Qt::WindowMaximized);
    }
    CenterFormOnWorkArea(MainWindow);
}

} // namespace kpv
