#pragma once
// A data bank whose units carry the balance configurator's tables, with short ways to
// type a stored value and read any cell or formula in whole units.
#include "config/balance/TConfiguratorBalanta.h"
#include "core/bank/TBancaDeDate.h"
#include "core/bank/TUnitate.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

namespace kpv {

// Building the configurator is the expensive part: one per test program, never rebuilt.
// It outlives every bank of the tests, whose tables point into its templates.
inline TConfiguratorBalanta& ConfiguratorDeTest() {
    static TConfiguratorBalanta Configurator;
    return Configurator;
}

class BalantaDeTest : public ::testing::Test {
protected:
    TUnitate& AdaugaUnitate(const std::string& Cod, const std::string& Denumire, bool Configureaza = true) {
        auto Noua = std::make_unique<TUnitate>(&Banca_);
        Noua->SetCod(Cod);
        Noua->Denumire = Denumire;
        TUnitate& Unitate = Banca_.Unitati().Adauga(std::move(Noua));
        if (Configureaza)
            ConfiguratorDeTest().ConfigureazaUnitate(Banca_, Unitate);
        return Unitate;
    }

    static TLinieDate& Rand(TUnitate& Unitate, const std::string& Tabel, const std::string& Cod) {
        TTabelDate* T = Unitate.Tabele().Cauta(Tabel);
        if (!T)
            throw std::runtime_error("lipseste tabelul " + Tabel);
        TLinieDate* L = T->Linii().Cauta(Cod);
        if (!L)
            throw std::runtime_error("lipseste randul " + Cod + " din " + Tabel);
        return *L;
    }

    static ICelulaDate& Celula(TUnitate& Unitate, const std::string& Tabel, const std::string& Cod,
                               const std::string& Coloana) {
        TLinieDate& L = Rand(Unitate, Tabel, Cod);
        const int C = L.Tabel()->IndexColoana(Coloana);
        if (C < 0)
            throw std::runtime_error("lipseste coloana " + Coloana + " din " + Tabel);
        return *L.CelulaPtr(C);
    }

    // Types a whole amount into a stored cell.
    static void Scrie(TUnitate& Unitate, const std::string& Tabel, const std::string& Cod, const std::string& Coloana,
                      std::int64_t Suma) {
        Celula(Unitate, Tabel, Cod, Coloana).SetValoare(Bani::DinUnitati(Suma));
    }

    static double Citeste(TUnitate& Unitate, const std::string& Tabel, const std::string& Cod,
                          const std::string& Coloana) {
        return static_cast<double>(Celula(Unitate, Tabel, Cod, Coloana).Valoare()) / Bani::Scala;
    }

    // The value of a formula as a screen shows it, against the bank's current unit.
    double Evalueaza(const std::string& Formula) {
        const PCelulaDate C = Banca_.CompileazaExpresie(Formula, "test", false);
        return C ? static_cast<double>(C->Valoare()) / Bani::Scala : 0.0;
    }

    TConfiguratorBalanta& Configurator_ = ConfiguratorDeTest();
    TBancaDeDate Banca_;
};

} // namespace kpv
