#include <QApplication>

#include "apps/PreluareKPV/Cablare.h"
#include "apps/common/SmokeQuit.h"
#include "centralizer/window/TLumoKPVPreluare.h"
#include "core/servicii/TServicii.h"

int main(int Argc, char** Argv) {
    QApplication App(Argc, Argv);
    // Outlived by nothing of the program's: every window is made after it.
    kpv::TServicii Servicii;
    kpv::CableazaPreluareKPV();

    kpv::TLumoKPVPreluare Window;
    Window.show();

    kpv::scheduleSmokeQuit();
    return App.exec();
}
