#pragma once
// A unit as the programs make it: configured by both configurators, with budget activities
// in every funding source, and every stored amount of every table filled from a seed. Used
// by the rounding tests and benchmark, so it needs nothing of GoogleTest. The caller links
// kpv_apps_common.
#include "apps/common/Configuratoare.h"
#include "config/budget/FormuleBuget.h"
#include "config/budget/TConfiguratorBuget.h"
#include "config/framework/ListaConfiguratoare.h"
#include "core/bank/TBancaDeDate.h"
#include "core/bank/TLinieDate.h"
#include "core/bank/TTabelDate.h"
#include "core/bank/TUnitate.h"
#include "core/cells/Currency.h"

#include <cstdint>
#include <memory>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

namespace kpv {

namespace unitatecompleta {

// The first PeSursa leaf activities of every funding source, in catalogue order, as
// "<source>/<classification>" codes.
inline std::vector<std::string> ActivitatiPeSursa(int PeSursa) {
    DefinesteConfiguratoarele(&CreeazaConfiguratoarele);
    const TConfiguratorBuget* Buget = nullptr;
    TListaConfiguratoare& Lista = ListaConfiguratoare();
    for (int I = 0; I < Lista.Count(); ++I)
        if (const auto* B = dynamic_cast<const TConfiguratorBuget*>(&Lista.Configurator(I)))
            Buget = B;
    if (!Buget)
        throw std::logic_error("no budget configurator");
    std::vector<std::string> Valori;
    const TListaSurseDeFinantare& Surse = Buget->Clasificari.Surse();
    for (std::size_t S = 0; S < Surse.Count(); ++S) {
        int Alese = 0;
        for (const TClasificatieFunctionala& F : Surse.Sursa(S).Functionale)
            if (F.EsteFrunza() && Alese < PeSursa) {
                Valori.push_back(Surse.Sursa(S).Cod + "/" + F.Cod);
                ++Alese;
            }
    }
    return Valori;
}

// How the amounts are drawn.
struct TValori {
    // Share of amounts left at 0.
    double Zero = 0;
    // Share of the other amounts that are negative.
    double Negative = 0;
    // Four decimals; otherwise whole cents.
    bool PatruZecimale = false;
    // Largest whole part.
    std::int64_t Maxim = 100000;
};

// A fifth of the amounts 0, the rest whole cents, a tenth of them negative.
inline constexpr TValori Usoare{.Zero = 0.2, .Negative = 0.1};
// Every amount non-zero with four decimals, half of them negative.
inline constexpr TValori Grele{.Negative = 0.5, .PatruZecimale = true};

// Adds unit Cod to Banca with PeSursa activities per funding source and lets the
// programs' configurators (installed here) make its tables.
inline TUnitate& AdaugaUnitate(TBancaDeDate& Banca, const std::string& Cod, int PeSursa) {
    CableazaConfiguratoarele();
    auto Noua = std::make_unique<TUnitate>(&Banca);
    Noua->SetCod(Cod);
    Noua->Denumire = "Unitatea " + Cod;
    Noua->Configuratii().GasesteSauCreeaza(NumeConfigurareCF).Valori = ActivitatiPeSursa(PeSursa);
    TUnitate& Unitate = Banca.Unitati().Adauga(std::move(Noua));
    Banca.AplicaConfiguratoarele();
    return Unitate;
}

// Every position of the unit's tables that keeps its stored value, in table, row and
// column order, gets an amount drawn from Samanta.
inline void Umple(TUnitate& Unitate, const TValori& Fel, unsigned Samanta) {
    std::mt19937_64 Generator(Samanta);
    std::uniform_real_distribution<double> Sansa(0, 1);
    std::uniform_int_distribution<std::int64_t> Intregi(0, Fel.Maxim);
    std::uniform_int_distribution<std::int64_t> Zecimale(1, Bani::Scala - 1);
    std::uniform_int_distribution<std::int64_t> Centi(0, 99);
    for (TTabelDate& Tabel : Unitate.Tabele())
        for (TLinieDate& Linie : Tabel.Linii())
            for (int C = 0; C < Linie.NumarSloturi(); ++C) {
                if (!Linie.EsteStocata(C))
                    continue;
                Currency Valoare = 0;
                if (Sansa(Generator) >= Fel.Zero) {
                    const std::int64_t Fractie = Fel.PatruZecimale ? Zecimale(Generator) : Centi(Generator) * 100;
                    Valoare = Bani::DinUnitati(Intregi(Generator)) + Fractie;
                    if (Valoare == 0)
                        Valoare = 100;
                    if (Sansa(Generator) < Fel.Negative)
                        Valoare = -Valoare;
                }
                Linie.SetValoareDirect(C, Valoare);
                Linie.SetInversat(C, false);
            }
}

// Every stored value of the unit, in table, row and column order.
inline std::vector<Currency> ValoriStocate(const TUnitate& Unitate) {
    std::vector<Currency> Valori;
    for (const TTabelDate& Tabel : Unitate.Tabele())
        for (const TLinieDate& Linie : Tabel.Linii())
            for (int C = 0; C < Linie.NumarSloturi(); ++C)
                Valori.push_back(Linie.Valoare(C));
    return Valori;
}

} // namespace unitatecompleta

} // namespace kpv
