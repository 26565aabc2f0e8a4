/*
 * Runs LumoKPV from start to exit: general wiring, then the profile, then the main window, which
 * is wired before FormCreate and shown before the event loop starts. The wiring must precede the
 * profile, and the profile must outlive the window, which takes it by reference. Given
 * --parola-mail as the sole argument, main runs just the password entry and returns its result as
 * the exit code.
 */
#include <QApplication>
#include <QMessageBox>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "apps/LumoKPV/Cablare.h"
#include "apps/common/HeapPaginiMari.h"
#include "apps/common/SmokeQuit.h"
#include "core/bank/TBancaDeDate.h"
#include "core/filesystem/AppPaths.h"
#include "core/servicii/TServicii.h"
#include "ui/about/TLumoKPVSplashForm.h"
#include "ui/main/TLumoKPVMain.h"
#include "ui/profile/TResurseCoBrand.h"
#include "ui/transmit/Transmisii.h"

namespace kpv {

namespace {

// Without a display the toolkit aborts with a message about plugins; say it plainly instead.
bool AreEcran() {
    // An explicitly chosen platform, such as offscreen, passes even with neither display variable
    // set.
    if (!qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        return true;
    return !qEnvironmentVariableIsEmpty("DISPLAY") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
}

} // namespace

} // namespace kpv

int main(int Argc, char** Argv) {
    kpv::PornesteCuHeapInPaginiMari(Argv);
    // Handled before the display check and with a QCoreApplication, so it also works on a machine
    // without a screen.
    if (Argc == 2 && std::strcmp(Argv[1], "--parola-mail") == 0) {
        QCoreApplication App(Argc, Argv);
        QCoreApplication::setApplicationName(QStringLiteral("Dare De Seama T1 - 2006"));
        return kpv::SalveazaParolaMailDinIntrare();
    }
    if (!kpv::AreEcran()) {
        std::fputs(
            "LumoKPV needs a graphical display: no DISPLAY or WAYLAND_DISPLAY is set "
            "(set QT_QPA_PLATFORM=offscreen to run without one).\n",
            stderr);
        return EXIT_FAILURE;
    }
    QApplication App(Argc, Argv);
    // Outlived by nothing of the program's: every window is made after it.
    kpv::TServicii Servicii;
    kpv::CableazaLumoKPV();

    kpv::ShowSplash();
    // Same name as in the --parola-mail branch, so whatever Qt keys by application name agrees
    // between the two.
    QApplication::setApplicationName(QStringLiteral("Dare De Seama T1 - 2006"));

    kpv::TResurseCoBrand* Profil = nullptr;
    try {
        Profil = &kpv::GetResurseCoBrand();
    } catch (const std::exception& Eroare) {
        // The splash goes first so that it cannot cover the error box.
        kpv::FreeSplash();
        QMessageBox::critical(nullptr, QStringLiteral("Eroare"), QString::fromStdString(Eroare.what()));
        return EXIT_FAILURE;
    }
    kpv::TLumoKPVMain Window(*Profil);
    kpv::CableazaFereastraLumoKPV(Window, *Profil);
    Window.FormCreate();
    kpv::reportStart([] {
        return std::vector<kpv::TReportLine>{{"statement", kpv::BancaDeDate().NumeFisier()},
                                             {"units", std::to_string(kpv::BancaDeDate().Unitati().Count())},
                                             {"data", kpv::DataDir()},
                                             {"poza_01.bin", kpv::ShippedFile("poza_01.bin")},
                                             {"ce_c_02.dxb", kpv::ShippedFile("ce_c_02.dxb")}};
    });
    // Installed before show(), so the first paint cannot be missed.
    kpv::reportFirstPaint(Window);
    Window.show();

    kpv::scheduleSmokeQuit();
    return App.exec();
}
