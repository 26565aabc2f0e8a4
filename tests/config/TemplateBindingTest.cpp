// The tables the configurators make by binding their templates' parsed formulas hold the
// cells that compiling each completed formula text gives: for units configured by both
// configurators, every position's cell, printed down to the positions it reads, its value
// and its explanation are those of tables made the text way.
#include "config/budget/FormuleBuget.h"
#include "config/budget/TConfiguratorBuget.h"
#include "tests/support/ConfiguratoareProgram.h"
#include "core/bank/SursaConfiguratoare.h"
#include "core/bank/TBancaDeDate.h"
#include "core/bank/TUnitate.h"
#include "tests/support/TabelPrinText.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace tabel_prin_text;

namespace {

// Two leaf activities of every funding source: every template of both configurators, and
// two expense tables per source.
std::vector<std::string> ActivitatiDinToateSursele() {
    const TConfiguratorBuget* Buget = nullptr;
    for (int I = 0; I < kpv::test::ConfiguratoareleProgramelor().Count(); ++I)
        if (const auto* B = dynamic_cast<const TConfiguratorBuget*>(&kpv::test::ConfiguratoareleProgramelor().Configurator(I)))
            Buget = B;
    std::vector<std::string> Valori;
    const TListaSurseDeFinantare& Surse = Buget->Clasificari.Surse();
    for (std::size_t S = 0; S < Surse.Count(); ++S) {
        int Alese = 0;
        for (const TClasificatieFunctionala& F : Surse.Sursa(S).Functionale)
            if (F.EsteFrunza() && Alese < 2) {
                Valori.push_back(Surse.Sursa(S).Cod + "/" + F.Cod);
                ++Alese;
            }
    }
    return Valori;
}

TUnitate& AdaugaUnitate(TBancaDeDate& Banca, const std::string& Cod, const std::vector<std::string>& Activitati) {
    auto Unitate = std::make_unique<TUnitate>(&Banca);
    Unitate->SetCod(Cod);
    Unitate->Denumire = "Unitatea " + Cod;
    Unitate->Configuratii().GasesteSauCreeaza(NumeConfigurareCF).Valori = Activitati;
    return Banca.Unitati().Adauga(std::move(Unitate));
}

std::string Unite(const std::vector<std::string>& Diferente) {
    std::string Text;
    for (const std::string& D : Diferente)
        Text += D + "\n";
    return Text;
}

class LegareSablon : public ::testing::Test {
protected:
    void SetUp() override { kpv::test::InstaleazaConfiguratoareleProgramelor(); }
    void TearDown() override { SeteazaSursaConfiguratoare({}); }
};

TEST_F(LegareSablon, UnitsOfBothConfiguratorsHoldTheCellsOfTheCompiledTexts) {
    const std::vector<std::string> Activitati = ActivitatiDinToateSursele();
    ASSERT_EQ(Activitati.size(), 16u);
    TBancaDeDate Legata, PrinText;
    // The second unit binds the forms parsed for the first one.
    for (const char* Cod : {"0001", "0002"}) {
        AdaugaUnitate(Legata, Cod, Activitati);
        AdaugaUnitate(PrinText, Cod, Activitati);
    }
    Legata.AplicaConfiguratoarele();
    for (int U = 0; U < 2; ++U) {
        TUnitate& A = Legata.Unitati().Unitate(U);
        TUnitate& B = PrinText.Unitati().Unitate(U);
        ASSERT_EQ(A.Tabele().Count(), 7 + 16 + 8 * 4 + 2);
        CopiazaTabelelePrinText(A, B);
        PuneAceleasiValori(A, B);
    }
    // Every value as a save reads it, before any cell is asked for; then cell by cell.
    const std::string Scris = ScrisSauEroare(Legata);
    EXPECT_EQ(Scris.rfind("eroare", 0), std::string::npos) << Scris;
    EXPECT_TRUE(Scris == ScrisSauEroare(PrinText));
    for (int U = 0; U < 2; ++U)
        EXPECT_EQ(Unite(Diferente(Legata.Unitati().Unitate(U), PrinText.Unitati().Unitate(U))), "") << U;
}

// Configuring the same units again, in another bank, binds the same parsed forms: nothing
// of one bank's tables stays in them.
TEST_F(LegareSablon, ASecondBankGetsCellsOfItsOwn) {
    const std::vector<std::string> Activitati = {"02/65.02.03.01"};
    auto Prima = std::make_unique<TBancaDeDate>();
    AdaugaUnitate(*Prima, "0001", Activitati);
    Prima->AplicaConfiguratoarele();
    Prima.reset();
    TBancaDeDate Legata, PrinText;
    AdaugaUnitate(Legata, "0001", Activitati);
    AdaugaUnitate(PrinText, "0001", Activitati);
    Legata.AplicaConfiguratoarele();
    CopiazaTabelelePrinText(Legata.Unitati().Unitate(0), PrinText.Unitati().Unitate(0));
    PuneAceleasiValori(Legata.Unitati().Unitate(0), PrinText.Unitati().Unitate(0));
    EXPECT_TRUE(ScrisSauEroare(Legata) == ScrisSauEroare(PrinText));
    EXPECT_EQ(Unite(Diferente(Legata.Unitati().Unitate(0), PrinText.Unitati().Unitate(0))), "");
}

} // namespace
