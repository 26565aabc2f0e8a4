#pragma once

#include <QObject>
#include <QTimer>

#include <chrono>
#include <vector>

namespace kpv {

class TVokMouseInWindowThread;

// The one 100 ms tick of the process on which the edit controls' cursor watchers look at
// the pointer. It lives on the main thread, so the watchers read the cursor and post
// their message there, and its timer runs only while some watcher is waiting.
//
// A test makes the clock manual: the timer then never runs and Tick() alone advances it.
// Main thread only.
class TVokHoverClock : public QObject {
    Q_OBJECT
public:
    static constexpr std::chrono::milliseconds Period{100};

    explicit TVokHoverClock(QObject* parent = nullptr);
    ~TVokHoverClock() override;

    void SetManual(bool manual);
    bool Manual() const { return m_manual; }

    // Watchers that still wait for the cursor to leave.
    int Waiting() const { return static_cast<int>(m_watchers.size()); }
    const QTimer& Timer() const { return m_timer; }

    // One look for every waiting watcher, in the order they started; the ones that end
    // stop waiting.
    void Tick();

private:
    friend class TVokMouseInWindowThread;
    void Add(TVokMouseInWindowThread* watcher);
    void Remove(TVokMouseInWindowThread* watcher);
    void Arm();

    QTimer m_timer;
    bool m_manual = false;
    std::vector<TVokMouseInWindowThread*> m_watchers;
};

// The process's clock, created on first use as a child of the application object.
TVokHoverClock& VokHoverClock();

}  // namespace kpv
