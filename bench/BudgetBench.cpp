// The budget configurator on a unit with all eight funding sources and 20 budget
// activities: configuring one unit against creating the same tables straight from the
// same templates, and configuring the 50 units of a large statement (the statement file's
// load calls exactly this for each unit before it reads the values), plus the menu build
// for those 50 units, and loading a saved statement of those 50 units.
#include "BenchPairs.h"
#include "ScanareBruta.h"

#include "config/budget/TConfiguratorBuget.h"
#include "core/bank/SursaConfiguratoare.h"
#include "core/bank/TBancaDeDate.h"
#include "core/bank/TLinieDate.h"
#include "core/bank/TTabelDate.h"
#include "core/bank/TUnitate.h"
#include "core/text/TextFormat.h"

#include <QElapsedTimer>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <unistd.h>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace kpv {

namespace {

constexpr int NumarActivitati = 20;
constexpr int NumarUnitati = 50;

TConfiguratorBuget& Configurator() {
    static TConfiguratorBuget* Unic = new TConfiguratorBuget;
    return *Unic;
}

// 20 leaves spread over the eight sources, in catalogue order.
const std::vector<std::string>& Activitati() {
    static const std::vector<std::string> Lista = [] {
        const TListaSurseDeFinantare& Surse = Configurator().Clasificari.Surse();
        std::vector<std::string> Valori;
        for (std::size_t S = 0; S < Surse.Count(); ++S) {
            const std::size_t Numar = NumarActivitati / Surse.Count() + (S < NumarActivitati % Surse.Count() ? 1 : 0);
            std::size_t Alese = 0;
            for (const TClasificatieFunctionala& F : Surse.Sursa(S).Functionale)
                if (F.EsteFrunza() && Alese < Numar) {
                    Valori.push_back(Surse.Sursa(S).Cod + "/" + F.Cod);
                    ++Alese;
                }
        }
        return Valori;
    }();
    return Lista;
}

std::unique_ptr<TBancaDeDate> BancaCuUnitati(int Numar) {
    auto Banca = std::make_unique<TBancaDeDate>();
    for (int I = 0; I < Numar; ++I) {
        auto Unitate = std::make_unique<TUnitate>(Banca.get());
        Unitate->SetCod(std::to_string(1000 + I));
        Unitate->Denumire = "Unitatea " + std::to_string(I);
        Unitate->Configuratii().GasesteSauCreeaza(NumeConfigurareCF).Valori = Activitati();
        Banca->Unitati().Adauga(std::move(Unitate));
    }
    return Banca;
}

// The per-source sets are built once per process; measure the steady state.
void Pregateste() {
    auto Banca = BancaCuUnitati(1);
    Configurator().ConfigureazaUnitate(*Banca, Banca->Unitati().Unitate(0));
}

void BM_ConfigureazaUnitate(benchmark::State& State) {
    Pregateste();
    for (auto _ : State) {
        State.PauseTiming();
        auto Banca = BancaCuUnitati(1);
        State.ResumeTiming();
        Configurator().ConfigureazaUnitate(*Banca, Banca->Unitati().Unitate(0));
        State.PauseTiming();
        Banca.reset();
        State.ResumeTiming();
    }
}
BENCHMARK(BM_ConfigureazaUnitate)->Unit(benchmark::kMillisecond);

// The same tables, created in the same order from the same templates, with nothing read
// from the unit's record.
void BM_TabeleDirecte(benchmark::State& State) {
    Pregateste();
    TConfiguratorBuget& Conf = Configurator();
    struct TTabel {
        std::string Id;
        const TSablonTabelDate* Sablon;
    };
    std::vector<TTabel> Tabele;
    std::vector<std::string> Surse;
    for (const std::string& Valoare : Activitati()) {
        const TActivitateBuget A = CitesteActivitate(Valoare);
        Tabele.push_back({"CH/" + A.Sursa + "/" + A.Cheie, &Conf.SablonCH});
        if (Surse.empty() || Surse.back() != A.Sursa)
            Surse.push_back(A.Sursa);
    }
    for (const std::string& S : Surse) {
        const TPerSursaDeFinantare& Set = *Conf.PerSurse.Cauta(S);
        Tabele.push_back({"V/" + S, &Set.SablonV});
        Tabele.push_back({"CRP/" + S, &Set.SablonCRP});
        Tabele.push_back({"ICRP/" + S, &Set.SablonICRP});
        Tabele.push_back({"PR/" + S, &Set.SablonPR});
        if (S == "02") {
            Tabele.push_back({"SVC/02", &Set.SablonSVC});
            Tabele.push_back({"INCHIDERE/02", &Set.SablonInchidere});
        }
    }
    for (auto _ : State) {
        State.PauseTiming();
        auto Banca = BancaCuUnitati(1);
        TUnitate& Unitate = Banca->Unitati().Unitate(0);
        State.ResumeTiming();
        for (const TTabel& Tabel : Tabele)
            Unitate.AdaugaTabelDinSablon(Tabel.Id, *Tabel.Sablon, Tabel.Id);
        State.PauseTiming();
        Banca.reset();
        State.ResumeTiming();
    }
}
BENCHMARK(BM_TabeleDirecte)->Unit(benchmark::kMillisecond);

void BM_Configureaza50Unitati(benchmark::State& State) {
    Pregateste();
    // Warm: the heap has held 50 configured units once.
    {
        auto Banca = BancaCuUnitati(NumarUnitati);
        for (TUnitate& Unitate : Banca->Unitati())
            Configurator().ConfigureazaUnitate(*Banca, Unitate);
    }
    for (auto _ : State) {
        State.PauseTiming();
        auto Banca = BancaCuUnitati(NumarUnitati);
        State.ResumeTiming();
        for (TUnitate& Unitate : Banca->Unitati())
            Configurator().ConfigureazaUnitate(*Banca, Unitate);
        State.PauseTiming();
        Banca.reset();
        State.ResumeTiming();
    }
}
BENCHMARK(BM_Configureaza50Unitati)->Unit(benchmark::kMillisecond)->Iterations(3);

// The budget configurator as the load runs it, timing its own work.
class TConfiguratorCronometrat : public IConfiguratorUnitate {
public:
    void ConfigureazaUnitate(TBancaDeDate& Banca, TUnitate& Unitate) override {
        QElapsedTimer Ceas;
        Ceas.start();
        Configurator().ConfigureazaUnitate(Banca, Unitate);
        Secunde += static_cast<double>(Ceas.nsecsElapsed()) / 1e9;
    }
    double Secunde = 0;
};

TConfiguratorCronometrat& ConfiguratorCronometrat() {
    static TConfiguratorCronometrat* Unic = new TConfiguratorCronometrat;
    return *Unic;
}

// The statement file of the 50 configured units, saved once; the load runs the
// configurator on every unit and then places the stored values.
const std::string& Fisier50Unitati() {
    static QTemporaryDir Dir;
    static const std::string Cale = [] {
        SeteazaSursaConfiguratoare([] { return std::vector<IConfiguratorUnitate*>{&ConfiguratorCronometrat()}; });
        const std::string Nume = Dir.filePath("buget50.kpv106").toStdString();
        auto Banca = BancaCuUnitati(NumarUnitati);
        Banca->AplicaConfiguratoarele();
        Banca->SalveazaInFisier(Nume);
        return Nume;
    }();
    return Cale;
}

// Seconds per load spent in the configurator, over the timed loads.
double ConfiguratorInIncarcare = 0;

void BM_Incarca50Unitati(benchmark::State& State) {
    const std::string& Fisier = Fisier50Unitati();
    // Warm: the heap has held the loaded statement once.
    TBancaDeDate().IncarcaDinFisier(Fisier);
    double Configurare = 0;
    for (auto _ : State) {
        ConfiguratorCronometrat().Secunde = 0;
        auto Banca = std::make_unique<TBancaDeDate>();
        Banca->IncarcaDinFisier(Fisier);
        State.PauseTiming();
        Configurare += ConfiguratorCronometrat().Secunde;
        Banca.reset();
        State.ResumeTiming();
    }
    ConfiguratorInIncarcare = Configurare / static_cast<double>(State.iterations());
}
BENCHMARK(BM_Incarca50Unitati)->Unit(benchmark::kMillisecond)->Iterations(3);

// What a load does beyond configuring, the plainest way: the same bytes decoded into
// memory already in use, and a decoded number written, in order, into every stored
// position of the 50 units configured beforehand.
void BM_ScanareSiValori50Unitati(benchmark::State& State) {
    const std::string& Fisier = Fisier50Unitati();
    ScanareFisier Scanare(Fisier);
    auto Banca = BancaCuUnitati(NumarUnitati);
    Banca->AplicaConfiguratoarele();
    for (auto _ : State) {
        const std::vector<std::int64_t>& Numere = Scanare.Rezultat.Numere;
        std::size_t K = Scanare.scaneaza(Fisier);
        for (TUnitate& Unitate : Banca->Unitati())
            for (TTabelDate& Tabel : Unitate.Tabele())
                for (TLinieDate& Linie : Tabel.Linii())
                    for (int C = 0; C < std::min(Tabel.NumarColoane(), Linie.NumarSloturi()); ++C)
                        if (Linie.EsteStocata(C))
                            Linie.SetValoareDirect(C, Numere[++K % Numere.size()]);
    }
}
BENCHMARK(BM_ScanareSiValori50Unitati)->Unit(benchmark::kMillisecond)->Iterations(3);

// Heap bytes per stored value of the statement loaded in a fresh process of this program
// (so that no memory an earlier load left to the allocator hides any), against the 8 bytes
// of the value. The child prints "<bytes> <values>".
int IncarcaInProcesNou(const std::string& Fisier) {
    SeteazaSursaConfiguratoare([] { return std::vector<IConfiguratorUnitate*>{&Configurator()}; });
    Pregateste();
    const double Inainte = heapInUse();
    auto Banca = std::make_unique<TBancaDeDate>();
    Banca->IncarcaDinFisier(Fisier);
    const double Octeti = heapInUse() - Inainte;
    double Valori = 0;
    for (const TUnitate& U : Banca->Unitati())
        for (const TTabelDate& T : U.Tabele())
            Valori += static_cast<double>(T.Linii().Count()) * T.NumarColoane();
    std::printf("%.0f %.0f\n", Octeti, Valori);
    return 0;
}

void OctetiPeValoare() {
    char Program[4096] = {};
    if (readlink("/proc/self/exe", Program, sizeof Program - 1) <= 0)
        throw std::runtime_error("cannot find this program");
    const std::string Comanda = std::string("'") + Program + "' --copil '" + Fisier50Unitati() + "'";
    double Octeti = 0, Valori = 0;
    if (std::FILE* Copil = popen(Comanda.c_str(), "r")) {
        if (std::fscanf(Copil, "%lf %lf", &Octeti, &Valori) != 2)
            Valori = 0;
        pclose(Copil);
    }
    if (Valori <= 0)
        throw std::runtime_error("the loading process gave no measure");
    printLine("budget_statement_bytes_per_value", Octeti / Valori, 8.0, 16.0);
}

void BM_Meniu50Unitati(benchmark::State& State) {
    Pregateste();
    auto Banca = BancaCuUnitati(NumarUnitati);
    int Comenzi = 0;
    const TProcAdaugaComandaMeniu Callback = [&Comenzi](const std::string&, std::int32_t, std::int32_t, std::int32_t,
                                                        const TNotifyEvent&, TUnitate*) { ++Comenzi; };
    for (auto _ : State)
        Configurator().AdaugaComenziMeniu(*Banca, Callback);
    benchmark::DoNotOptimize(Comenzi);
}
BENCHMARK(BM_Meniu50Unitati)->Unit(benchmark::kMillisecond);

void BM_ConstruiesteConfigurator(benchmark::State& State) {
    for (auto _ : State) {
        auto Conf = std::make_unique<TConfiguratorBuget>();
        benchmark::DoNotOptimize(Conf.get());
    }
}
BENCHMARK(BM_ConstruiesteConfigurator)->Unit(benchmark::kMillisecond);

} // namespace

} // namespace kpv

int main(int Argc, char** Argv) {
    if (Argc == 3 && std::string(Argv[1]) == "--copil")
        return kpv::IncarcaInProcesNou(Argv[2]);
    return kpv::runPairs(
        Argc, Argv,
        {
            // One unit configured / the same tables created straight from the same templates.
            {"budget_configure_unit_vs_direct_tables", "BM_ConfigureazaUnitate", "BM_TabeleDirecte", 1.2, 1e3},
            {"budget_configure_unit_ms", "BM_ConfigureazaUnitate", "", 100.0, 1e3},
            // Linear in the units: 50 units (warm) / one unit.
            {"budget_configure_50_units_vs_one", "BM_Configureaza50Unitati/iterations:3", "BM_ConfigureazaUnitate",
             60.0, 1e3},
            {"budget_configure_50_units_ms", "BM_Configureaza50Unitati/iterations:3", "", 8000.0, 1e3},
            // The load (warm) / configuring the same 50 units (warm): the load is the
            // configuration plus reading and placing the values.
            {"budget_load_50_units_vs_configure", "BM_Incarca50Unitati/iterations:3",
             "BM_Configureaza50Unitati/iterations:3", 1.5, 1e3},
            {"budget_menu_50_units_ms", "BM_Meniu50Unitati", "", 100.0, 1e3},
            {"budget_configurator_create_ms", "BM_ConstruiesteConfigurator", "", 50.0, 1e3},
        },
        [](const kpv::Results& Rezultate) {
            // Where a load's time goes, timed within the same loads: the configurator's own
            // work / the whole load, and the rest (reading the records and placing the
            // values) / the bare scan of the same bytes with every stored value placed.
            const auto Incarcare = Rezultate.find("BM_Incarca50Unitati/iterations:3");
            const auto Scanare = Rezultate.find("BM_ScanareSiValori50Unitati/iterations:3");
            if (Incarcare != Rezultate.end() && Scanare != Rezultate.end()) {
                kpv::printLine("budget_load_50_units_configurators_ms", kpv::ConfiguratorInIncarcare * 1e3,
                               Incarcare->second * 1e3, 1.0);
                kpv::printLine("budget_load_50_units_beyond_configurators_ms",
                               (Incarcare->second - kpv::ConfiguratorInIncarcare) * 1e3, Scanare->second * 1e3, 2.0);
            }
            kpv::OctetiPeValoare();
        });
}
