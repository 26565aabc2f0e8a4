/*
 * Lets a watcher notice that the cursor has left a window and tell the target by a posted event. A
 * watcher joins the hover clock on construction; each tick calls Look(), which compares the shared
 * rectangle with the cursor position until one look ends it.
 */
#include "ui/controls/TVokMouseInWindowThread.h"

#include "core/servicii/TServicii.h"
#include "ui/controls/TVokHoverClock.h"

#include <QCoreApplication>
#include <QCursor>
#include <QEvent>

namespace kpv {

TVokWatchedWindow::TVokWatchedWindow(QObject* Target) : Target_(Target) {}

std::optional<QRect> TVokWatchedWindow::Rect() const {
    if (!Target_)
        return std::nullopt;
    return Rect_;
}

bool TVokWatchedWindow::Post(int EventType) const {
    if (!Target_)
        return false;
    // The event queue owns and deletes the event; the target handles it later, outside this call.
    QCoreApplication::postEvent(Target_, new QEvent(static_cast<QEvent::Type>(EventType)));
    return true;
}

namespace {

struct TSondaCursor final : TServicii::TParte {
    TVokCursorProbe Probe;
};

TVokCursorProbe& Probe() { return Servicii().Parte<TSondaCursor>().Probe; }

} // namespace

TVokCursorProbe SetVokCursorProbe(TVokCursorProbe P) {
    std::swap(Probe(), P);
    return P;
}

QPoint VokCursorPos() { return Probe() ? Probe()() : QCursor::pos(); }

TVokMouseInWindowThread::TVokMouseInWindowThread(std::shared_ptr<TVokWatchedWindow> Window, int Message)
    : Window_(std::move(Window)), Message_(Message), Clock_(&VokHoverClock()) {
    Clock_->Add(this);
}

TVokMouseInWindowThread::~TVokMouseInWindowThread() {
    // The clock clears the pointer when it drops a finished watcher or is itself destroyed.
    if (Clock_)
        Clock_->Remove(this);
}

bool TVokMouseInWindowThread::IsOutside(const QRect& ScreenRect, const QPoint& Cursor) {
    // One past QRect::right(): with left 10 and width 100, x = 110 is inside and 111 outside.
    const int Right = ScreenRect.left() + ScreenRect.width();
    const int Bottom = ScreenRect.top() + ScreenRect.height();
    return Cursor.x() < ScreenRect.left() || Cursor.x() > Right || Cursor.y() < ScreenRect.top() || Cursor.y() > Bottom;
}

void TVokMouseInWindowThread::Look() {
    if (Finished_)
        return;
    const std::optional<QRect> Rect = Window_->Rect();
    if (!Rect) {
        Finished_ = true;
        return;
    }
    if (IsOutside(*Rect, VokCursorPos())) {
        Posted_ = Window_->Post(Message_);
        Finished_ = true;
    }
}

} // namespace kpv
