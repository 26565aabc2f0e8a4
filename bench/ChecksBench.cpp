// The 138 correlation checks on one unit holding every table they read (a trial balance
// of 600 accounts, the balance sheet, both cash-flow situations, the cash annex and eight
// funding sources with five classifications each), against reading the same stored values
// straight from the rows by table id, row code and column code. (The rounding run is
// measured on a unit the configurators make, in RotunjireBench.cpp.)
#include "BenchPairs.h"

#include "core/bank/TBancaDeDate.h"
#include "core/checks/TListaFormuleDeValidat.h"
#include "core/checks/TValideazaFormule.h"
#include "core/rounding/CeluleRotunjibile.h"
#include "tests/core/UnitateCorelatii.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

namespace kpv {

namespace {

constexpr int ConturiBalanta = 600;

int ConturiCitite() {
    return static_cast<int>(corelatii::ConturiTrezorerie().size() + corelatii::ConturiTrezorerieSiBanci().size() +
                            corelatii::ConturiBanci().size() + 1);
}

struct TPozitie {
    std::string Tabel, Linie, Coloana;
};

class TUnitateMare {
public:
    TUnitateMare() : Unitate(Banca, "0001", {.ConturiInPlus = ConturiBalanta - ConturiCitite(), .Clasificari = 5}) {
        Umple(1);
        Banca.SetUnitateCurenta(Unitate.Unitate);

        // Every stored value the checks read, as often as they read it.
        const kpv::TListaFormuleDeValidat Formule;
        for (int I = 0; I < Formule.Count(); ++I)
            for (const std::string* Text : {&Formule.Item(I).Stanga, &Formule.Item(I).Dreapta}) {
                kpv::TListaRotunjibile Celule;
                kpv::ColecteazaRotunjibile(Banca.CompileazaExpresie(*Text, "bench", true), kpv::BugetColectare, Celule);
                for (const auto& Celula : Celule) {
                    const auto Stocata = std::dynamic_pointer_cast<ICelulaDate>(Celula);
                    Pozitii.push_back(Pozitie(Stocata->TextReferinta()));
                }
            }
        if (Pozitii.empty())
            throw std::logic_error("the checks read no stored value");
    }

    // Four-decimal values that keep every check true.
    void Umple(unsigned Samanta) {
        std::mt19937 Generator(Samanta);
        std::uniform_int_distribution<Currency> Valori(0, 5000 * Bani::Scala);
        Unitate.UmpleConsistent([&] { return Valori(Generator); });
    }

    TBancaDeDate Banca;
    corelatii::TUnitateCorelatii Unitate;
    std::vector<TPozitie> Pozitii;

private:
    // "<row>/<column>@<table>@<unit>"
    static TPozitie Pozitie(const std::string& Referinta) {
        const auto Bara = Referinta.find('/');
        const auto Arond = Referinta.find('@');
        const auto Unitate = Referinta.rfind('@');
        return {Referinta.substr(Arond + 1, Unitate - Arond - 1), Referinta.substr(0, Bara),
                Referinta.substr(Bara + 1, Arond - Bara - 1)};
    }
};

TUnitateMare& Mare() {
    static TUnitateMare Unitate;
    return Unitate;
}

void BM_Verificari138(benchmark::State& State) {
    TUnitateMare& Mare = kpv::Mare();
    kpv::TValideazaFormule Validare(&Mare.Banca);
    for (auto _ : State)
        Validare.VerificaToate();
    if (Validare.NumarErori() != 0)
        State.SkipWithError("a check failed on the consistent unit");
    State.counters["valori_citite"] = static_cast<double>(Mare.Pozitii.size());
}
BENCHMARK(BM_Verificari138)->Unit(benchmark::kMillisecond);

void BM_CitireDirecta(benchmark::State& State) {
    TUnitateMare& Mare = kpv::Mare();
    TUnitate& Unitate = *Mare.Unitate.Unitate;
    for (auto _ : State) {
        Currency Total = 0;
        for (const TPozitie& P : Mare.Pozitii) {
            const TTabelDate* Tabel = Unitate.Tabele().Cauta(P.Tabel);
            const TLinieDate* Linie = Tabel->Linii().Cauta(P.Linie);
            Total += Linie->Valoare(Tabel->IndexColoana(P.Coloana));
        }
        benchmark::DoNotOptimize(Total);
    }
}
BENCHMARK(BM_CitireDirecta)->Unit(benchmark::kMillisecond);

} // namespace

} // namespace kpv

int main(int Argc, char** Argv) {
    return kpv::runPairs(Argc, Argv, {{"checks_138_vs_direct_reads", "BM_Verificari138", "BM_CitireDirecta", 50.0}});
}
