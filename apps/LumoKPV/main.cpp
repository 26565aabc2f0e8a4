#include <QApplication>
#include <QMessageBox>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "apps/common/SmokeQuit.h"
#include "config/framework/ListaConfiguratoare.h"
#include "core/bank/TBancaDeDate.h"
#include "print/continuous/TContinuousGridPrint.h"
#include "print/export/ArataExportInLotDBF.h"
#include "print/grid/TGenericGridPrint.h"
#include "print/poza/TiparirePoza.h"
#include "ui/main/CarligeLumoKPV.h"
#include "ui/about/TLumoKPVSplashForm.h"
#include "ui/main/TLumoKPVMain.h"
#include "ui/profile/TResurseCoBrandTORVA.h"
#include "ui/transmit/Transmisii.h"
#include "ui/util/QtDialogService.h"
#include "ui/util/QtScreenMetrics.h"
#include "ui/wait/TAsteptatiPutin.h"

namespace {

// Without a display the toolkit aborts with a message about plugins; say it plainly instead.
bool AreEcran() {
    if (!qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        return true;
    return !qEnvironmentVariableIsEmpty("DISPLAY") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
}

} // namespace

int main(int Argc, char** Argv) {
    if (Argc == 2 && std::strcmp(Argv[1], "--parola-mail") == 0) {
        QCoreApplication App(Argc, Argv);
        QCoreApplication::setApplicationName(QStringLiteral("Dare De Seama T1 - 2006"));
        return kpv::SalveazaParolaMailDinIntrare();
    }
    if (!AreEcran()) {
        std::fputs("LumoKPV needs a graphical display: no DISPLAY or WAYLAND_DISPLAY is set "
                   "(set QT_QPA_PLATFORM=offscreen to run without one).\n",
                   stderr);
        return EXIT_FAILURE;
    }
    kpv::InstallGridPrint();
    kpv::InstallPicturePrint();
    kpv::print::InstallContinuousPrint();
    QApplication App(Argc, Argv);
    kpv::InstaleazaTexteleDialogurilor();
    kpv::InstallQtScreenMetrics();
    kpv::InstallAsteptatiPutin();
    kpv::InregistreazaEditia(&kpv::CreeazaResurseCoBrandTORVA);
    InstaleazaConfiguratoarele();

    kpv::ShowSplash();
    QApplication::setApplicationName(QStringLiteral("Dare De Seama T1 - 2006"));

    kpv::TResurseCoBrand* Profil = nullptr;
    try {
        Profil = &kpv::GetResurseCoBrand();
    } catch (const std::exception& Eroare) {
        kpv::FreeSplash();
        QMessageBox::critical(nullptr, QStringLiteral("Eroare"), QString::fromStdString(Eroare.what()));
        return EXIT_FAILURE;
    }
    kpv::InstaleazaTransmisiile(*Profil);
    kpv::TLumoKPVMain Window(*Profil);
    kpv::CarligeLumoKPV().ExportLOT = [&Window](QWidget* Parinte) {
        kpv::ArataExportInLotDBF(Parinte, BancaDeDate(), Window.Mesaje());
    };
    Window.FormCreate();
    kpv::reportFirstPaint(Window);
    Window.show();

    kpv::scheduleSmokeQuit();
    return App.exec();
}
