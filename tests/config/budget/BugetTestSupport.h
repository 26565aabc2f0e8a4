#pragma once
// Shared pieces of the budget configurator's tests: one configurator per test program
// (building it loads the whole classification), units with a "CONFIG_CF" record, and
// reading and writing cells by table, row and column.
#include "config/budget/FormuleBuget.h"
#include "config/budget/TConfiguratorBuget.h"
#include "core/bank/TBancaDeDate.h"
#include "core/bank/TUnitate.h"
#include "../support/ComandaMeniu.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace kpv {

namespace testbuget {

// The configurator every test of the program shares; its per-source sets accumulate.
inline TConfiguratorBuget& Configurator() {
    static TConfiguratorBuget* Unic = new TConfiguratorBuget;
    return *Unic;
}

inline TUnitate& AdaugaUnitate(TBancaDeDate& Banca, const std::string& Cod, const std::string& Denumire,
                               const std::vector<std::string>& Activitati) {
    auto Unitate = std::make_unique<TUnitate>(&Banca);
    Unitate->SetCod(Cod);
    Unitate->Denumire = Denumire;
    if (!Activitati.empty())
        Unitate->Configuratii().GasesteSauCreeaza(NumeConfigurareCF).Valori = Activitati;
    return Banca.Unitati().Adauga(std::move(Unitate));
}

inline ICelulaDate& Celula(const TUnitate& Unitate, const std::string& Tabel, const std::string& Rand,
                           const std::string& Coloana) {
    const TTabelDate* T = Unitate.Tabele().Cauta(Tabel);
    if (!T)
        throw std::runtime_error("fara tabelul " + Tabel);
    const TLinieDate* L = T->Linii().Cauta(Rand);
    const int C = T->IndexColoana(Coloana);
    if (!L || C < 0)
        throw std::runtime_error("fara celula " + Rand + "/" + Coloana + " in " + Tabel);
    return *L->CelulaPtr(C);
}

inline void Scrie(const TUnitate& Unitate, const std::string& Tabel, const std::string& Rand,
                  const std::string& Coloana, std::int64_t Unitati) {
    Celula(Unitate, Tabel, Rand, Coloana).SetValoare(Bani::DinUnitati(Unitati));
}

inline std::int64_t Citeste(const TUnitate& Unitate, const std::string& Tabel, const std::string& Rand,
                            const std::string& Coloana) {
    return Bani::UnitatiIntregi(Celula(Unitate, Tabel, Rand, Coloana).Valoare());
}

// The value of a screen's formula for Unitate, as the table screen would read it.
inline std::int64_t Evalueaza(TBancaDeDate& Banca, TUnitate* Unitate, const std::string& Formula) {
    TUnitate* Anterioara = Banca.UnitateCurenta();
    Banca.SetUnitateCurenta(Unitate);
    const Currency Valoare = Banca.CompileazaExpresie(Formula, "test", true)->Valoare();
    Banca.SetUnitateCurenta(Anterioara);
    return Bani::UnitatiIntregi(Valoare);
}

} // namespace testbuget

} // namespace kpv
