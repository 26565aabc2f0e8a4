// A verified save of one unit configured by both configurators with the program's wait
// window showing its progress, against the same save with no window at all; and the same
// unit saved through the main window's "Salveaza" (the wait window shown and hidden, the
// windows it disables and gives back with their focus, the input it holds), less what the
// wait window is made to do meanwhile (its half second before the work, painting each
// progress text), against the engine's own verified save of the same unit.
#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <sched.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>

#include "bench/support/ActivitatiBuget.h"
#include "apps/common/Configuratoare.h"
#include "config/framework/ListaConfiguratoare.h"
#include "core/bank/TBancaDeDate.h"
#include "core/bank/TUnitate.h"
#include "core/interaction/IAsteptatiPutin.h"
#include "ui/main/TLumoKPVMain.h"
#include "ui/profile/TResurseCoBrand.h"
#include "ui/wait/TAsteptatiPutin.h"

namespace kpv {

namespace {

double Milisecunde(const std::function<void()>& Lucru) {
    QElapsedTimer Ceas;
    Ceas.start();
    Lucru();
    return static_cast<double>(Ceas.nsecsElapsed()) / 1e6;
}

// The best of a few runs, after one that warms the caches.
double CelMaiBun(const std::function<double()>& Masoara) {
    Masoara();
    double Cel = Masoara();
    for (int I = 0; I < 8; ++I)
        Cel = std::min(Cel, Masoara());
    return Cel;
}

// One unit with the tables a real one has (two activities a source: about sixty).
void AdaugaUnitatea(TBancaDeDate& Banca) {
    auto Unitate = std::make_unique<TUnitate>(&Banca);
    Unitate->SetCod("0000");
    Unitate->Denumire = "Unitatea de proba";
    Unitate->Configuratii().GasesteSauCreeaza(NumeConfigurareCF).Valori = PrimeleActivitatiPeSursa(2);
    Banca.Unitati().Adauga(std::move(Unitate));
    Banca.AplicaConfiguratoarele();
}

} // namespace

} // namespace kpv

int main(int Argc, char** Argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Both sides of each pair on the same core.
    cpu_set_t Nucleu;
    CPU_ZERO(&Nucleu);
    CPU_SET(sched_getcpu(), &Nucleu);
    sched_setaffinity(0, sizeof(Nucleu), &Nucleu);

    QApplication App(Argc, Argv);
    kpv::CableazaConfiguratoarele();
    QTemporaryDir Dosar;

    kpv::TBancaDeDate Banca;
    kpv::AdaugaUnitatea(Banca);
    const int Tabele = Banca.Unitati().Unitate(0).Tabele().Count();
    const std::string Cale = Dosar.filePath("Proba.kpv106").toStdString();

    kpv::SetAsteptatiPutin(nullptr);
    kpv::Milisecunde([&] { Banca.SalveazaInFisier(Cale); }); // warms the caches
    const double FaraFereastra = kpv::Milisecunde([&] { Banca.SalveazaInFisier(Cale); });
    kpv::InstaleazaAsteptatiPutin();
    const double CuFereastra = kpv::Milisecunde([&] { Banca.SalveazaInFisier(Cale); });

    // The program's own bank behind a shown main window, saved by its command.
    kpv::AdaugaUnitatea(kpv::BancaDeDate());
    const std::string CaleProgram = Dosar.filePath("Program.kpv106").toStdString();
    kpv::BancaDeDate().SetNumeFisier(CaleProgram);
    kpv::TResurseCoBrand Profil;
    Profil.LimitatFisier = false;
    kpv::TLumoKPVMain Fereastra(Profil);
    Fereastra.FormCreate();
    Fereastra.show();
    QCoreApplication::processEvents();
    kpv::TAsteptatiPutin& Asteptare = kpv::AsteptatiPutinWindow();
    const double PrinFereastra = kpv::CelMaiBun([&] {
        const qint64 Asteptat = Asteptare.NanosecundeInAsteptare();
        const double Tot = kpv::Milisecunde([&] { Fereastra.SaveDocument(); });
        return Tot - static_cast<double>(Asteptare.NanosecundeInAsteptare() - Asteptat) / 1e6;
    });
    kpv::SetAsteptatiPutin(nullptr);
    const double Motor =
        kpv::CelMaiBun([&] { return kpv::Milisecunde([&] { kpv::BancaDeDate().SalveazaInFisier(CaleProgram); }); });

    // The window's own half second before the work starts is part of what the user waits;
    // the target allows it and a little more.
    std::printf("# one unit of both configurators, %d tables\n", Tabele);
    std::printf("BENCH save_with_wait_window value=%.1f limit=%.1f ratio=%.2f target=%.1f\n", CuFereastra,
                FaraFereastra, CuFereastra / FaraFereastra, (FaraFereastra + 800.0) / FaraFereastra);
    // The save through the main window's command, less the wait window's half second and its
    // painting of the progress texts, against the engine's verified save without a window.
    std::printf("BENCH save_with_wait_window_beyond_part_waits value=%.1f limit=%.1f ratio=%.2f target=1.5\n",
                PrinFereastra, Motor, PrinFereastra / Motor);
    return 0;
}
