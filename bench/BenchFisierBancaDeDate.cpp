// Load and verified save of a large statement: 50 units, each with 40 tables of 600 rows
// by 10 columns (12 million values), against the plainest work on the same file.
#include "BenchPairs.h"

#include "core/bank/IConfiguratorUnitate.h"
#include "core/bank/SursaConfiguratoare.h"
#include "core/bank/TBancaDeDate.h"
#include "core/bank/TLinieDate.h"
#include "core/bank/TTabelDate.h"
#include "core/bank/TUnitate.h"
#include "core/file/TCititorFlux.h"
#include "core/file/TScriitorBancaDeDate.h"
#include "core/file/TScriitorFlux.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int Unitati = 50;
constexpr int TabelePeUnitate = 40;
constexpr int Linii = 600;
constexpr int Coloane = 10;

std::string Cod(const char* Prefix, int N) {
    std::string Cifre = std::to_string(N);
    return Prefix + std::string(4 - Cifre.size(), '0') + Cifre;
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
                Tabel->Linii().Adauga(std::make_unique<TLinieDate>(Tabel.get(), Cod("", L), "", Coloane));
            Unitate.Tabele().Adauga(std::move(Tabel));
        }
    }
};

struct TMediu {
    TMediu() {
        SeteazaSursaConfiguratoare([this] { return std::vector<IConfiguratorUnitate*>{&Configurator}; });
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
        QFile F(QString::fromStdString(Fisier));
        F.open(QIODevice::ReadOnly);
        Octeti = F.readAll().toStdString();
        // One load beforehand, so that the heap already has room for a second bank: the
        // cases then measure the work, not the system handing out fresh memory.
        TBancaDeDate().IncarcaDinFisier(Fisier);
    }

    TConfiguratorMare Configurator;
    QTemporaryDir Dosar;
    TBancaDeDate Banca;
    std::string Fisier;
    std::string Octeti;
};

TMediu& Mediu() {
    static TMediu M;
    return M;
}

// Reads every tagged value of the file and discards it.
void ScaneazaSimplu(const std::string& Fisier) {
    TCititorFlux Flux(Fisier);
    Flux.CitesteText();
    char Rezervat[4];
    Flux.CitesteOcteti(Rezervat, sizeof Rezervat);
    while (Flux.OctetiRamasi() > 0)
        Flux.SariValoare();
}

void BM_Incarcare(benchmark::State& State) {
    TMediu& M = Mediu();
    for (auto _ : State) {
        auto Banca = std::make_unique<TBancaDeDate>();
        Banca->IncarcaDinFisier(M.Fisier);
        State.PauseTiming();
        Banca.reset();
        State.ResumeTiming();
    }
}

// For reference: what the configurator alone costs in a load (the tables of 50 units).
void BM_DoarTabelele(benchmark::State& State) {
    TMediu& M = Mediu();
    for (auto _ : State) {
        auto Banca = std::make_unique<TBancaDeDate>();
        for (const TUnitate& Unitate : M.Banca.Unitati()) {
            auto Noua = std::make_unique<TUnitate>(Banca.get());
            Noua->SetCod(Unitate.Cod());
            M.Configurator.ConfigureazaUnitate(*Banca, Banca->Unitati().Adauga(std::move(Noua)));
        }
        State.PauseTiming();
        Banca.reset();
        State.ResumeTiming();
    }
}

void BM_ScanareSimpla(benchmark::State& State) {
    TMediu& M = Mediu();
    for (auto _ : State)
        ScaneazaSimplu(M.Fisier);
}

void BM_SalvareVerificata(benchmark::State& State) {
    TMediu& M = Mediu();
    const std::string Tinta = M.Dosar.filePath("Salvat.kpv106").toStdString();
    for (auto _ : State)
        M.Banca.SalveazaInFisier(Tinta);
}

void BM_ScriereSiScanare(benchmark::State& State) {
    TMediu& M = Mediu();
    const std::string Tinta = M.Dosar.filePath("Copie.kpv106").toStdString();
    for (auto _ : State) {
        QFile F(QString::fromStdString(Tinta));
        F.open(QIODevice::WriteOnly | QIODevice::Truncate);
        F.write(M.Octeti.data(), static_cast<qint64>(M.Octeti.size()));
        F.close();
        ScaneazaSimplu(Tinta);
    }
}

BENCHMARK(BM_Incarcare)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_DoarTabelele)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_ScanareSimpla)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_SalvareVerificata)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_ScriereSiScanare)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char** argv) {
    QCoreApplication App(argc, argv);
    return kpv::bench::runPairs(argc, argv,
                                {
                                    {"statement_load", "BM_Incarcare/iterations:3", "BM_ScanareSimpla/iterations:3", 3.0},
                                    {"statement_verified_save", "BM_SalvareVerificata/iterations:3",
                                     "BM_ScriereSiScanare/iterations:3", 3.0},
                                });
}
