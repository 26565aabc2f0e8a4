#pragma once

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>

#include <functional>

namespace kpv {

// Serves the main thread's events until the condition holds or the time is up;
// returns the condition's last value.
inline bool WaitFor(const std::function<bool()>& Condition, int TimeoutMs) {
    QElapsedTimer Clock;
    Clock.start();
    while (!Condition()) {
        if (Clock.elapsed() > TimeoutMs)
            return Condition();
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QThread::msleep(5);
    }
    return true;
}

// Serves the main thread's events for the given time.
inline void ServeEvents(int Ms) {
    WaitFor([] { return false; }, Ms);
}

} // namespace kpv
