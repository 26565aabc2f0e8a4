#include <QApplication>
#include <QMessageBox>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "apps/LumoKPV/Cablare.h"
#include "apps/common/SmokeQuit.h"
#include "core/servicii/TServicii.h"
#include "ui/about/TLumoKPVSplashForm.h"
#include "ui/main/TLumoKPVMain.h"
#include "ui/profile/TResurseCoBrand.h"
#include "ui/transmit/Transmisii.h"

namespace kpv {

namespace {

// Without a display the toolkit aborts with a message about plugins; say it plainly instead.
bool AreEcran() {
    if (!qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        return true;
    return !qEnvironmentVariableIsEmpty("DISPLAY") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
}

} // namespace

} // namespace kpv

int main(int argc, char** argv) {
    if (argc == 2 && std::strcmp(argv[1], "--parola-mail") == 0) {
        QCoreApplication app(argc, argv);
        QCoreApplication::setApplicationName(QStringLiteral("Dare De Seama T1 - 2006"));
        return kpv::SalveazaParolaMailDinIntrare();
    }
    if (!kpv::AreEcran()) {
        std::fputs("LumoKPV needs a graphical display: no DISPLAY or WAYLAND_DISPLAY is set "
                   "(set QT_QPA_PLATFORM=offscreen to run without one).\n",
                   stderr);
        return EXIT_FAILURE;
    }
    QApplication app(argc, argv);
    // Outlived by nothing of the program's: every window is made after it.
    kpv::TServicii servicii;
    kpv::CableazaLumoKPV();

    kpv::ShowSplash();
    QApplication::setApplicationName(QStringLiteral("Dare De Seama T1 - 2006"));

    kpv::TResurseCoBrand* profil = nullptr;
    try {
        profil = &kpv::GetResurseCoBrand();
    } catch (const std::exception& eroare) {
        kpv::FreeSplash();
        QMessageBox::critical(nullptr, QStringLiteral("Eroare"), QString::fromStdString(eroare.what()));
        return EXIT_FAILURE;
    }
    kpv::TLumoKPVMain window(*profil);
    kpv::CableazaFereastraLumoKPV(window, *profil);
    window.FormCreate();
    kpv::reportFirstPaint(window);
    window.show();

    kpv::scheduleSmokeQuit();
    return app.exec();
}
