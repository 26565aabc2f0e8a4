#pragma once

#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QRect>

#include <functional>
#include <memory>
#include <optional>

namespace kpv {

class TVokHoverClock;

// What a watcher knows of the window it watches: the window's rectangle in screen
// coordinates and the object that receives the posted message. The control keeps it up
// to date and closes it before it is destroyed; after Close() nothing is ever posted to
// the target again. Main thread only.
class TVokWatchedWindow {
public:
    explicit TVokWatchedWindow(QObject* Target);

    TVokWatchedWindow(const TVokWatchedWindow&) = delete;
    TVokWatchedWindow& operator=(const TVokWatchedWindow&) = delete;

    void SetRect(const QRect& ScreenRect) { Rect_ = ScreenRect; }
    void Close() { Target_ = nullptr; }

    // Empty once the window is closed or its target is gone (its rectangle can no
    // longer be read).
    std::optional<QRect> Rect() const;

    // Posts an event of that type to the target unless the window is closed; true when
    // it was posted.
    bool Post(int EventType) const;

private:
    QPointer<QObject> Target_;
    QRect Rect_;
};

// The system's cursor position in screen coordinates. By default QCursor::pos(); a test
// puts its own source in place (an empty function restores the default). Returns the
// source it replaced. Main thread only.
using TVokCursorProbe = std::function<QPoint()>;
TVokCursorProbe SetVokCursorProbe(TVokCursorProbe Probe);
QPoint VokCursorPos();

// The cursor watcher of one hover episode. It has no thread of its own: at every tick of
// the process's hover clock (every 100 ms, on the main thread) it reads the window's
// rectangle and the cursor, and once the cursor is outside it posts `message` (an event of
// that type, no payload) and ends. It also ends, without posting, when the window is
// closed or it is terminated. It never calls into the control. Destroying it ends it.
class TVokMouseInWindowThread {
public:
    TVokMouseInWindowThread(std::shared_ptr<TVokWatchedWindow> Window, int Message);
    ~TVokMouseInWindowThread();

    TVokMouseInWindowThread(const TVokMouseInWindowThread&) = delete;
    TVokMouseInWindowThread& operator=(const TVokMouseInWindowThread&) = delete;

    void Terminate() { Finished_ = true; }
    bool Finished() const { return Finished_; }
    bool Posted() const { return Posted_; }

    // A cursor exactly on the right or bottom edge still counts as inside.
    static bool IsOutside(const QRect& ScreenRect, const QPoint& Cursor);

private:
    friend class TVokHoverClock;
    void Look();

    std::shared_ptr<TVokWatchedWindow> Window_;
    int Message_;
    bool Finished_ = false;
    bool Posted_ = false;
    TVokHoverClock* Clock_; // while it waits on the clock
};

} // namespace kpv
