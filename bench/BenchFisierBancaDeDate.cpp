// Load and verified save of a large statement: 50 units, each with 40 tables of 600 rows
// by 10 columns (12 million values), against the plainest work on the same file:
//   statement_load                 the load / the bare scan of its bytes into flat arrays
//                                  and the 50 units' tables made (the load configures
//                                  every unit before it reads the values)
//   statement_verified_save        the verified save / its fair floor: every computed
//                                  position read, the bytes written, read back and
//                                  compared, copied to the final name and compared
//   statement_load_wildcard_codes  a smaller file whose values come under wildcard codes,
//                                  as a file from outside may carry them (the codes keep
//                                  the load linear) / its bare scan and the unit's 40
//                                  tables made
// Scans read into memory already in use (warm). In fresh processes of this program, the
// least time and the most memory of three each:
//   statement_first_load           the first load / the file's numbers decoded through
//                                  one small buffer, none kept, and the tables made
//   statement_load_peak_rss_mb     peak resident memory of a load / of the bare scan
//   statement_verified_save_peak_rss_mb  of a load and a verified save / of the bare scan
#include "BenchPairs.h"
#include "PodeaSalvare.h"
#include "ScanareBruta.h"

#include "apps/common/HeapPaginiMari.h"
#include "core/bank/IConfiguratorUnitate.h"
#include "core/bank/SursaConfiguratoare.h"
#include "core/bank/TBancaDeDate.h"
#include "core/bank/TLinieDate.h"
#include "core/bank/TTabelDate.h"
#include "core/bank/TUnitate.h"
#include "core/bankfile/FisierBancaDeDate.h"
#include "core/bankfile/TCititorFlux.h"
#include "core/bankfile/TScriitorBancaDeDate.h"
#include "core/bankfile/TScriitorFlux.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <cstring>

#include <memory>
#include <string>
#include <vector>

namespace kpv {

namespace {

constexpr int Unitati = 50;
constexpr int TabelePeUnitate = 40;
constexpr int Linii = 600;
constexpr int Coloane = 10;

// Prefix and N in four digits.
std::string Cod(const char* Prefix, int N) {
    char Cifre[16];
    std::snprintf(Cifre, sizeof Cifre, "%04d", N);
    return std::string(Prefix).append(Cifre);
}

// Gives every unit its 40 tables, built straight through the bank's API.
class TConfiguratorMare : public IConfiguratorUnitate {
public:
    void ConfigureazaUnitate(TBancaDeDate&, TUnitate& Unitate) override {
        for (int T = 0; T < TabelePeUnitate; ++T) {
            const std::string Id = Cod("T", T);
            if (Unitate.Tabele().Cauta(Id))
                continue;
            auto Tabel = std::make_unique<TTabelDate>(&Unitate, Id, nullptr, "");
            for (int C = 0; C < Coloane; ++C)
                Tabel->AdaugaColoana(Cod("C", C));
            for (int L = 0; L < Linii; ++L)
                Tabel->Linii().Adauga(TLinieDate::Creeaza(Tabel.get(), Cod("", L), "", Coloane));
            Unitate.Tabele().Adauga(std::move(Tabel));
        }
    }
};

void InstaleazaConfiguratorul(TConfiguratorMare& Configurator) {
    SeteazaSursaConfiguratoare([&Configurator] { return std::vector<IConfiguratorUnitate*>{&Configurator}; });
}

struct TMediu {
    TMediu() {
        InstaleazaConfiguratorul(Configurator);
        for (int U = 0; U < Unitati; ++U) {
            auto Unitate = std::make_unique<TUnitate>(&Banca);
            Unitate->SetCod(Cod("", U + 1));
            Unitate->Denumire = "Unitatea " + std::to_string(U + 1);
            Banca.Unitati().Adauga(std::move(Unitate));
        }
        Banca.AplicaConfiguratoarele();
        Currency Valoare = 1;
        for (TUnitate& Unitate : Banca.Unitati())
            for (TTabelDate& Tabel : Unitate.Tabele())
                for (TLinieDate& Linie : Tabel.Linii())
                    for (int C = 0; C < Linie.NumarSloturi(); ++C) {
                        Valoare = Valoare * 6364136223846793005LL + 1442695040888963407LL;
                        Linie.SetValoareDirect(C, Valoare >> 40);
                    }
        Fisier = Dosar.filePath("Mare.kpv106").toStdString();
        TScriitorFlux Flux(Fisier);
        TScriitorBancaDeDate(Banca).Scrie(Flux);
        Flux.Inchide();
        // One load beforehand, so that the heap already has room for a second bank: the
        // cases then measure the work, not the system handing out fresh memory.
        TBancaDeDate().IncarcaDinFisier(Fisier);
    }

    TConfiguratorMare Configurator;
    QTemporaryDir Dosar;
    TBancaDeDate Banca;
    std::string Fisier;
};

TMediu& Mediu() {
    static TMediu M;
    return M;
}

// Loads the file once per iteration; freeing the bank is not timed.
void IncarcaRepetat(benchmark::State& State, const std::string& Fisier) {
    for (auto _ : State) {
        auto Banca = std::make_unique<TBancaDeDate>();
        Banca->IncarcaDinFisier(Fisier);
        State.PauseTiming();
        Banca.reset();
        State.ResumeTiming();
    }
}

void BM_Incarcare(benchmark::State& State) { IncarcaRepetat(State, Mediu().Fisier); }

// The tables of units 0001 to NumarUnitati made by the configurator into a new bank, the
// plainest way to have them; freeing the bank is not timed by the callers.
std::unique_ptr<TBancaDeDate> DoarTabelele(TConfiguratorMare& Configurator, int NumarUnitati) {
    auto Banca = std::make_unique<TBancaDeDate>();
    for (int U = 0; U < NumarUnitati; ++U) {
        auto Noua = std::make_unique<TUnitate>(Banca.get());
        Noua->SetCod(Cod("", U + 1));
        Configurator.ConfigureazaUnitate(*Banca, Banca->Unitati().Adauga(std::move(Noua)));
    }
    return Banca;
}

// For reference: what the configurator alone costs in a load (the tables of 50 units).
void BM_DoarTabelele(benchmark::State& State) {
    for (auto _ : State) {
        auto Banca = DoarTabelele(Mediu().Configurator, Unitati);
        State.PauseTiming();
        Banca.reset();
        State.ResumeTiming();
    }
}

// What a load cannot do without: the bytes decoded (into memory already in use) and the
// tables of units 0001 to NumarUnitati made; freeing them is not timed.
void ScanareSiTabele(benchmark::State& State, TConfiguratorMare& Configurator, const std::string& Fisier,
                     int NumarUnitati) {
    ScanareFisier Scanare(Fisier);
    for (auto _ : State) {
        benchmark::DoNotOptimize(Scanare.scaneaza(Fisier));
        auto Banca = DoarTabelele(Configurator, NumarUnitati);
        State.PauseTiming();
        Banca.reset();
        State.ResumeTiming();
    }
}

void BM_ScanareSiTabele(benchmark::State& State) {
    ScanareSiTabele(State, Mediu().Configurator, Mediu().Fisier, Unitati);
}

void BM_SalvareVerificata(benchmark::State& State) {
    TMediu& M = Mediu();
    const std::string Tinta = M.Dosar.filePath("Salvat.kpv106").toStdString();
    for (auto _ : State)
        M.Banca.SalveazaInFisier(Tinta);
}

// The fair floor of the same save (PodeaSalvare.h).
void BM_SalvareLaPodea(benchmark::State& State) {
    TMediu& M = Mediu();
    PodeaSalvare Podea(M.Fisier, M.Dosar.filePath("Podea.kpv1062").toStdString(),
                       M.Dosar.filePath("Podea.kpv106").toStdString());
    for (auto _ : State)
        Podea.ruleaza(M.Banca);
}

// One unit with the 40 tables and their values, then 2,000 more values under 200 sections
// whose table, row and column codes hold wildcards: some name one cell, most several or
// none, and many repeat.
struct TMediuMasti {
    TMediuMasti() {
        InstaleazaConfiguratorul(Configurator);
        TBancaDeDate Banca;
        auto Unitate = std::make_unique<TUnitate>(&Banca);
        Unitate->SetCod("0001");
        Banca.Unitati().Adauga(std::move(Unitate));
        Banca.AplicaConfiguratoarele();
        TScriitorFlux Flux;
        TScriitorBancaDeDate(Banca).Scrie(Flux);
        // The file ends in its end mark: a second section of unit 0001 goes before it.
        const std::string Intreg = Flux.Continut();
        const std::size_t Sfarsit = 2 + std::strlen(FisierBancaDeDate::Sfarsit);
        TScriitorFlux Masti;
        Masti.ScrieText("0001");
        Masti.ScrieIntreg(200);
        for (int K = 0; K < 200; ++K) {
            static const char* const Tabele[] = {"T*", "T00?", "T0001", "*", "T003?"};
            Masti.ScrieText(Tabele[K % 5]);
            Masti.ScrieIntreg(10);
            Masti.ScrieIntreg(1);
            Masti.ScrieText(K % 3 == 0 ? "C*" : (K % 3 == 1 ? "C000" + std::to_string(K % 10) : "C?00?"));
            for (int L = 0; L < 10; ++L) {
                Masti.ScrieText(K % 2 ? Cod("", (K * 10 + L) % Linii) : std::to_string(L) + "*");
                Masti.ScrieBani(K * 10 + L);
            }
        }
        Masti.ScrieText(FisierBancaDeDate::Sfarsit);
        const std::string Octeti = Intreg.substr(0, Intreg.size() - Sfarsit) + Masti.Continut();
        Fisier = Dosar.filePath("Masti.kpv106").toStdString();
        QFile F(QString::fromStdString(Fisier));
        F.open(QIODevice::WriteOnly);
        F.write(Octeti.data(), static_cast<qint64>(Octeti.size()));
    }

    TConfiguratorMare Configurator;
    QTemporaryDir Dosar;
    std::string Fisier;
};

TMediuMasti& MediuMasti() {
    static TMediuMasti M;
    return M;
}

void BM_IncarcareCuMasti(benchmark::State& State) { IncarcaRepetat(State, MediuMasti().Fisier); }

void BM_ScanareSiTabeleMasti(benchmark::State& State) {
    ScanareSiTabele(State, MediuMasti().Configurator, MediuMasti().Fisier, 1);
}

// ---- Work done in a fresh process: "<seconds> <peak resident megabytes>" on stdout.

int Copil(const std::string& Lucru, const std::string& Fisier) {
    TConfiguratorMare Configurator;
    InstaleazaConfiguratorul(Configurator);
    QElapsedTimer Ceas;
    Ceas.start();
    if (Lucru == "incarca") {
        TBancaDeDate Banca;
        Banca.IncarcaDinFisier(Fisier);
    } else if (Lucru == "salveaza") {
        TBancaDeDate Banca;
        Banca.IncarcaDinFisier(Fisier);
        Ceas.restart();
        Banca.SalveazaInFisier(Fisier + ".salvat");
    } else if (Lucru == "scaneaza-tabele") {
        // As the load holds neither the file nor its values apart from the tables.
        benchmark::DoNotOptimize(sumaNumerelorDinFisier(Fisier));
        DoarTabelele(Configurator, Unitati);
    } else {
        ScanareFisier Scanare;
        Scanare.scaneaza(Fisier);
    }
    std::printf("%.6f %.1f\n", static_cast<double>(Ceas.nsecsElapsed()) / 1e9, peakRssMb());
    return 0;
}

struct TMasuraCopil {
    double Secunde = 0;
    double RssMb = 0;
};

// The least time of three fresh processes, and the most memory any of them held: a fresh
// process's first use of memory costs what the machine's other work leaves it.
TMasuraCopil InProcesNou(const std::string& Lucru, const std::string& Fisier) {
    TMasuraCopil Masura{1e9, 0};
    for (int I = 0; I < 3; ++I) {
        QProcess Proces;
        Proces.start(QCoreApplication::applicationFilePath(),
                     {QStringLiteral("--copil"), QString::fromStdString(Lucru), QString::fromStdString(Fisier)});
        Proces.waitForFinished(-1);
        TMasuraCopil Acum;
        if (std::sscanf(Proces.readAllStandardOutput().constData(), "%lf %lf", &Acum.Secunde, &Acum.RssMb) != 2)
            throw std::runtime_error("the child process gave no measure for " + Lucru);
        Masura.Secunde = std::min(Masura.Secunde, Acum.Secunde);
        Masura.RssMb = std::max(Masura.RssMb, Acum.RssMb);
    }
    return Masura;
}

void MasuriInProceseNoi() {
    const std::string& Fisier = Mediu().Fisier;
    const TMasuraCopil Scanare = InProcesNou("scaneaza", Fisier);
    const TMasuraCopil ScanareSiTabele = InProcesNou("scaneaza-tabele", Fisier);
    const TMasuraCopil Incarcare = InProcesNou("incarca", Fisier);
    const TMasuraCopil Salvare = InProcesNou("salveaza", Fisier);
    printLine("statement_first_load", Incarcare.Secunde * 1e3, ScanareSiTabele.Secunde * 1e3, 2.0);
    printLine("statement_load_peak_rss_mb", Incarcare.RssMb, Scanare.RssMb, 4.0);
    printLine("statement_verified_save_peak_rss_mb", Salvare.RssMb, Scanare.RssMb, 8.0);
}

BENCHMARK(BM_Incarcare)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_DoarTabelele)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_ScanareSiTabele)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_SalvareVerificata)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_SalvareLaPodea)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_IncarcareCuMasti)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_ScanareSiTabeleMasti)->Unit(benchmark::kMillisecond)->Iterations(5);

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
    return kpv::runPairs(
        Argc, Argv,
        {
            {"statement_load", "BM_Incarcare/iterations:3", "BM_ScanareSiTabele/iterations:3", 2.0},
            {"statement_verified_save", "BM_SalvareVerificata/iterations:3", "BM_SalvareLaPodea/iterations:3", 2.0},
            {"statement_load_wildcard_codes", "BM_IncarcareCuMasti/iterations:5",
             "BM_ScanareSiTabeleMasti/iterations:5", 2.0},
        },
        [](const kpv::Results&) { kpv::MasuriInProceseNoi(); });
}
