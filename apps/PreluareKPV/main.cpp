#include <QApplication>

#include "apps/common/SmokeQuit.h"
#include "centralizer/window/TLumoKPVPreluare.h"
#include "config/framework/ListaConfiguratoare.h"
#include "ui/util/QtDialogService.h"
#include "ui/util/QtScreenMetrics.h"
#include "ui/wait/TAsteptatiPutin.h"

int main(int Argc, char** Argv) {
    QApplication App(Argc, Argv);
    kpv::InstaleazaTexteleDialogurilor();
    kpv::InstallQtScreenMetrics();
    kpv::InstallAsteptatiPutin();
    InstaleazaConfiguratoarele();

    kpv::TLumoKPVPreluare Window;
    Window.show();

    kpv::scheduleSmokeQuit();
    return App.exec();
}
