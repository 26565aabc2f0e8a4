#include <QCoreApplication>
#include <gtest/gtest.h>

#include "core/servicii/TServicii.h"

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    // The process state every test starts from; the tests put it back through
    // tests/support/StareProces.h.
    kpv::TServicii Servicii;
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
