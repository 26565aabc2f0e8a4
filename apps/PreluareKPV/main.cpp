/*
 * Runs PreluareKPV: services and wiring first, then the window, then the event loop, with no
 * display check, splash or profile step.
 */
#include <QApplication>

#include "apps/PreluareKPV/Cablare.h"
#include "apps/common/HeapPaginiMari.h"
#include "apps/common/SmokeQuit.h"
#include "centralizer/run/PornesteLumoKPV.h"
#include "centralizer/window/TLumoKPVPreluare.h"
#include "core/filesystem/AppPaths.h"
#include "core/servicii/TServicii.h"

int main(int Argc, char** Argv) {
    kpv::PornesteCuHeapInPaginiMari(Argv);
    QApplication App(Argc, Argv);
    // Outlived by nothing of the program's: every window is made after it.
    kpv::TServicii Servicii;
    kpv::CableazaPreluareKPV();

    kpv::TLumoKPVPreluare Window;
    Window.show();
    kpv::reportStart([] {
        return std::vector<kpv::TReportLine>{{"data", kpv::DataDir()}, {"lumokpv", kpv::CautaLumoKPV()}};
    });

    // The quit is a timer, so it takes effect once exec() is running the loop.
    kpv::scheduleSmokeQuit();
    return App.exec();
}
