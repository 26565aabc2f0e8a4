#pragma once

#include <QPoint>
#include <QRect>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

class QObject;

namespace kpv {

// What a watcher knows of the window it watches: the window's rectangle in screen
// coordinates and the object that receives the posted message. The control updates it
// on the main thread and closes it before it is destroyed; watchers read it from their
// own threads. After Close() nothing is ever posted to the target again.
class TVokWatchedWindow {
public:
    explicit TVokWatchedWindow(QObject* target);

    TVokWatchedWindow(const TVokWatchedWindow&) = delete;
    TVokWatchedWindow& operator=(const TVokWatchedWindow&) = delete;

    void SetRect(const QRect& screenRect);
    void Close();

    // Empty once the window is closed (its rectangle can no longer be read).
    std::optional<QRect> Rect() const;

    // Posts an event of that type to the target's thread unless the window is closed;
    // true when it was posted.
    bool Post(int eventType) const;

private:
    mutable std::mutex m_lock;
    QObject* m_target;
    QRect m_rect;
    bool m_open = true;
};

// The system's cursor position in screen coordinates, callable from any thread.
// By default QCursor::pos(); a test puts its own source in place (an empty function
// restores the default). Returns the source it replaced.
using TVokCursorProbe = std::function<QPoint()>;
TVokCursorProbe SetVokCursorProbe(TVokCursorProbe probe);
QPoint VokCursorPos();

// Watches the cursor every 100 ms on a thread of its own and posts `message` once
// (an event of that type, no payload) when the cursor has left the window; then it
// ends. It also ends, without posting, when the window is closed or it is terminated.
// It never calls into the control. The destructor terminates the loop and joins it,
// which takes at most one look.
class TVokMouseInWindowThread {
public:
    static constexpr std::chrono::milliseconds Period{100};

    TVokMouseInWindowThread(std::shared_ptr<TVokWatchedWindow> window, int message);
    ~TVokMouseInWindowThread();

    TVokMouseInWindowThread(const TVokMouseInWindowThread&) = delete;
    TVokMouseInWindowThread& operator=(const TVokMouseInWindowThread&) = delete;

    void Terminate();
    bool Finished() const { return m_finished.load(); }
    bool Posted() const { return m_posted.load(); }

    // A cursor exactly on the right or bottom edge still counts as inside.
    static bool IsOutside(const QRect& screenRect, const QPoint& cursor);

private:
    void Execute();

    std::shared_ptr<TVokWatchedWindow> m_window;
    int m_message;
    std::mutex m_lock;
    std::condition_variable m_wake;
    bool m_terminated = false;
    std::atomic<bool> m_finished{false};
    std::atomic<bool> m_posted{false};
    std::thread m_thread;  // last, so that everything above exists when it starts
};

}  // namespace kpv
