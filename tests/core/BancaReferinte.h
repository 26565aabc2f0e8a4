#pragma once
// A bank for the reference and compiler tests:
//   units 0001, 0002, 0003, each with BILANT (columns C1, C2; rows 01, 02, 03), and
//   unit 9001 without BILANT;
//   unit 0001 also holds the classification tables CH/02/5001 (rows 01, 99),
//   CH/02/5002 (row 01), CH/03/5001 (rows 01, 99), all with column C1, and
//   RAND (column C1; rows 1, 10, 11, 100, 2).
// Every stored value is distinct (Valoare gives it), so a sum tells which cells it took.
#include "tests/core/BancaDeTest.h"

#include <map>
#include <string>

namespace kpv {

class BancaReferinte : public ::testing::Test {
protected:
    void SetUp() override {
        for (const char* Cod : {"0001", "0002", "0003"})
            CreeazaTabel(AdaugaUnitate(Banca_, Cod), "BILANT", SablonBilant_, "Bilant");
        AdaugaUnitate(Banca_, "9001");
        TUnitate& U1 = *Banca_.Unitati().Cauta("0001");
        CreeazaTabel(U1, "CH/02/5001", SablonCapitol_);
        CreeazaTabel(U1, "CH/02/5002", SablonCapitolScurt_);
        CreeazaTabel(U1, "CH/03/5001", SablonCapitol_);
        CreeazaTabel(U1, "RAND", SablonRand_);

        std::int64_t Urmatoarea = 1;
        for (TUnitate& U : Banca_.Unitati())
            for (TTabelDate& T : U.Tabele())
                for (TLinieDate& L : T.Linii())
                    for (int C = 0; C < T.NumarColoane(); ++C)
                        L.SetValoareDirect(C, Bani::DinUnitati(Urmatoarea++));
        Banca_.SetModificat(false);
    }

    TLinieDate& Linie(const std::string& Unitate, const std::string& Tabel, const std::string& Linie) {
        return *Banca_.Unitati().Cauta(Unitate)->Tabele().Cauta(Tabel)->Linii().Cauta(Linie);
    }
    int Coloana(const std::string& Unitate, const std::string& Tabel, const std::string& Coloana) {
        return Banca_.Unitati().Cauta(Unitate)->Tabele().Cauta(Tabel)->IndexColoana(Coloana);
    }
    // The stored value at a position.
    TValoareLa Valoare(const std::string& Unitate, const std::string& Tabel, const std::string& Linie,
                       const std::string& Coloana) {
        return {this->Linie(Unitate, Tabel, Linie), this->Coloana(Unitate, Tabel, Coloana)};
    }
    // The cell now at a position.
    TCelulaLa Celula(const std::string& Unitate, const std::string& Tabel, const std::string& Linie,
                     const std::string& Coloana) {
        return {this->Linie(Unitate, Tabel, Linie), this->Coloana(Unitate, Tabel, Coloana)};
    }

    TSablonDeTest SablonBilant_{{{"C1", "Sold"}, {"C2", "Rulaj"}},
                                {{"01", "Active"}, {"02", "Datorii"}, {"03", "Total"}}};
    TSablonDeTest SablonCapitol_{{{"C1", "Suma"}}, {{"01", "Venituri"}, {"99", "Total"}}};
    TSablonDeTest SablonCapitolScurt_{{{"C1", "Suma"}}, {{"01", "Venituri"}}};
    TSablonDeTest SablonRand_{{{"C1", "Suma"}}, {{"1", ""}, {"10", ""}, {"11", ""}, {"100", ""}, {"2", ""}}};
    TBancaDeDate Banca_;
};

} // namespace kpv
