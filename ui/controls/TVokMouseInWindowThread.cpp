#include "ui/controls/TVokMouseInWindowThread.h"

#include <QCoreApplication>
#include <QCursor>
#include <QEvent>

namespace kpv {

TVokWatchedWindow::TVokWatchedWindow(QObject* target) : m_target(target) {}

void TVokWatchedWindow::SetRect(const QRect& screenRect) {
    std::lock_guard guard(m_lock);
    m_rect = screenRect;
}

void TVokWatchedWindow::Close() {
    std::lock_guard guard(m_lock);
    m_open = false;
    m_target = nullptr;
}

std::optional<QRect> TVokWatchedWindow::Rect() const {
    std::lock_guard guard(m_lock);
    if (!m_open) return std::nullopt;
    return m_rect;
}

bool TVokWatchedWindow::Post(int eventType) const {
    // Held while posting: Close() cannot complete, and so the target cannot be
    // destroyed, between the check and the post.
    std::lock_guard guard(m_lock);
    if (!m_open) return false;
    QCoreApplication::postEvent(m_target, new QEvent(static_cast<QEvent::Type>(eventType)));
    return true;
}

namespace {

std::mutex g_probeLock;
TVokCursorProbe g_probe;

}  // namespace

TVokCursorProbe SetVokCursorProbe(TVokCursorProbe probe) {
    std::lock_guard guard(g_probeLock);
    std::swap(g_probe, probe);
    return probe;
}

QPoint VokCursorPos() {
    TVokCursorProbe probe;
    {
        std::lock_guard guard(g_probeLock);
        probe = g_probe;
    }
    return probe ? probe() : QCursor::pos();
}

TVokMouseInWindowThread::TVokMouseInWindowThread(std::shared_ptr<TVokWatchedWindow> window,
                                                 int message)
    : m_window(std::move(window)), m_message(message), m_thread([this] { Execute(); }) {}

TVokMouseInWindowThread::~TVokMouseInWindowThread() {
    Terminate();
    m_thread.join();
}

void TVokMouseInWindowThread::Terminate() {
    {
        std::lock_guard guard(m_lock);
        m_terminated = true;
    }
    m_wake.notify_all();
}

bool TVokMouseInWindowThread::IsOutside(const QRect& screenRect, const QPoint& cursor) {
    const int right = screenRect.left() + screenRect.width();
    const int bottom = screenRect.top() + screenRect.height();
    return cursor.x() < screenRect.left() || cursor.x() > right ||
           cursor.y() < screenRect.top() || cursor.y() > bottom;
}

void TVokMouseInWindowThread::Execute() {
    for (;;) {
        {
            std::lock_guard guard(m_lock);
            if (m_terminated) break;
        }
        const std::optional<QRect> rect = m_window->Rect();
        if (!rect) break;
        if (IsOutside(*rect, VokCursorPos())) {
            m_posted = m_window->Post(m_message);
            break;
        }
        std::unique_lock lock(m_lock);
        if (m_wake.wait_for(lock, Period, [this] { return m_terminated; })) break;
    }
    m_finished = true;
}

}  // namespace kpv
