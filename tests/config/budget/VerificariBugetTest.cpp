// The catalogue's budget checks (expenses of the patrimonial results against the
// execution accounts, per budget, and the local budget against its revenue-and-expense
// situation) on units configured by the budget configurator.
#include "BugetTestSupport.h"

#include "core/checks/TValideazaFormule.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <set>
#include <string>

namespace kpv {

using namespace testbuget;
using ::testing::IsEmpty;
using ::testing::UnorderedElementsAreArray;

namespace {

// Checks that read only budget tables (those against the balance sheet are the balance
// side's).
bool EsteVerificareBuget(const kpv::TFormulaDeValidat& F) {
    if ((F.Stanga + F.Dreapta).find("@BILANT@") != std::string::npos)
        return false;
    for (const std::string* Text : {&F.Stanga, &F.Dreapta})
        if (Text->find("@CH/") != std::string::npos || Text->find("@CRP/") != std::string::npos ||
            Text->find("@SVC/") != std::string::npos)
            return true;
    return false;
}

} // namespace

// A school on the local budget (two activities) and on own revenues, with consistent
// amounts: per source the effective expenses equal the patrimonial result's expenses,
// and the local budget's expenses and payments equal its situation's class 6 and 7702.
class VerificariBuget : public ::testing::Test {
protected:
    void SetUp() override { Construieste(); }

    void Construieste() {
        Banca_ = std::make_unique<TBancaDeDate>();
        U_ = &AdaugaUnitate(*Banca_, "0001", "Scoala", {"02/65.02.03.01", "02/54.02.05", "10/65.10.03.01"});
        Configurator().ConfigureazaUnitate(*Banca_, *U_);
        Scrie(*U_, "CH/02/65020301", "100101", "CE", 600);
        Scrie(*U_, "CH/02/540205", "200101", "CE", 400);
        Scrie(*U_, "CH/02/65020301", "100101", "PE", 550);
        Scrie(*U_, "CH/02/540205", "200101", "PE", 300);
        Scrie(*U_, "CRP/02", "08", "AC", 700);
        Scrie(*U_, "CRP/02", "18", "AC", 200);
        Scrie(*U_, "CRP/02", "26", "AC", 100);
        Scrie(*U_, "SVC/02", "641", "S", 1000);
        Scrie(*U_, "SVC/02", "7702", "S", 850);
        Scrie(*U_, "CH/10/65100301", "200101", "CE", 90);
        Scrie(*U_, "CRP/10", "10", "AC", 90);
        Banca_->SetUnitateCurenta(U_);
    }

    // The ok messages of the budget checks that fail.
    std::set<std::string> Incalcate() {
        kpv::TValideazaFormule Validare(Banca_.get());
        std::set<std::string> Mesaje;
        int Verificari = 0;
        for (int I = 0; I < Validare.NumarFormule(); ++I) {
            if (!EsteVerificareBuget(Validare.Formule().Item(I)))
                continue;
            ++Verificari;
            Validare.VerificaFormula(I);
            if (Validare.Rezultat(I).Stare != kpv::TStareCorelatie::Respectata)
                Mesaje.insert(Validare.Formule().Item(I).MesajOk);
        }
        EXPECT_EQ(Verificari, 18); // two checks per budget and two of the local budget
        return Mesaje;
    }

    std::unique_ptr<TBancaDeDate> Banca_;
    TUnitate* U_ = nullptr;
};

TEST_F(VerificariBuget, ConsistentDataPassesEveryCheck) { EXPECT_THAT(Incalcate(), IsEmpty()); }

TEST_F(VerificariBuget, InconsistentDataFailsItsChecks) {
    const std::string Cheltuieli02 =
        "Buget local: Total cheltuieli din Contul de rezultat patrimonial = Total cheltuieli Anexa 7";
    const std::string Executie02 = "Buget local: Cheltuieli din cont executie = Suma cheltuieli din rez.patrimonial";
    const std::string Cheltuieli10 =
        "Buget de venituri proprii+subventii: Total cheltuieli din Contul de rezultat "
        "patrimonial = Total cheltuieli Anexa 7";
    const std::string Executie10 =
        "Buget de venituri proprii+subventii: Cheltuieli din cont executie = Suma cheltuieli din rez.patrimonial";
    const std::string Anexa19 = "Buget local: Total cheltuieli din Anexa 7 = Total cheltuieli din Anexa 19 la Ord.556";
    const std::string Plati = "Buget local: Total PLATI din Anexa 7 = Total FINANTARE din Anexa 19 la Ord.556";

    struct TCaz {
        const char* Nume;
        std::function<void(TUnitate&)> Schimbare;
        std::set<std::string> Asteptate;
    };
    const std::vector<TCaz> Cazuri{
        {"cheltuiala efectiva a unei activitati locale",
         [](TUnitate& U_) { Scrie(U_, "CH/02/540205", "200101", "CE", 401); },
         {Cheltuieli02, Executie02, Anexa19}},
        {"plata unei activitati locale", [](TUnitate& U_) { Scrie(U_, "CH/02/65020301", "100101", "PE", 1); }, {Plati}},
        {"cheltuieli financiare locale",
         [](TUnitate& U_) { Scrie(U_, "CRP/02", "18", "AC", 0); },
         {Cheltuieli02, Executie02}},
        {"clasa 6 a situatiei", [](TUnitate& U_) { Scrie(U_, "SVC/02", "601", "S", 5); }, {Anexa19}},
        {"finantarea din situatie", [](TUnitate& U_) { Scrie(U_, "SVC/02", "7702", "S", 5); }, {Plati}},
        {"cheltuieli din venituri proprii",
         [](TUnitate& U_) { Scrie(U_, "CRP/10", "26", "AC", 1); },
         {Cheltuieli10, Executie10}},
    };
    for (const TCaz& Caz : Cazuri) {
        SCOPED_TRACE(Caz.Nume);
        Construieste();
        Caz.Schimbare(*U_);
        EXPECT_THAT(Incalcate(), UnorderedElementsAreArray(Caz.Asteptate));
    }
}

} // namespace kpv
