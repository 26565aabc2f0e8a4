#include <QApplication>
#include <QMainWindow>

#include "apps/common/SmokeQuit.h"
#include "config/framework/ListaConfiguratoare.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    InstaleazaConfiguratoarele();

    QMainWindow window;
    window.setWindowTitle(QStringLiteral("PreluareKPV"));
    window.show();

    kpv::scheduleSmokeQuit();
    return app.exec();
}
