// A verified save of one unit configured by both configurators, with the program's wait
// window showing its progress, against the same save with no window at all.
#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <cstdio>
#include <memory>

#include "bench/support/ActivitatiBuget.h"
#include "apps/common/Configuratoare.h"
#include "config/framework/ListaConfiguratoare.h"
#include "core/bank/TBancaDeDate.h"
#include "core/bank/TUnitate.h"
#include "core/interaction/IAsteptatiPutin.h"
#include "ui/wait/TAsteptatiPutin.h"

namespace kpv {

namespace {

double Milisecunde(TBancaDeDate& Banca, const std::string& Cale) {
    QElapsedTimer Ceas;
    Ceas.start();
    Banca.SalveazaInFisier(Cale);
    return static_cast<double>(Ceas.nsecsElapsed()) / 1e6;
}

} // namespace

} // namespace kpv

int main(int Argc, char** Argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication App(Argc, Argv);
    kpv::CableazaConfiguratoarele();
    QTemporaryDir Dosar;

    kpv::TBancaDeDate Banca;
    auto Unitate = std::make_unique<kpv::TUnitate>(&Banca);
    Unitate->SetCod("0000");
    Unitate->Denumire = "Unitatea de proba";
    // Two activities a source give the unit the tables a real one has (about sixty).
    Unitate->Configuratii().GasesteSauCreeaza(kpv::NumeConfigurareCF).Valori = kpv::PrimeleActivitatiPeSursa(2);
    Banca.Unitati().Adauga(std::move(Unitate));
    Banca.AplicaConfiguratoarele();
    const int Tabele = Banca.Unitati().Unitate(0).Tabele().Count();
    const std::string Cale = Dosar.filePath("Proba.kpv106").toStdString();

    kpv::SetAsteptatiPutin(nullptr);
    kpv::Milisecunde(Banca, Cale); // warms the caches
    const double FaraFereastra = kpv::Milisecunde(Banca, Cale);

    kpv::InstallAsteptatiPutin();
    const double CuFereastra = kpv::Milisecunde(Banca, Cale);
    kpv::SetAsteptatiPutin(nullptr);

    // The window's own half second before the work starts is part of what the user waits;
    // the target allows it and a little more.
    std::printf("# one unit of both configurators, %d tables\n", Tabele);
    std::printf("BENCH save_with_wait_window value=%.1f limit=%.1f ratio=%.2f target=%.1f\n", CuFereastra,
                FaraFereastra, CuFereastra / FaraFereastra, (FaraFereastra + 800.0) / FaraFereastra);
    return 0;
}
