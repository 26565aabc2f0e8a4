// Creating a table the size of the trial balance (600 lines x 12 columns, a total line
// over every line by wildcard and a balance column over six columns) against compiling,
// one formula each, as many single references as the creation's formulas hold.
#include "BenchPairs.h"

#include "core/bank/TBancaDeDate.h"
#include "core/bank/TUnitate.h"
#include "core/templates/TSablonTabelDate.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace kpv {

namespace {

constexpr int NumarColoane = 12;
constexpr int NumarLinii = 600;
constexpr int TermeniSold = 6;
// The total line is compiled once per column with one (wildcard) reference, the balance
// column once per line with six.
constexpr int NumarReferinte = NumarColoane + NumarLinii * TermeniSold;

std::string CodColoana(int I) {
    char Cod[8];
    std::snprintf(Cod, sizeof Cod, "C%02d", I);
    return Cod;
}

std::string CodLinie(int I) { return std::to_string(1000 + I); }

const TSablonTabelDate& SablonBalanta() {
    static const TSablonTabelDate* Sablon = [] {
        auto* Nou = new TSablonTabelDate;
        for (int C = 1; C < NumarColoane; ++C)
            Nou->AdaugaColoana(CodColoana(C), "Coloana " + std::to_string(C));
        Nou->AdaugaColoana(CodColoana(NumarColoane), "Sold final", "{C01}+{C03}+{C05}-{C02}-{C04}-{C06}");
        for (int L = 1; L < NumarLinii; ++L)
            Nou->AdaugaLinie(CodLinie(L), "Contul " + CodLinie(L));
        Nou->AdaugaLinie("TOTAL", "Total", "{1*}");
        return Nou;
    }();
    return *Sablon;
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

void BM_CreeazaTabel(benchmark::State& State) {
    const TSablonTabelDate& Sablon = SablonBalanta();
    for (auto _ : State) {
        State.PauseTiming();
        auto Banca = std::make_unique<TBancaBench>();
        State.ResumeTiming();
        Banca->Unitate->AdaugaTabelDinSablon("BALANTA", Sablon, "Balanta");
        State.PauseTiming();
        Banca.reset();
        State.ResumeTiming();
    }
}
BENCHMARK(BM_CreeazaTabel)->Unit(benchmark::kMillisecond);

void BM_ReferinteSimple(benchmark::State& State) {
    TBancaBench Banca;
    Banca.Unitate->AdaugaTabelDinSablon("BALANTA", SablonBalanta(), "Balanta");
    std::vector<std::string> Texte;
    for (int I = 0; I < NumarReferinte; ++I)
        Texte.push_back("{" + CodLinie(1 + I % (NumarLinii - 1)) + "/" + CodColoana(1 + I % NumarColoane) +
                        "@BALANTA@0001}");
    std::vector<PCelulaDate> Celule(Texte.size());
    for (auto _ : State) {
        for (std::size_t I = 0; I < Texte.size(); ++I)
            Celule[I] = Banca.Banca.CompileazaExpresie(Texte[I], "Referinta", false);
        benchmark::DoNotOptimize(Celule.data());
    }
}
BENCHMARK(BM_ReferinteSimple)->Unit(benchmark::kMillisecond);

} // namespace

} // namespace kpv

int main(int Argc, char** Argv) {
    return kpv::runPairs(Argc, Argv,
                         {
                             {"templates_create_vs_single_refs", "BM_CreeazaTabel", "BM_ReferinteSimple", 3.0},
                             {"templates_create_ms", "BM_CreeazaTabel", "", 50.0, 1e3},
                         });
}
