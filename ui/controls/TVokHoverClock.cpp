#include "ui/controls/TVokHoverClock.h"

#include "core/servicii/TServicii.h"
#include "ui/controls/TVokMouseInWindowThread.h"

#include <QCoreApplication>
#include <QPointer>

#include <algorithm>

namespace kpv {

namespace {

struct TCeasProgram final : TServicii::TParte {
    QPointer<TVokHoverClock> Ceas;
};

QPointer<TVokHoverClock>& Ceas() { return Servicii().Parte<TCeasProgram>().Ceas; }

} // namespace

TVokHoverClock::TVokHoverClock(QObject* Parent) : QObject(Parent) {
    Timer_.setInterval(Period);
    connect(&Timer_, &QTimer::timeout, this, &TVokHoverClock::Tick);
}

TVokHoverClock::~TVokHoverClock() {
    // Watchers outliving the clock (controls freed after the application) must not
    // come back to it.
    for (TVokMouseInWindowThread* w : Watchers_)
        w->Clock_ = nullptr;
}

void TVokHoverClock::SetManual(bool Manual) {
    Manual_ = Manual;
    Arm();
}

void TVokHoverClock::Tick() {
    // A look only posts, so no control code runs and no watcher comes or goes meanwhile.
    for (TVokMouseInWindowThread* w : Watchers_)
        w->Look();
    std::erase_if(Watchers_, [](TVokMouseInWindowThread* W) {
        if (!W->Finished())
            return false;
        W->Clock_ = nullptr;
        return true;
    });
    Arm();
}

void TVokHoverClock::Add(TVokMouseInWindowThread* Watcher) {
    Watchers_.push_back(Watcher);
    Arm();
}

void TVokHoverClock::Remove(TVokMouseInWindowThread* Watcher) {
    std::erase(Watchers_, Watcher);
    Arm();
}

void TVokHoverClock::Arm() {
    const bool Run = !Manual_ && !Watchers_.empty();
    if (Run && !Timer_.isActive())
        Timer_.start();
    if (!Run && Timer_.isActive())
        Timer_.stop();
}

TVokHoverClock& VokHoverClock() {
    if (!Ceas())
        Ceas() = new TVokHoverClock(QCoreApplication::instance());
    return *Ceas();
}

} // namespace kpv
