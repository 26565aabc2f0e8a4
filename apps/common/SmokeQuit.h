#pragma once
// Lets a test start a program and have it leave its event loop by itself:
// with KPV_QUIT_AFTER_MS set, the application quits that many milliseconds after start.
#include <QCoreApplication>
#include <QTimer>

namespace kpv {

inline void scheduleSmokeQuit() {
    bool ok = false;
    const int ms = qEnvironmentVariableIntValue("KPV_QUIT_AFTER_MS", &ok);
    if (ok && ms >= 0)
        QTimer::singleShot(ms, qApp, &QCoreApplication::quit);
}

} // namespace kpv
