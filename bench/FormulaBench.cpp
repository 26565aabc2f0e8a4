// Reading a compiled flat sum of 10,000 position references, written as one chain, against
// a plain loop adding the same 10,000 values.
#include "BenchPairs.h"

#include "core/bank/TBancaDeDate.h"
#include "core/bank/TLinieDate.h"
#include "core/bank/TSumaDeCelule.h"
#include "core/bank/TTabelDate.h"
#include "core/bank/TUnitate.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace kpv {

namespace {

constexpr int NumarTermeni = 10000;
constexpr int TermeniPeLant = 1000;

std::string CodLinie(int I) { return "R" + std::to_string(I); }

class TBancaMare {
public:
    TBancaMare() {
        auto unitate = std::make_unique<TUnitate>(&Banca);
        unitate->SetCod("0001");
        TUnitate& u = Banca.Unitati().Adauga(std::move(unitate));
        auto tabel = std::make_unique<TTabelDate>(&u, "MARE", nullptr, "Mare");
        tabel->AdaugaColoana("C1");
        for (int i = 0; i < NumarTermeni; ++i) {
            auto linie = std::make_unique<TLinieDate>(tabel.get(), CodLinie(i), "", 1);
            linie->SetValoareDirect(0, 12345 + i);
            Valori.push_back(linie->Valoare(0));
            tabel->Linii().Adauga(std::move(linie));
        }
        u.Tabele().Adauga(std::move(tabel));

        std::string formula;
        for (int i = 0; i < NumarTermeni; ++i)
            formula += (i ? "+{" : "{") + CodLinie(i) + "/c1@mare@0001}";
        Suma = Banca.CompileazaExpresie(formula, "Suma mare", false);
        const auto suma = std::dynamic_pointer_cast<TSumaDeCelule>(Suma);
        if (!suma || suma->Numar() != NumarTermeni)
            throw std::logic_error("the formula did not compile into one flat sum");
    }

    TBancaDeDate Banca;
    PCelulaDate Suma;
    std::vector<std::int64_t> Valori;
};

TBancaMare& Banca() {
    static TBancaMare banca;
    return banca;
}

void BM_SumaCompilata(benchmark::State& State) {
    const PCelulaDate& suma = Banca().Suma;
    for (auto _ : State)
        benchmark::DoNotOptimize(suma->Valoare());
}
BENCHMARK(BM_SumaCompilata);

void BM_BuclaSimpla(benchmark::State& State) {
    const std::vector<std::int64_t>& valori = Banca().Valori;
    for (auto _ : State) {
        std::int64_t total = 0;
        for (const std::int64_t v : valori)
            total += v;
        benchmark::DoNotOptimize(total);
    }
}
BENCHMARK(BM_BuclaSimpla);

void BM_Compilare(benchmark::State& State) {
    TBancaMare& banca = Banca();
    std::string formula;
    for (int i = 0; i < TermeniPeLant; ++i)
        formula += (i ? "+{" : "{") + CodLinie(i) + "/c1@mare@0001}";
    for (auto _ : State)
        benchmark::DoNotOptimize(banca.Banca.CompileazaExpresie(formula, "Suma", false));
}
BENCHMARK(BM_Compilare);

} // namespace

} // namespace kpv

int main(int argc, char** argv) {
    return kpv::runPairs(argc, argv,
                                {{"formula_flat_sum_10000", "BM_SumaCompilata", "BM_BuclaSimpla", 3.0}});
}
