#include "ui/controls/TVokHoverClock.h"

#include "ui/controls/TVokMouseInWindowThread.h"

#include <QCoreApplication>
#include <QPointer>

#include <algorithm>

namespace kpv {

namespace {

QPointer<TVokHoverClock> g_clock;

}  // namespace

TVokHoverClock::TVokHoverClock(QObject* parent) : QObject(parent) {
    Timer_.setInterval(Period);
    connect(&Timer_, &QTimer::timeout, this, &TVokHoverClock::Tick);
}

TVokHoverClock::~TVokHoverClock() {
    // Watchers outliving the clock (controls freed after the application) must not
    // come back to it.
    for (TVokMouseInWindowThread* w : Watchers_) w->Clock_ = nullptr;
}

void TVokHoverClock::SetManual(bool manual) {
    Manual_ = manual;
    Arm();
}

void TVokHoverClock::Tick() {
    // A look only posts, so no control code runs and no watcher comes or goes meanwhile.
    for (TVokMouseInWindowThread* w : Watchers_) w->Look();
    std::erase_if(Watchers_, [](TVokMouseInWindowThread* w) {
        if (!w->Finished()) return false;
        w->Clock_ = nullptr;
        return true;
    });
    Arm();
}

void TVokHoverClock::Add(TVokMouseInWindowThread* watcher) {
    Watchers_.push_back(watcher);
    Arm();
}

void TVokHoverClock::Remove(TVokMouseInWindowThread* watcher) {
    std::erase(Watchers_, watcher);
    Arm();
}

void TVokHoverClock::Arm() {
    const bool run = !Manual_ && !Watchers_.empty();
    if (run && !Timer_.isActive()) Timer_.start();
    if (!run && Timer_.isActive()) Timer_.stop();
}

TVokHoverClock& VokHoverClock() {
    if (!g_clock) g_clock = new TVokHoverClock(QCoreApplication::instance());
    return *g_clock;
}

}  // namespace kpv
