// Building all balance-side tables of one unit (tick list, both cash flows, trial
// balance, balance sheet, both annexes) against compiling, one formula each, as many
// single references as the creation's formulas hold; and building the configurator
// itself, which reads the chart of accounts built once per process.
#include "BenchPairs.h"

#include "config/balance/TConfiguratorBalanta.h"
#include "core/bank/TBancaDeDate.h"
#include "core/bank/TUnitate.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace kpv {

namespace {

TConfiguratorBalanta& Configurator() {
    static TConfiguratorBalanta* Unic = new TConfiguratorBalanta;
    return *Unic;
}

struct TBancaBench {
    TBancaDeDate Banca;
    TUnitate* Unitate;

    TBancaBench() {
        auto Noua = std::make_unique<TUnitate>(&Banca);
        Noua->SetCod("0001");
        Unitate = &Banca.Unitati().Adauga(std::move(Noua));
    }
};

std::size_t NumarReferinte(const std::string& Formula) {
    return static_cast<std::size_t>(std::count(Formula.begin(), Formula.end(), '{'));
}

// The references table creation compiles from one template: a line formula once per
// column, a column formula once per row, a cross reference once.
std::size_t ReferinteCompilate(const TSablonTabelDate& Sablon) {
    std::size_t Total = 0;
    for (const TLinieSablonTabelDate& Linie : Sablon.Linii)
        Total += NumarReferinte(Linie.Formula) * static_cast<std::size_t>(Sablon.Coloane.Count());
    for (const TColoanaSablonTabelDate& Coloana : Sablon.Coloane)
        Total += NumarReferinte(Coloana.Formula) * static_cast<std::size_t>(Sablon.Linii.Count());
    for (const TReferintaIncrucisata& Referinta : Sablon.ReferinteIncrucisate)
        Total += NumarReferinte(Referinta.Formula);
    return Total;
}

void BM_TabeleBalanta(benchmark::State& State) {
    TConfiguratorBalanta& C = Configurator();
    for (auto _ : State) {
        State.PauseTiming();
        auto Banca = std::make_unique<TBancaBench>();
        State.ResumeTiming();
        C.ConfigureazaUnitate(Banca->Banca, *Banca->Unitate);
        State.PauseTiming();
        Banca.reset();
        State.ResumeTiming();
    }
}
BENCHMARK(BM_TabeleBalanta)->Unit(benchmark::kMillisecond);

void BM_ReferinteSimple(benchmark::State& State) {
    TConfiguratorBalanta& C = Configurator();
    const std::size_t Numar = ReferinteCompilate(C.SablonAmRulaj()) + ReferinteCompilate(C.SablonFT()) +
                              ReferinteCompilate(C.SablonFB()) + ReferinteCompilate(C.SablonBalanta()) +
                              ReferinteCompilate(C.SablonBilant()) + ReferinteCompilate(C.SablonSVP()) +
                              ReferinteCompilate(C.SablonDSP());
    State.counters["referinte"] = static_cast<double>(Numar);

    TBancaBench Banca;
    C.ConfigureazaUnitate(Banca.Banca, *Banca.Unitate);
    // Single references to stored cells of the trial balance, spread over its leaves.
    const TSablonDateBalanta& Balanta = C.SablonBalanta();
    static const char* const Coloane[] = {"SID", "SIC", "SFD", "SFC"};
    std::vector<std::string> Texte;
    for (std::size_t I = 0; I < Numar; ++I)
        Texte.push_back("{" + Balanta.Linii.Linie(static_cast<int>(I % Balanta.Linii.Count())).Cod + "/" +
                        Coloane[I % 4] + "@BALANTA@0001}");
    std::vector<PCelulaDate> Celule(Texte.size());
    for (auto _ : State) {
        for (std::size_t I = 0; I < Texte.size(); ++I)
            Celule[I] = Banca.Banca.CompileazaExpresie(Texte[I], "Referinta", false);
        benchmark::DoNotOptimize(Celule.data());
    }
}
BENCHMARK(BM_ReferinteSimple)->Unit(benchmark::kMillisecond);

void BM_CreeazaConfiguratorul(benchmark::State& State) {
    Configurator(); // the chart of accounts is already built, as it is after the first use
    for (auto _ : State) {
        auto Nou = std::make_unique<TConfiguratorBalanta>();
        benchmark::DoNotOptimize(Nou.get());
    }
}
BENCHMARK(BM_CreeazaConfiguratorul)->Unit(benchmark::kMillisecond);

} // namespace

} // namespace kpv

int main(int Argc, char** Argv) {
    return kpv::runPairs(Argc, Argv,
                         {
                             // Table creation parses every formula once and prints and compiles it
                             // per cell, with sums and function calls over the references: about
                             // three times the bare compilation of the references it holds.
                             {"balance_tables_vs_single_refs", "BM_TabeleBalanta", "BM_ReferinteSimple", 3.0},
                             {"balance_tables_ms", "BM_TabeleBalanta", "", 50.0, 1e3},
                             {"balance_configurator_create_ms", "BM_CreeazaConfiguratorul", "", 25.0, 1e3},
                         });
}
