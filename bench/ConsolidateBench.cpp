// "Genereaza" over 200 unit statements (trial balance, balance sheet and the local budget's
// tables, values in every stored cell) against the plainest work it cannot avoid: loading
// the same 200 files, each into an empty bank with the configurators applied.
#include "BenchPairs.h"

#include "centralizer/consolidate/TCentralizare.h"
#include "config/budget/FormuleBuget.h"
#include "apps/common/Configuratoare.h"
#include "config/framework/ListaConfiguratoare.h"
#include "core/bank/TBancaDeDate.h"
#include "core/bank/TUnitate.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

namespace kpv {

namespace {

constexpr int Unitati = 200;

struct TMediu {
    QTemporaryDir Dir;
    std::vector<TFisierDeCentralizat> Fisiere;

    TMediu() {
        kpv::CableazaConfiguratoarele();
        TBancaDeDate Banca;
        auto Noua = std::make_unique<TUnitate>(&Banca);
        Noua->SetCod("0001");
        Noua->CodFiscal = "1";
        Noua->Configuratii().GasesteSauCreeaza(NumeConfigurareCF).Valori = {"02/65.02.03.01"};
        TUnitate& U = Banca.Unitati().Adauga(std::move(Noua));
        Banca.AplicaConfiguratoarele();
        std::int64_t K = 0;
        for (const TTabelDate& T : U.Tabele())
            for (TLinieDate& L : T.Linii())
                for (int C = 0; C < std::min(T.NumarColoane(), L.NumarSloturi()); ++C)
                    if (L.EsteStocata(C) && !L.Celula(C)->EsteReadOnly())
                        L.Celula(C)->SetValoare(++K * 10000 + 17);
        // A unit counts once in a consolidation: each file is a unit of its own fiscal code.
        for (int I = 0; I < Unitati; ++I) {
            U.CodFiscal = std::to_string(I + 1);
            Fisiere.push_back({Dir.filePath(QStringLiteral("u%1.kpv106").arg(I)).toStdString(), U.CodFiscal, "U"});
            Banca.SalveazaInFisier(Fisiere.back().Cale);
        }
    }
};

TMediu& Mediu() {
    static TMediu* Unic = new TMediu;
    return *Unic;
}

void BM_Genereaza(benchmark::State& State) {
    TMediu& M = Mediu();
    const std::string Baza = M.Dir.filePath(QStringLiteral("DateCentralizare")).toStdString();
    for (auto _ : State) {
        auto Centralizare = kpv::ConstruiesteCentralizarea(M.Fisiere);
        benchmark::DoNotOptimize(kpv::SalveazaCentralizarea(*Centralizare, Baza));
    }
}
BENCHMARK(BM_Genereaza)->Unit(benchmark::kSecond);

void BM_IncarcaFisierele(benchmark::State& State) {
    TMediu& M = Mediu();
    for (auto _ : State)
        for (const TFisierDeCentralizat& Fisier : M.Fisiere) {
            TBancaDeDate Banca;
            Banca.IncarcaDinFisier(Fisier.Cale);
            Banca.AplicaConfiguratoarele();
            benchmark::DoNotOptimize(Banca.Unitati().Count());
        }
}
BENCHMARK(BM_IncarcaFisierele)->Unit(benchmark::kSecond);

} // namespace

} // namespace kpv

int main(int Argc, char** Argv) {
    QCoreApplication App(Argc, Argv);
    const int Rezultat =
        kpv::runPairs(Argc, Argv, {{"consolidate_200", "BM_Genereaza", "BM_IncarcaFisierele", 1.3, 1.0}});
    // The never-freed environment would otherwise leave its 200 files behind.
    kpv::Mediu().Dir.remove();
    return Rezultat;
}
