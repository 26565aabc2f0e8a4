#include <QApplication>

#include "apps/common/SmokeQuit.h"
#include "centralizer/window/TLumoKPVPreluare.h"
#include "config/framework/ListaConfiguratoare.h"
#include "ui/util/QtDialogService.h"
#include "ui/util/QtScreenMetrics.h"
#include "ui/wait/TAsteptatiPutin.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    kpv::InstaleazaTexteleDialogurilor();
    kpv::InstallQtScreenMetrics();
    kpv::InstallAsteptatiPutin();
    kpv::InstaleazaConfiguratoarele();

    kpv::TLumoKPVPreluare window;
    window.show();

    kpv::scheduleSmokeQuit();
    return app.exec();
}
