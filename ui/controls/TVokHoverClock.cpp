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

}  // namespace

TVokHoverClock::TVokHoverClock(QObject* parent) : QObject(parent) {
    m_timer.setInterval(Period);
    connect(&m_timer, &QTimer::timeout, this, &TVokHoverClock::Tick);
}

TVokHoverClock::~TVokHoverClock() {
    // Watchers outliving the clock (controls freed after the application) must not
    // come back to it.
    for (TVokMouseInWindowThread* w : m_watchers) w->m_clock = nullptr;
}

void TVokHoverClock::SetManual(bool manual) {
    m_manual = manual;
    Arm();
}

void TVokHoverClock::Tick() {
    // A look only posts, so no control code runs and no watcher comes or goes meanwhile.
    for (TVokMouseInWindowThread* w : m_watchers) w->Look();
    std::erase_if(m_watchers, [](TVokMouseInWindowThread* w) {
        if (!w->Finished()) return false;
        w->m_clock = nullptr;
        return true;
    });
    Arm();
}

void TVokHoverClock::Add(TVokMouseInWindowThread* watcher) {
    m_watchers.push_back(watcher);
    Arm();
}

void TVokHoverClock::Remove(TVokMouseInWindowThread* watcher) {
    std::erase(m_watchers, watcher);
    Arm();
}

void TVokHoverClock::Arm() {
    const bool run = !m_manual && !m_watchers.empty();
    if (run && !m_timer.isActive()) m_timer.start();
    if (!run && m_timer.isActive()) m_timer.stop();
}

TVokHoverClock& VokHoverClock() {
    if (!Ceas()) Ceas() = new TVokHoverClock(QCoreApplication::instance());
    return *Ceas();
}

}  // namespace kpv
