#include "ui/util/FormPlacement.h"

#include <QCursor>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include "ui/util/WorkArea.h"

namespace kpv {

namespace {

QScreen* ScreenUnderMouse() {
    if (QScreen* screen = QGuiApplication::screenAt(QCursor::pos()))
        return screen;
    return QGuiApplication::primaryScreen();
}

} // namespace

void CenterFormOnWorkArea(QWidget* form) {
    const QScreen* screen = ScreenUnderMouse();
    if (form == nullptr || screen == nullptr)
        return;
    form->move(CenteredFormPosition(screen->availableGeometry(), form->frameGeometry().size()));
}

void FitMainFormToWorkArea(QWidget* mainWindow) {
    const QScreen* screen = ScreenUnderMouse();
    if (mainWindow == nullptr || screen == nullptr)
        return;
    if (const auto fitted = FittedMainFormGeometry(screen->availableGeometry(), screen->geometry().height())) {
        mainWindow->resize(fitted->size());
        mainWindow->move(fitted->topLeft());
        mainWindow->setWindowState(mainWindow->windowState() | Qt::WindowMaximized);
    }
    CenterFormOnWorkArea(mainWindow);
}

} // namespace kpv
