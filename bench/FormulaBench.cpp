// Reading a compiled flat sum of 10,000 position references, written as one chain, against
// a plain loop adding the same 10,000 stored values where they are kept (the rows' slots,
// which the sum must read afresh each time), each addition checked for overflow as the
// sum's must be.
#include "BenchPairs.h"

#include "core/bank/TBancaDeDate.h"
#include "core/bank/TLinieDate.h"
#include "core/bank/TSumaDeCelule.h"
#include "core/bank/TTabelDate.h"
#include "core/bank/TUnitate.h"
#include "core/cells/Currency.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace kpv {

namespace {

constexpr int NumarTermeni = 10000;
// The compile benchmark refers to the first 1,000 rows of the same table, R0 to R999, so these
// must not outnumber NumarTermeni.
constexpr int TermeniPeLant = 1000;

std::string CodLinie(int I) { return "R" + std::to_string(I); }

// Owns the bank, the compiled sum and the addresses of the slots it reads. Valori points into rows
// that belong to Banca, so the rows must stay in place while the benchmarks run.
class TBancaMare {
public:
    TBancaMare() {
        auto Unitate = std::make_unique<TUnitate>(&Banca);
        Unitate->SetCod("0001");
        TUnitate& U = Banca.Unitati().Adauga(std::move(Unitate));
        auto Tabel = std::make_unique<TTabelDate>(&U, "MARE", nullptr, "Mare");
        Tabel->AdaugaColoana("C1");
        for (int I = 0; I < NumarTermeni; ++I) {
            auto Linie = TLinieDate::Creeaza(Tabel.get(), CodLinie(I), "", 1);
            // Row 0 holds 12345 and row 9,999 holds 22344, so both benchmarks should reach
            // 173,445,000.
            Linie->SetValoareDirect(0, 12345 + I);
            Valori.push_back(Linie->AdresaValoare(0));
            Tabel->Linii().Adauga(std::move(Linie));
        }
        U.Tabele().Adauga(std::move(Tabel));

        std::string Formula;
        // The first term has no sign: {R0/c1@mare@0001}, then +{R1/c1@mare@0001} and so on.
        for (int I = 0; I < NumarTermeni; ++I)
            Formula += (I ? "+{" : "{") + CodLinie(I) + "/c1@mare@0001}";
        Suma = Banca.CompileazaExpresie(Formula, "Suma mare", false);
        // The cast gives null for any other kind of cell. Stopping here keeps the benchmark from
        // timing a nested or shorter formula under the flat sum's name.
        const auto S = std::dynamic_pointer_cast<TSumaDeCelule>(Suma);
        if (!S || S->Numar() != NumarTermeni)
            throw std::logic_error("the formula did not compile into one flat sum");
    }

    TBancaDeDate Banca;
    PCelulaDate Suma;
    std::vector<const Currency*> Valori;
};

// Built on the first call and shared. Each benchmark takes its reference before its timed loop, so
// the building is not counted.
TBancaMare& Banca() {
    static TBancaMare B;
    return B;
}

void BM_SumaCompilata(benchmark::State& State) {
    const PCelulaDate& Suma = Banca().Suma;
    for (auto _ : State)
        benchmark::DoNotOptimize(Suma->Valoare());
}
BENCHMARK(BM_SumaCompilata);

void BM_BuclaSimpla(benchmark::State& State) {
    const std::vector<const Currency*>& Valori = Banca().Valori;
    for (auto _ : State) {
        Currency Total = 0;
        for (const Currency* V : Valori)
            Total = Bani::Aduna(Total, *V);
        // Marks the total as used, so that the compiler cannot drop the loop.
        benchmark::DoNotOptimize(Total);
    }
}
BENCHMARK(BM_BuclaSimpla);

// The text is put together once, outside the timing; each iteration compiles it and lets go of the
// returned cell.
void BM_Compilare(benchmark::State& State) {
    TBancaMare& B = Banca();
    std::string Formula;
    for (int I = 0; I < TermeniPeLant; ++I)
        Formula += (I ? "+{" : "{") + CodLinie(I) + "/c1@mare@0001}";
    for (auto _ : State)
        benchmark::DoNotOptimize(B.Banca.CompileazaExpresie(Formula, "Suma", false));
}
BENCHMARK(BM_Compilare);

} // namespace

} // namespace kpv

int main(int Argc, char** Argv) {
    return kpv::runPairs(Argc, Argv, {{"formula_flat_sum_10000", "BM_SumaCompilata", "BM_BuclaSimpla", 3.0}});
}
