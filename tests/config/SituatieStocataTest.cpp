// A statement kept as the program wrote it (tests/data/statement/situatie.kpv106): three
// units of the balance and budget configurators, Romanian letters in their texts, negative
// amounts and cents in every kind of table. The program must read it and write it back byte
// for byte, so that a change to the file format, to its reader or writer, or to the tables
// the configurators give an old statement shows here.
//
// The file holds no date or time: the same bank always writes the same bytes. It is made by
// SituatiaGenerata below; KPV_REGENEREAZA_GOLDEN=1 rewrites it from there (tests/support/
// Golden.h), only on purpose:
//   KPV_REGENEREAZA_GOLDEN=1 ctest --test-dir build -R SituatieStocata.TheGeneratorStillMakesTheStoredFile
#include "budget/BugetTestSupport.h"

#include "tests/support/ConfiguratoareProgram.h"
#include "core/bank/SursaConfiguratoare.h"
#include "support/Golden.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace kpv {

using namespace testbuget;

namespace {

const std::string FisierStocat = KPV_TEST_DATA_DIR "/statement/situatie.kpv106";

struct TDateUnitate {
    const char* Cod;
    const char* Denumire;
    const char* CodFiscal;
    const char* CodCAEN;
    const char* Director;
    const char* SefFinanciar;
    const char* Antet1;
    const char* Antet2;
    const char* Antet3;
    std::vector<std::string> Activitati; // the budget's funding source / classification
    int Pas;                             // every Pas-th stored value is filled
};

const std::vector<TDateUnitate>& UnitatiGenerate() {
    static const std::vector<TDateUnitate> Unitati{
        {"0001",
         "Şcoala Gimnazială nr. 5 „Mihai Eminescu” Târgu Mureş",
         "4322751",
         "8520",
         "Ştefan Ţurcanu",
         "Ioana Bălăşescu",
         "Primăria Municipiului Târgu Mureş",
         "Str. Învăţătorilor nr. 12",
         "Judeţul Mureş",
         {"02/65.02.03.01", "10/65.10.03.01"},
         7},
        {"0002",
         "Spitalul Orăşenesc Sfântu Gheorghe",
         "2683406",
         "8610",
         "Dr. Ană Ţâru",
         "Mircea Şerban",
         "Consiliul Judeţean Covasna",
         "",
         "Sfântu Gheorghe",
         {"02/66.02.06.01", "11/66.11.06.01"},
         11},
        {"0003",
         "Direcţia de Asistenţă Socială",
         "15733560",
         "8899",
         "Maria Popescu",
         "Îngrijitor Ionuţ",
         "Primăria Oraşului Brăila",
         "Serviciul financiar-contabil",
         "",
         {},
         13},
    };
    return Unitati;
}

// The same amounts on every run: a linear congruential sequence, a third of them negative,
// all with cents, a few with ten-thousandths.
class TSumeRepetabile {
public:
    explicit TSumeRepetabile(std::uint64_t Samanta) : Stare_(Samanta) {}

    Currency Urmatoarea() {
        Stare_ = Stare_ * 6364136223846793005ULL + 1442695040888963407ULL;
        const std::uint64_t Biti = Stare_ >> 33;
        Currency Suma = static_cast<Currency>(Biti % 250000000) * 100; // up to 2.500.000,00
        if (Biti % 17 == 0)
            Suma += static_cast<Currency>(Biti % 97); // ten-thousandths
        return Biti % 3 == 0 ? -Suma : Suma;
    }

private:
    std::uint64_t Stare_;
};

// The generator of the stored file: the units above with their tables, every Pas-th stored
// value of each filled.
void SituatiaGenerata(TBancaDeDate& Banca) {
    for (const TDateUnitate& Date : UnitatiGenerate()) {
        TUnitate& U = testbuget::AdaugaUnitate(Banca, Date.Cod, std::string(Date.Denumire), Date.Activitati);
        U.CodFiscal = Date.CodFiscal;
        U.CodCAEN = Date.CodCAEN;
        U.Director = Date.Director;
        U.SefFinanciar = Date.SefFinanciar;
        U.Antet1 = Date.Antet1;
        U.Antet2 = Date.Antet2;
        U.Antet3 = Date.Antet3;
        U.Configuratii().GasesteSauCreeaza("Observaţii").Valori = {"Situaţie încheiată la 31.03.2006", "ă,î:ş"};
    }
    Banca.AplicaConfiguratoarele();
    for (std::size_t I = 0; I < UnitatiGenerate().size(); ++I) {
        const TDateUnitate& Date = UnitatiGenerate()[I];
        TSumeRepetabile Sume(I + 1);
        int Numar = 0;
        for (TTabelDate& Tabel : Banca.Unitati().Unitate(static_cast<int>(I)).Tabele())
            for (TLinieDate& Linie : Tabel.Linii())
                for (int C = 0; C < Tabel.NumarColoane(); ++C)
                    if (Linie.EsteStocata(C) && ++Numar % Date.Pas == 0)
                        Linie.CelulaPtr(C)->SetValoare(Sume.Urmatoarea());
    }
}

std::string Salveaza(TBancaDeDate& Banca, const QTemporaryDir& Dosar) {
    const std::string Cale = Dosar.filePath(QStringLiteral("situatie.kpv106")).toStdString();
    Banca.SalveazaInFisier(Cale);
    return golden::CitesteFisier(Cale);
}

class SituatieStocata : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(Dosar_.isValid());
        InstaleazaConfiguratoareleProgramelor();
    }
    void TearDown() override { SeteazaSursaConfiguratoare({}); }

    QTemporaryDir Dosar_;
};

TEST_F(SituatieStocata, TheGeneratorStillMakesTheStoredFile) {
    TBancaDeDate Banca;
    SituatiaGenerata(Banca);
    golden::ComparaOcteti(FisierStocat, Salveaza(Banca, Dosar_));
}

// The file stands for a real statement: the units with their texts, the tables of both
// configurators, negative amounts and cents.
TEST_F(SituatieStocata, HoldsUnitsOfBothConfiguratorsWithRomanianTextsAndCents) {
    TBancaDeDate Banca;
    Banca.IncarcaDinFisier(FisierStocat);
    ASSERT_EQ(Banca.Unitati().Count(), static_cast<int>(UnitatiGenerate().size()));
    int Negative = 0, CuBani = 0;
    for (std::size_t I = 0; I < UnitatiGenerate().size(); ++I) {
        const TDateUnitate& Date = UnitatiGenerate()[I];
        const TUnitate& U = Banca.Unitati().Unitate(static_cast<int>(I));
        SCOPED_TRACE(Date.Cod);
        EXPECT_EQ(U.Cod(), Date.Cod);
        EXPECT_EQ(U.Denumire, Date.Denumire);
        EXPECT_EQ(U.Director, Date.Director);
        EXPECT_EQ(U.Antet1, Date.Antet1);
        EXPECT_NE(U.Tabele().Cauta("BALANTA"), nullptr);
        EXPECT_NE(U.Tabele().Cauta("BILANT"), nullptr);
        int Buget = 0;
        for (const TTabelDate& Tabel : U.Tabele()) {
            Buget += Tabel.Id().starts_with("CH/") ? 1 : 0;
            for (const TLinieDate& Linie : Tabel.Linii())
                for (int C = 0; C < Tabel.NumarColoane(); ++C) {
                    Negative += Linie.Valoare(C) < 0 ? 1 : 0;
                    CuBani += Linie.Valoare(C) % Bani::Scala != 0 ? 1 : 0;
                }
        }
        EXPECT_EQ(Buget, static_cast<int>(Date.Activitati.size())) << "one expense table per budget activity";
    }
    EXPECT_GT(Negative, 100);
    EXPECT_GT(CuBani, 100);
    // The first unit's name as the file keeps a non-ASCII text: tag 0x14, its length in
    // four bytes, its UTF-8 bytes.
    const std::string Nume = UnitatiGenerate()[0].Denumire;
    std::string Codat = "\x14";
    for (int K = 0; K < 4; ++K)
        Codat += static_cast<char>((Nume.size() >> (8 * K)) & 0xFF);
    EXPECT_NE(golden::CitesteFisier(FisierStocat).find(Codat + Nume), std::string::npos);
}

// What a user's statement goes through: opened, then saved again, unchanged.
TEST_F(SituatieStocata, LoadingAndSavingWritesTheSameBytes) {
    const std::string Stocat = golden::CitesteFisier(FisierStocat);
    ASSERT_GE(Stocat.size(), 100u * 1024) << "the stored statement is too small to stand for a real one";
    TBancaDeDate Banca;
    Banca.IncarcaDinFisier(FisierStocat);
    EXPECT_FALSE(Banca.Modificat());
    const std::string Salvat = Salveaza(Banca, Dosar_);
    const std::string Diferenta = golden::DiferentaOcteti(Stocat, Salvat);
    if (Diferenta.empty())
        return;
    const std::string Scris = KPV_TEST_OUTPUT_DIR "/statement/situatie-salvata.kpv106";
    QDir().mkpath(QStringLiteral(KPV_TEST_OUTPUT_DIR "/statement"));
    golden::ScrieFisier(Scris, Salvat);
    ADD_FAILURE() << "the program no longer writes back the statement it read (" << Diferenta << "); it wrote "
                  << Scris;
}

} // namespace

} // namespace kpv
