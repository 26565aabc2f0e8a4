#include <QApplication>

#include "apps/PreluareKPV/Cablare.h"
#include "apps/common/SmokeQuit.h"
#include "centralizer/window/TLumoKPVPreluare.h"
#include "core/servicii/TServicii.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    // Outlived by nothing of the program's: every window is made after it.
    kpv::TServicii servicii;
    kpv::CableazaPreluareKPV();

    kpv::TLumoKPVPreluare window;
    window.show();

    kpv::scheduleSmokeQuit();
    return app.exec();
}
