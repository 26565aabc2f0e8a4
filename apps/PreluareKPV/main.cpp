#include <QApplication>
#include <QMainWindow>

#include "apps/common/SmokeQuit.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);

    QMainWindow window;
    window.setWindowTitle(QStringLiteral("PreluareKPV"));
    window.show();

    kpv::scheduleSmokeQuit();
    return app.exec();
}
