#include <QApplication>
#include <QMainWindow>

#include "apps/common/SmokeQuit.h"
#include "config/framework/ListaConfiguratoare.h"
#include "ui/util/QtScreenMetrics.h"
#include "ui/wait/TAsteptatiPutin.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    kpv::InstallQtScreenMetrics();
    kpv::InstallAsteptatiPutin();
    InstaleazaConfiguratoarele();

    QMainWindow window;
    window.setWindowTitle(QStringLiteral("PreluareKPV"));
    window.show();

    kpv::scheduleSmokeQuit();
    return app.exec();
}
