// The rounding that keeps correlations on a full unit of the heavier kind: configured by
// both configurators with five activities in every funding source (81 tables, about 61,000
// stored amounts), every amount non-zero with four decimals and half of them negative.
//   rounding_full_unit_vs_check_pass   one rounding run / one pass of the 138 checks over
//                                      the same unit: every side's formula compiled and
//                                      read once, the least a run that keeps the checks
//                                      must do
#include "BenchPairs.h"

#include "config/support/UnitateCompleta.h"
#include "core/checks/TValideazaFormule.h"
#include "core/rounding/RotunjireCorelatii.h"

#include <QCoreApplication>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>

namespace kpv {

namespace {

constexpr int ActivitatiPeSursa = 5;

struct TUnitateGrea {
    explicit TUnitateGrea(unsigned Samanta)
        : Unitate(unitatecompleta::AdaugaUnitate(Banca, "0001", ActivitatiPeSursa)) {
        unitatecompleta::Umple(Unitate, unitatecompleta::Grele, Samanta);
        Banca.SetUnitateCurenta(&Unitate);
    }
    TBancaDeDate Banca;
    TUnitate& Unitate;
};

void BM_RotunjireUnitateCompleta(benchmark::State& State) {
    unsigned Samanta = 0;
    for (auto _ : State) {
        State.PauseTiming();
        auto Unitate = std::make_unique<TUnitateGrea>(++Samanta);
        State.ResumeTiming();
        benchmark::DoNotOptimize(RotunjesteCuCorelatii(Unitate->Banca));
        State.PauseTiming();
        Unitate.reset();
        State.ResumeTiming();
    }
}
BENCHMARK(BM_RotunjireUnitateCompleta)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_TrecereVerificari(benchmark::State& State) {
    TUnitateGrea Unitate(1);
    TValideazaFormule Validare(&Unitate.Banca);
    for (auto _ : State)
        Validare.VerificaToate();
}
BENCHMARK(BM_TrecereVerificari)->Unit(benchmark::kMillisecond);

} // namespace

} // namespace kpv

int main(int Argc, char** Argv) {
    QCoreApplication App(Argc, Argv);
    return kpv::runPairs(Argc, Argv,
                         {{"rounding_full_unit_vs_check_pass", "BM_RotunjireUnitateCompleta/iterations:5",
                           "BM_TrecereVerificari", 50.0, 1e3}});
}
