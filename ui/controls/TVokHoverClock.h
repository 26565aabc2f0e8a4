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

    explicit TVokHoverClock(QObject* Parent = nullptr);
    ~TVokHoverClock() override;

    void SetManual(bool Manual);

    // Watchers that still wait for the cursor to leave.
    int Waiting() const { return static_cast<int>(Watchers_.size()); }
    const QTimer& Timer() const { return Timer_; }

    // One look for every waiting watcher, in the order they started; the ones that end
    // stop waiting.
    void Tick();

private:
    friend class TVokMouseInWindowThread;
    void Add(TVokMouseInWindowThread* Watcher);
    void Remove(TVokMouseInWindowThread* Watcher);
    void Arm();

    QTimer Timer_;
    bool Manual_ = false;
    std::vector<TVokMouseInWindowThread*> Watchers_;
};

// The process's clock, created on first use as a child of the application object.
TVokHoverClock& VokHoverClock();

} // namespace kpv
