#include <QApplication>
#include <QMainWindow>

#include "apps/common/SmokeQuit.h"
#include "config/framework/ListaConfiguratoare.h"
#include "print/grid/TGenericGridPrint.h"
#include "print/poza/TiparirePoza.h"
#include "ui/util/QtScreenMetrics.h"
#include "ui/wait/TAsteptatiPutin.h"
#include "ui/profile/TResurseCoBrandTORVA.h"

int main(int argc, char** argv) {
    kpv::InstallGridPrint();
    kpv::InstallPicturePrint();
    QApplication app(argc, argv);
    kpv::InstallQtScreenMetrics();
    kpv::InstallAsteptatiPutin();
    kpv::InregistreazaEditia(&kpv::CreeazaResurseCoBrandTORVA);
    InstaleazaConfiguratoarele();
    QApplication::setApplicationName(QStringLiteral("Dare De Seama T1 - 2006"));

    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Dare De Seama T1 - 2006"));
    window.show();

    kpv::scheduleSmokeQuit();
    return app.exec();
}
