#pragma once
// The hover tick of one grid: a worker thread that, while Activ is set, posts the tick
// event (WM_USER+42) to its target every 100 ms. It touches nothing else (no widget, no
// QtGui object); the target does all the work on the main thread when the event is served
// (also inside modal loops).
//
// Activ is the only shared state, under a read/write lock. The post happens under the read
// lock, so once SetActiv(false) has returned nothing more reaches the target, and the target
// may then be destroyed (Qt drops its pending posted events). The destructor stops the loop
// and joins it; the pacer wakes at once when stopped, so that takes no longer than one post.
#include <QObject>

#include <chrono>
#include <functional>
#include <memory>
#include <shared_mutex>
#include <thread>

namespace kpv {

// Paces the tick loop. Wait is called on the tick thread between two turns and returns
// true when the next turn is due, false once Stop() was called (from any thread).
class TVokTickPacer {
public:
    virtual ~TVokTickPacer() = default;
    virtual bool Wait() = 0;
    virtual void Stop() = 0;
};

// Makes the pacer of every tick thread started from now on: by default a turn every
// 100 ms. Tests install their own to release turns one by one; an empty factory puts the
// default back.
using TVokTickPacerFactory = std::function<std::unique_ptr<TVokTickPacer>()>;
void SetVokTickPacerFactory(TVokTickPacerFactory Factory);

class TVokTickTackThread {
public:
    static constexpr std::chrono::milliseconds Interval{100};

    // Starts the thread for target, not active.
    explicit TVokTickTackThread(QObject* Target);
    ~TVokTickTackThread();
    TVokTickTackThread(const TVokTickTackThread&) = delete;
    TVokTickTackThread& operator=(const TVokTickTackThread&) = delete;

    void SetActiv(bool Value);
    bool Activ() const;
    // Asks the loop to end at its next turn (it may still post once before it notices).
    void Terminate();

private:
    void Execute();

    QObject* const Target_;
    mutable std::shared_mutex Lock_; // guards Activ_
    bool Activ_ = false;
    const std::unique_ptr<TVokTickPacer> Pacer_;
    std::thread Thread_;
};

} // namespace kpv
