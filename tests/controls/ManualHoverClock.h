#pragma once

#include "ui/controls/TVokHoverClock.h"

#include <QCoreApplication>

namespace kpv {

// Stops the process's hover clock while it lives: only Tick() advances it.
class ManualHoverClock {
public:
    ManualHoverClock() { kpv::VokHoverClock().SetManual(true); }
    ~ManualHoverClock() { kpv::VokHoverClock().SetManual(false); }

    // One tick of the clock, then the events it posted are served.
    void Tick() {
        kpv::VokHoverClock().Tick();
        QCoreApplication::sendPostedEvents();
    }
    int Waiting() const { return kpv::VokHoverClock().Waiting(); }
};

} // namespace kpv
