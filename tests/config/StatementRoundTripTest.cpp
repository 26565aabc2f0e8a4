// A statement saved and loaded again with the program's own configurators: the tables of
// both sides are rebuilt by the load and the stored values land in them.
#include "budget/BugetTestSupport.h"

#include "tests/support/ConfiguratoareProgram.h"
#include "core/bank/SursaConfiguratoare.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace kpv {

using namespace testbuget;

namespace {

class FisierBanca : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(Dir_.isValid());
        InstaleazaConfiguratoareleProgramelor();
    }
    void TearDown() override { SeteazaSursaConfiguratoare({}); }

    std::string Cale(const char* Nume) const { return Dir_.filePath(Nume).toStdString(); }

    QTemporaryDir Dir_;
};

TEST_F(FisierBanca, ValuesOfBothSidesLandInTheRebuiltTables) {
    const std::string Fisier = Cale("dare.kpv106");
    {
        TBancaDeDate Banca;
        TUnitate& U = AdaugaUnitate(Banca, "0001", "Scoala", {"02/65.02.03.01"});
        Banca.AplicaConfiguratoarele();
        Scrie(U, "BALANTA", "5121", "SFD", 1000);
        Scrie(U, "CH/02/65020301", "100101", "CBI", 5);
        Banca.SalveazaInFisier(Fisier);
    }
    TBancaDeDate Incarcata;
    Incarcata.IncarcaDinFisier(Fisier);
    ASSERT_EQ(Incarcata.Unitati().Count(), 1);
    const TUnitate& U = Incarcata.Unitati().Unitate(0);
    EXPECT_EQ(Citeste(U, "BALANTA", "5121", "SFD"), 1000);
    EXPECT_EQ(Citeste(U, "CH/02/65020301", "100101", "CBI"), 5);
    EXPECT_NE(U.Tabele().Cauta("BILANT"), nullptr);
    EXPECT_FALSE(Incarcata.Modificat());
}

// One budget activity with an unknown source used to make the file impossible to open.
TEST_F(FisierBanca, AnUnknownBudgetActivityDoesNotStopTheLoad) {
    const std::string Fisier = Cale("necunoscut.kpv106");
    const std::vector<std::string> Activitati{"99/65.02.03.01", "fara bara", "02/65.02.03.01"};
    {
        TBancaDeDate Banca;
        TUnitate& U = AdaugaUnitate(Banca, "0001", "Scoala", Activitati);
        Banca.AplicaConfiguratoarele();
        Scrie(U, "CH/02/65020301", "100101", "CBI", 7);
        Banca.SalveazaInFisier(Fisier);
    }
    TBancaDeDate Incarcata;
    ASSERT_NO_THROW(Incarcata.IncarcaDinFisier(Fisier));
    TUnitate& U = Incarcata.Unitati().Unitate(0);
    EXPECT_EQ(Citeste(U, "CH/02/65020301", "100101", "CBI"), 7);
    EXPECT_EQ(U.Configuratii().GasesteSauCreeaza("CONFIG_CF").Valori, Activitati);
}

} // namespace

} // namespace kpv
