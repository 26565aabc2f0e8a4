#include "ui/controls/TVokMouseInWindowThread.h"

#include "ui/controls/TVokHoverClock.h"

#include <QCoreApplication>
#include <QCursor>
#include <QEvent>

namespace kpv {

TVokWatchedWindow::TVokWatchedWindow(QObject* target) : Target_(target) {}

std::optional<QRect> TVokWatchedWindow::Rect() const {
    if (!Target_) return std::nullopt;
    return Rect_;
}

bool TVokWatchedWindow::Post(int eventType) const {
    if (!Target_) return false;
    QCoreApplication::postEvent(Target_, new QEvent(static_cast<QEvent::Type>(eventType)));
    return true;
}

namespace {

TVokCursorProbe& Probe() {
    static TVokCursorProbe probe;
    return probe;
}

}  // namespace

TVokCursorProbe SetVokCursorProbe(TVokCursorProbe probe) {
    std::swap(Probe(), probe);
    return probe;
}

QPoint VokCursorPos() {
    return Probe() ? Probe()() : QCursor::pos();
}

TVokMouseInWindowThread::TVokMouseInWindowThread(std::shared_ptr<TVokWatchedWindow> window,
                                                 int message)
    : Window_(std::move(window)), Message_(message), Clock_(&VokHoverClock()) {
    Clock_->Add(this);
}

TVokMouseInWindowThread::~TVokMouseInWindowThread() {
    if (Clock_) Clock_->Remove(this);
}

bool TVokMouseInWindowThread::IsOutside(const QRect& screenRect, const QPoint& cursor) {
    const int right = screenRect.left() + screenRect.width();
    const int bottom = screenRect.top() + screenRect.height();
    return cursor.x() < screenRect.left() || cursor.x() > right ||
           cursor.y() < screenRect.top() || cursor.y() > bottom;
}

void TVokMouseInWindowThread::Look() {
    if (Finished_) return;
    const std::optional<QRect> rect = Window_->Rect();
    if (!rect) {
        Finished_ = true;
        return;
    }
    if (IsOutside(*rect, VokCursorPos())) {
        Posted_ = Window_->Post(Message_);
        Finished_ = true;
    }
}

}  // namespace kpv
