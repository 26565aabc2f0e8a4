/*
 * Builds banks in memory from the top down: AdaugaUnitate puts a unit in a bank, CreeazaTabel
 * fills a table from a TSablonDeTest and puts it in the unit, and BancaMica does both before each
 * test. Both helpers hand ownership to the container and return a reference to the element there,
 * so callers can go on working with it.
 */
#pragma once
// Small banks for the engine tests: a template built from code lists and a table made
// from it the way table creation makes one (columns, then rows with stored cells).
#include "core/bank/ISablonTabelDate.h"
#include "core/bank/TBancaDeDate.h"
#include "core/bank/TLinieDate.h"
#include "core/bank/TTabelDate.h"
#include "core/bank/TUnitate.h"
#include "tests/support/PozitieLinie.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace kpv {

struct TElementSablon {
    std::string Cod;
    std::string Titlu;
};

class TSablonDeTest : public ISablonTabelDate {
public:
    TSablonDeTest(std::vector<TElementSablon> Coloane, std::vector<TElementSablon> Linii)
        : Coloane_(std::move(Coloane)), Linii_(std::move(Linii)) {}

    int NumarColoaneSablon() const override { return static_cast<int>(Coloane_.size()); }
    // at() throws std::out_of_range on a bad index, so a wrong loop bound fails the test instead
    // of reading past the list. The reference returned points into the template's own list.
    const std::string& CodColoanaSablon(int I) const override { return Coloane_.at(I).Cod; }
    const std::string& TitluColoanaSablon(int I) const override { return Coloane_.at(I).Titlu; }
    int NumarLiniiSablon() const override { return static_cast<int>(Linii_.size()); }
    const std::string& CodLinieSablon(int I) const override { return Linii_.at(I).Cod; }
    const std::string& TitluLinieSablon(int I) const override { return Linii_.at(I).Titlu; }

private:
    std::vector<TElementSablon> Coloane_;
    std::vector<TElementSablon> Linii_;
};

// The table receives the template's address, not a copy, so callers keep the template alive as
// long as the table; a temporary must not be passed.
inline TTabelDate& CreeazaTabel(TUnitate& Unitate, const std::string& Id, const TSablonDeTest& Sablon,
                                const std::string& Titlu = std::string()) {
    auto Tabel = std::make_unique<TTabelDate>(&Unitate, Id, &Sablon, Titlu);
    for (int C = 0; C < Sablon.NumarColoaneSablon(); ++C)
        Tabel->AdaugaColoana(Sablon.CodColoanaSablon(C));
    // Each row is created with as many cells as the template has columns: BILANT's rows get two.
    // The raw table pointer given to the rows stays valid after the move below, which transfers
    // the unique_ptr but leaves the table where it is.
    for (int L = 0; L < Sablon.NumarLiniiSablon(); ++L)
        Tabel->Linii().Adauga(TLinieDate::Creeaza(Tabel.get(), Sablon.CodLinieSablon(L), Sablon.TitluLinieSablon(L),
                                                  Sablon.NumarColoaneSablon()));
    return Unitate.Tabele().Adauga(std::move(Tabel));
}

inline TUnitate& AdaugaUnitate(TBancaDeDate& Banca, const std::string& Cod, const std::string& Denumire = "") {
    auto Unitate = std::make_unique<TUnitate>(&Banca);
    Unitate->SetCod(Cod);
    Unitate->Denumire = Denumire;
    return Banca.Unitati().Adauga(std::move(Unitate));
}

// One unit 0001 with table BILANT ("Bilant"; columns C1 "Sold", C2 "Rulaj"; rows 01 to 03).
class BancaMica : public ::testing::Test {
protected:
    void SetUp() override {
        Unitate_ = &AdaugaUnitate(Banca_, "0001", "Scoala");
        Bilant_ = &CreeazaTabel(*Unitate_, "BILANT", SablonBilant_, "Bilant");
        // Building the bank is not a change under test, so each test starts with the modified flag
        // cleared.
        Banca_.SetModificat(false);
    }

    // The search result is dereferenced unchecked: Cod must be one of the template's rows.
    TLinieDate& Linie(const std::string& Cod) { return *Bilant_->Linii().Cauta(Cod); }
    // The cell now at a position of BILANT.
    TCelulaLa Celula(const std::string& Linie, const std::string& Coloana) {
        // this-> is needed because the parameter Linie hides the method of the same name.
        return {this->Linie(Linie), Bilant_->IndexColoana(Coloana)};
    }
    TValoareLa Valoare(const std::string& Linie, const std::string& Coloana) {
        return {this->Linie(Linie), Bilant_->IndexColoana(Coloana)};
    }

    // Declared before Banca_ so that it is destroyed after it, and the tables never outlive their
    // template.
    TSablonDeTest SablonBilant_{{{"C1", "Sold"}, {"C2", "Rulaj"}},
                                {{"01", "Active"}, {"02", "Datorii"}, {"03", "Total"}}};
    TBancaDeDate Banca_;
    // Both point into Banca_, which owns the objects.
    TUnitate* Unitate_ = nullptr;
    TTabelDate* Bilant_ = nullptr;
};

} // namespace kpv
