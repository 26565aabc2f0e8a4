#include <QApplication>
#include <gtest/gtest.h>

#include "core/servicii/TServicii.h"

int main(int Argc, char** Argv) {
    qputenv("QT_QPA_PLATFORM",
            qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen") : qgetenv("QT_QPA_PLATFORM"));
    QApplication App(Argc, Argv);
    // The process state every test starts from; the tests put it back through
    // tests/support/StareProces.h.
    kpv::TServicii Servicii;
    ::testing::InitGoogleTest(&Argc, Argv);
    return RUN_ALL_TESTS();
}
