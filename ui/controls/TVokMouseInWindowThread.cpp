#include "ui/controls/TVokMouseInWindowThread.h"

#include "core/servicii/TServicii.h"
#include "ui/controls/TVokHoverClock.h"

#include <QCoreApplication>
#include <QCursor>
#include <QEvent>

namespace kpv {

TVokWatchedWindow::TVokWatchedWindow(QObject* target) : m_target(target) {}

std::optional<QRect> TVokWatchedWindow::Rect() const {
    if (!m_target) return std::nullopt;
    return m_rect;
}

bool TVokWatchedWindow::Post(int eventType) const {
    if (!m_target) return false;
    QCoreApplication::postEvent(m_target, new QEvent(static_cast<QEvent::Type>(eventType)));
    return true;
}

namespace {

struct TSondaCursor final : TServicii::TParte {
    TVokCursorProbe Probe;
};

TVokCursorProbe& Probe() { return Servicii().Parte<TSondaCursor>().Probe; }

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
    : m_window(std::move(window)), m_message(message), m_clock(&VokHoverClock()) {
    m_clock->Add(this);
}

TVokMouseInWindowThread::~TVokMouseInWindowThread() {
    if (m_clock) m_clock->Remove(this);
}

bool TVokMouseInWindowThread::IsOutside(const QRect& screenRect, const QPoint& cursor) {
    const int right = screenRect.left() + screenRect.width();
    const int bottom = screenRect.top() + screenRect.height();
    return cursor.x() < screenRect.left() || cursor.x() > right ||
           cursor.y() < screenRect.top() || cursor.y() > bottom;
}

void TVokMouseInWindowThread::Look() {
    if (m_finished) return;
    const std::optional<QRect> rect = m_window->Rect();
    if (!rect) {
        m_finished = true;
        return;
    }
    if (IsOutside(*rect, VokCursorPos())) {
        m_posted = m_window->Post(m_message);
        m_finished = true;
    }
}

}  // namespace kpv
