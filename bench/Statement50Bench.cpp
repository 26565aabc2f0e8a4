// The centre's scale: a statement of 50 budget units, each configured by both configurators
// with 5 activities in each of the 8 funding sources (81 tables), every stored value filled
// from a fixed seed. Each case is paired with the same work done the plainest way:
//   budget_unit_configure_vs_bind   configuring one unit and placing its values / only
//                                   allocating its tables and placing its values
//   statement50_load                loading the file / a bare scan of its bytes, and the
//                                   50 units' tables made straight from their templates
//                                   with every value placed
//   statement50_verified_save_vs_floor  the verified save / every computed position read
//                                   once, the bytes written, read back and compared value
//                                   by value, read again and written to the final name,
//                                   and that file read back and compared byte for byte
// (file readings go into memory already in use: the figures are warm) and, in fresh
// processes of this program (or of LumoKPV):
//   statement50_first_load_vs_warm  the processor time (the kernel's for this program
//                                   included) of the first load in a fresh process / of a
//                                   repeat load in the same process; the least of three
//                                   processes for each
//   statement50_save_peak_rss       peak resident memory during a save / resident memory
//                                   of the loaded statement
//   statement50_bytes_per_value     resident memory after the load / (stored and formula
//                                   cells) / the 8 bytes of a value
//   lumokpv_start_50_units          LumoKPV started on the statement as its default file,
//                                   until its main window has painted once / a process
//                                   that only loads the same file, plus the splash
//                                   window's 1.5 s (and, beyond_splash, both less those
//                                   1.5 s); the least of three processes for each
#include "BenchPairs.h"
#include "PodeaSalvare.h"
#include "ScanareBruta.h"
#include "bench/support/ActivitatiBuget.h"

#include "config/budget/FormuleBuget.h"
#include "config/budget/TConfiguratorBuget.h"
#include "apps/common/Configuratoare.h"
#include "apps/common/HeapPaginiMari.h"
#include "config/framework/ListaConfiguratoare.h"
#include "core/bank/ISablonTabelDate.h"
#include "core/bank/SursaConfiguratoare.h"
#include "core/bank/TBancaDeDate.h"
#include "core/bank/TLinieDate.h"
#include "core/bank/TTabelDate.h"
#include "core/bank/TUnitate.h"
#include "core/bankfile/TScriitorBancaDeDate.h"
#include "core/bankfile/TScriitorFlux.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace kpv {

namespace {

constexpr int NumarUnitati = 50;
// Seconds the splash window stays before the main window is made.
constexpr double DurataSplash = 1.5;
constexpr int ActivitatiPeSursa = 5;

TUnitate& AdaugaUnitate(TBancaDeDate& Banca, int Numar, const std::vector<std::string>& Valori) {
    auto Unitate = std::make_unique<TUnitate>(&Banca);
    const std::string Cifre = std::to_string(Numar);
    Unitate->SetCod(std::string(4 - Cifre.size(), '0') + Cifre);
    Unitate->Denumire = "Unitatea " + Cifre;
    Unitate->CodFiscal = std::to_string(1000 + Numar);
    Unitate->Configuratii().GasesteSauCreeaza(NumeConfigurareCF).Valori = Valori;
    return Banca.Unitati().Adauga(std::move(Unitate));
}

// Every position of a unit's tables, row by row: whether it keeps its stored value.
std::vector<bool> PozitiiStocate(const TUnitate& Unitate) {
    std::vector<bool> Stocate;
    for (const TTabelDate& Tabel : Unitate.Tabele())
        for (const TLinieDate& Linie : Tabel.Linii())
            for (int C = 0; C < std::min(Tabel.NumarColoane(), Linie.NumarSloturi()); ++C)
                Stocate.push_back(Linie.EsteStocata(C));
    return Stocate;
}

// Writes Valori, in order, into the stored positions of the unit's tables.
void PuneValorile(TUnitate& Unitate, const std::vector<Currency>& Valori) {
    std::size_t K = 0;
    for (TTabelDate& Tabel : Unitate.Tabele())
        for (TLinieDate& Linie : Tabel.Linii())
            for (int C = 0; C < std::min(Tabel.NumarColoane(), Linie.NumarSloturi()); ++C)
                if (Linie.EsteStocata(C))
                    Linie.SetValoareDirect(C, Valori[K++ % Valori.size()]);
}

struct TNumarare {
    double Stocate = 0;
    double Formule = 0;
};

TNumarare Numara(const TBancaDeDate& Banca) {
    TNumarare N;
    for (const TUnitate& Unitate : Banca.Unitati())
        for (const TTabelDate& Tabel : Unitate.Tabele())
            for (const TLinieDate& Linie : Tabel.Linii())
                for (int C = 0; C < std::min(Tabel.NumarColoane(), Linie.NumarSloturi()); ++C) {
                    if (Linie.EsteStocata(C))
                        ++N.Stocate;
                    else if (Linie.CelulaPtr(C))
                        ++N.Formule;
                }
    return N;
}

struct TMediu {
    TMediu() {
        kpv::CableazaConfiguratoarele();
        Valori = PrimeleActivitatiPeSursa(ActivitatiPeSursa);
        TBancaDeDate Banca;
        for (int U = 1; U <= NumarUnitati; ++U)
            AdaugaUnitate(Banca, U, Valori);
        Banca.AplicaConfiguratoarele();
        std::uint64_t Stare = 0x2545F4914F6CDD1DULL;
        for (int I = 0; I < 4096; ++I) {
            Stare = Stare * 6364136223846793005ULL + 1442695040888963407ULL;
            ValoriStocate.push_back(static_cast<Currency>(Stare >> 36) - (Currency{1} << 27));
        }
        for (TUnitate& Unitate : Banca.Unitati())
            PuneValorile(Unitate, ValoriStocate);
        const TUnitate& Prima = Banca.Unitati().Unitate(0);
        Stocate = PozitiiStocate(Prima);
        for (const TTabelDate& Tabel : Prima.Tabele())
            Tabele.push_back({Tabel.Id(), Tabel.Sablon(), Tabel.Titlu});
        Celule = Numara(Banca);
        Fisier = Dosar.filePath(QStringLiteral("Stat50.kpv106")).toStdString();
        TScriitorFlux Flux(Fisier);
        TScriitorBancaDeDate(Banca).Scrie(Flux);
        Flux.Inchide();
    }

    struct TTabel {
        std::string Id;
        const ISablonTabelDate* Sablon;
        std::string Titlu;
    };

    QTemporaryDir Dosar;
    std::vector<std::string> Valori;
    std::vector<Currency> ValoriStocate;
    std::vector<bool> Stocate;
    std::vector<TTabel> Tabele;
    TNumarare Celule;
    std::string Fisier;
};

TMediu& Mediu() {
    static TMediu* Unic = new TMediu;
    return *Unic;
}

// ---- One unit

// Per iteration, Lucru on the one unit of a new bank; making and freeing the bank are not
// timed.
template <class TLucru>
void PeUnitateNoua(benchmark::State& State, TLucru&& Lucru) {
    TMediu& M = Mediu();
    for (auto _ : State) {
        State.PauseTiming();
        auto Banca = std::make_unique<TBancaDeDate>();
        TUnitate& Unitate = AdaugaUnitate(*Banca, 1, M.Valori);
        State.ResumeTiming();
        Lucru(*Banca, Unitate);
        State.PauseTiming();
        Banca.reset();
        State.ResumeTiming();
    }
}

void BM_ConfigureazaUnitatea(benchmark::State& State) {
    PeUnitateNoua(State, [](TBancaDeDate& Banca, TUnitate& Unitate) {
        for (IConfiguratorUnitate* Configurator : ConfiguratoareInregistrate())
            Configurator->ConfigureazaUnitate(Banca, Unitate);
        PuneValorile(Unitate, Mediu().ValoriStocate);
    });
}

// The unit's tables, rows and slots made straight from the same templates, without a
// formula, and the same values written into the same positions.
void TabeleSiValoriDirect(TUnitate& Unitate) {
    const TMediu& M = Mediu();
    for (const TMediu::TTabel& T : M.Tabele) {
        auto Tabel = std::make_unique<TTabelDate>(&Unitate, T.Id, T.Sablon, T.Titlu);
        for (int C = 0; C < T.Sablon->NumarColoaneSablon(); ++C)
            Tabel->AdaugaColoana(T.Sablon->CodColoanaSablon(C));
        for (int L = 0; L < T.Sablon->NumarLiniiSablon(); ++L)
            Tabel->Linii().Adauga(TLinieDate::Creeaza(Tabel.get(), T.Sablon->CodLinieSablon(L),
                                                      T.Sablon->TitluLinieSablon(L), T.Sablon->NumarColoaneSablon()));
        Unitate.Tabele().Adauga(std::move(Tabel));
    }
    std::size_t K = 0, P = 0;
    for (TTabelDate& Tabel : Unitate.Tabele())
        for (TLinieDate& Linie : Tabel.Linii())
            for (int C = 0; C < std::min(Tabel.NumarColoane(), Linie.NumarSloturi()); ++C)
                if (M.Stocate[P++])
                    Linie.SetValoareDirect(C, M.ValoriStocate[K++ % M.ValoriStocate.size()]);
}

void BM_DoarTabeleleSiValorile(benchmark::State& State) {
    PeUnitateNoua(State, [](TBancaDeDate&, TUnitate& Unitate) { TabeleSiValoriDirect(Unitate); });
}

// ---- The 50-unit statement

void BM_Incarca50(benchmark::State& State) {
    TMediu& M = Mediu();
    // Warm: the heap has had a bank of this size once.
    TBancaDeDate().IncarcaDinFisier(M.Fisier);
    for (auto _ : State) {
        auto Banca = std::make_unique<TBancaDeDate>();
        Banca->IncarcaDinFisier(M.Fisier);
        State.PauseTiming();
        Banca.reset();
        State.ResumeTiming();
    }
}

// What a load cannot do without, the plainest way: the file's bytes read and every value
// decoded (into memory already in use), and the 50 units' tables made straight from their
// templates with every value placed; freeing the bank is not timed.
void BM_ScanareSiTabele50(benchmark::State& State) {
    TMediu& M = Mediu();
    ScanareFisier Scanare(M.Fisier);
    for (auto _ : State) {
        benchmark::DoNotOptimize(Scanare.scaneaza(M.Fisier));
        auto Banca = std::make_unique<TBancaDeDate>();
        for (int U = 1; U <= NumarUnitati; ++U)
            TabeleSiValoriDirect(AdaugaUnitate(*Banca, U, M.Valori));
        State.PauseTiming();
        Banca.reset();
        State.ResumeTiming();
    }
}

TBancaDeDate& BancaIncarcata() {
    static TBancaDeDate* Banca = [] {
        auto* B = new TBancaDeDate;
        B->IncarcaDinFisier(Mediu().Fisier);
        return B;
    }();
    return *Banca;
}

void BM_SalvareVerificata50(benchmark::State& State) {
    TMediu& M = Mediu();
    TBancaDeDate& Banca = BancaIncarcata();
    const std::string Tinta = M.Dosar.filePath(QStringLiteral("Salvat50.kpv106")).toStdString();
    for (auto _ : State)
        Banca.SalveazaInFisier(Tinta);
}

// The fair floor of the same save (PodeaSalvare.h).
void BM_SalvareLaPodea50(benchmark::State& State) {
    TMediu& M = Mediu();
    TBancaDeDate& Banca = BancaIncarcata();
    PodeaSalvare Podea(M.Fisier, M.Dosar.filePath(QStringLiteral("Podea50.kpv1062")).toStdString(),
                       M.Dosar.filePath(QStringLiteral("Podea50.kpv106")).toStdString());
    for (auto _ : State)
        Podea.ruleaza(Banca);
}

// ---- Fresh processes

// Processor time of this program so far, the kernel's work for it included (the page
// faults of fresh memory): other programs running beside it do not count.
double SecundeProcesor() {
    timespec Acum{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &Acum);
    return static_cast<double>(Acum.tv_sec) + static_cast<double>(Acum.tv_nsec) / 1e9;
}

// "incarca": "loaded" once the file is in memory, then "<resident MB> <cells>".
// "salveaza": "<resident MB after the load> <peak resident MB during the save>".
int Copil(const std::string& Lucru, const std::string& Fisier) {
    kpv::CableazaConfiguratoarele();
    if (Lucru == "de-doua-ori") {
        // The configurators are made once per program, before its first statement.
        ConfiguratoareInregistrate();
        double Secunde[2];
        for (double& S : Secunde) {
            const double Inainte = SecundeProcesor();
            auto Banca = std::make_unique<TBancaDeDate>();
            Banca->IncarcaDinFisier(Fisier);
            S = SecundeProcesor() - Inainte;
        }
        std::printf("%.6f %.6f\n", Secunde[0], Secunde[1]);
        return 0;
    }
    TBancaDeDate Banca;
    Banca.IncarcaDinFisier(Fisier);
    if (Lucru == "incarca") {
        std::printf("loaded\n");
        std::fflush(stdout);
        // Resident memory first: counting asks every position for its cell.
        const double Rezidenta = rssMb();
        const TNumarare N = Numara(Banca);
        std::printf("%.1f %.0f\n", Rezidenta, N.Stocate + N.Formule);
        return 0;
    }
    const double Incarcata = rssMb();
    resetPeakRss();
    Banca.SalveazaInFisier(Fisier + ".salvat");
    std::printf("%.1f %.1f\n", Incarcata, peakRssMb());
    return 0;
}

// Starts a program and times it from the start to the first line of its output that
// begins with Semn; the rest of its output comes back in Rest.
double PanaLaSemn(const QString& Program, const QStringList& Argumente, const QString& Dosar, const char* Semn,
                  QByteArray& Rest) {
    QProcess Proces;
    if (!Dosar.isEmpty())
        Proces.setWorkingDirectory(Dosar);
    QElapsedTimer Ceas;
    Ceas.start();
    Proces.start(Program, Argumente);
    QByteArray Iesire;
    double Secunde = -1;
    while (Secunde < 0 && Proces.waitForReadyRead(600000)) {
        Iesire += Proces.readAllStandardOutput();
        if (Iesire.contains(Semn))
            Secunde = static_cast<double>(Ceas.nsecsElapsed()) / 1e9;
    }
    Proces.waitForFinished(-1);
    Iesire += Proces.readAllStandardOutput();
    if (Secunde < 0)
        throw std::runtime_error("no \"" + std::string(Semn) + "\" from " + Program.toStdString());
    Rest = Iesire.mid(Iesire.indexOf(Semn) + static_cast<qsizetype>(std::strlen(Semn)));
    return Secunde;
}

void MasuriInProceseNoi() {
    TMediu& M = Mediu();
    const QString Eu = QCoreApplication::applicationFilePath();
    const QString Fisier = QString::fromStdString(M.Fisier);

    double Prima = 1e9, ARepetata = 1e9;
    for (int I = 0; I < 3; ++I) {
        QProcess DeDouaOri;
        DeDouaOri.start(Eu, {QStringLiteral("--copil"), QStringLiteral("de-doua-ori"), Fisier});
        DeDouaOri.waitForFinished(-1);
        double Acum[2];
        if (std::sscanf(DeDouaOri.readAllStandardOutput().constData(), "%lf %lf", &Acum[0], &Acum[1]) != 2)
            throw std::runtime_error("the process loading twice gave no measure");
        Prima = std::min(Prima, Acum[0]);
        ARepetata = std::min(ARepetata, Acum[1]);
    }
    printLine("statement50_first_load_vs_warm", Prima * 1e3, ARepetata * 1e3, 1.5);

    QByteArray Rest;
    double Incarcare = 1e9;
    double RssIncarcat = 0, CeluleCitite = 0;
    for (int I = 0; I < 3; ++I) {
        Incarcare = std::min(Incarcare, PanaLaSemn(Eu, {QStringLiteral("--copil"), QStringLiteral("incarca"), Fisier},
                                                   {}, "loaded\n", Rest));
        if (std::sscanf(Rest.constData(), "%lf %lf", &RssIncarcat, &CeluleCitite) != 2)
            throw std::runtime_error("the loading process gave no measure");
    }
    printLine("statement50_bytes_per_value", RssIncarcat * 1048576.0 / CeluleCitite, 8.0, 8.0);

    QProcess Salvare;
    Salvare.start(Eu, {QStringLiteral("--copil"), QStringLiteral("salveaza"), Fisier});
    Salvare.waitForFinished(-1);
    double RssInainte = 0, RssPic = 0;
    if (std::sscanf(Salvare.readAllStandardOutput().constData(), "%lf %lf", &RssInainte, &RssPic) != 2)
        throw std::runtime_error("the saving process gave no measure");
    printLine("statement50_save_peak_rss", RssPic, RssInainte, 1.25);

    // LumoKPV in a folder of its own, beside its default statement.
    QTemporaryDir Program;
    const QString Copie = Program.filePath(QStringLiteral("LumoKPV"));
    if (!QFile::copy(QStringLiteral(KPV_LUMOKPV_PATH), Copie) ||
        !QFile::copy(Fisier, Program.filePath(QStringLiteral("KPVDB.kpv106"))))
        throw std::runtime_error("cannot set up LumoKPV's folder");
    qputenv("KPV_REPORT_FIRST_PAINT", "1");
    double Pornire = 1e9;
    for (int I = 0; I < 3; ++I)
        Pornire = std::min(Pornire, PanaLaSemn(Copie, {}, Program.path(), "painted\n", Rest));
    qunsetenv("KPV_REPORT_FIRST_PAINT");
    // The splash window's fixed wait comes before the window: it is part of a start's floor.
    printLine("lumokpv_start_50_units", Pornire * 1e3, (Incarcare + DurataSplash) * 1e3, 1.3);
    // The same without it.
    printLine("lumokpv_start_50_units_beyond_splash", (Pornire - DurataSplash) * 1e3, Incarcare * 1e3, 1.3);
}

BENCHMARK(BM_ConfigureazaUnitatea)->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_DoarTabeleleSiValorile)->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_Incarca50)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_ScanareSiTabele50)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_SalvareVerificata50)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_SalvareLaPodea50)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

} // namespace kpv

int main(int Argc, char** Argv) {
    const bool Copil = Argc == 4 && std::strcmp(Argv[1], "--copil") == 0;
    // A fresh process starts as the programs start.
    if (Copil)
        kpv::PornesteCuHeapInPaginiMari(Argv);
    QCoreApplication App(Argc, Argv);
    if (Copil)
        return kpv::Copil(Argv[2], Argv[3]);
    const int Rezultat = kpv::runPairs(
        Argc, Argv,
        {
            {"budget_unit_configure_vs_bind", "BM_ConfigureazaUnitatea/iterations:20",
             "BM_DoarTabeleleSiValorile/iterations:20", 3.0, 1e3},
            {"statement50_load", "BM_Incarca50/iterations:3", "BM_ScanareSiTabele50/iterations:3", 4.0, 1e3},
            {"statement50_verified_save_vs_floor", "BM_SalvareVerificata50/iterations:3",
             "BM_SalvareLaPodea50/iterations:3", 1.3, 1e3},
        },
        [](const kpv::Results&) { kpv::MasuriInProceseNoi(); });
    // The statement and its saved copies, some hundreds of megabytes: the folder of the
    // never-freed environment would otherwise stay behind.
    kpv::Mediu().Dosar.remove();
    return Rezultat;
}
