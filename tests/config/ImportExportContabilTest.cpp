// Import of the accounting program's export into the current unit: amounts read exactly,
// the file checked whole before anything changes, references looked up exactly in the
// current unit, and the unit put back when applying fails.
#include "config/import/TImportExportContabil.h"

#include "budget/BugetTestSupport.h"
#include "../ui/MesajeDeTest.h"

#include "tests/support/ConfiguratoareProgram.h"
#include "core/bank/SursaConfiguratoare.h"
#include "core/filesystem/Md5Hash.h"
#include "support/Asteptari.h"

#include <QCoreApplication>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace kpv {

using namespace testbuget;
using ::testing::HasSubstr;

namespace {

TEST(SumaExport, ProgressCaption) {
    EXPECT_EQ(TextProgresImport({3, 3, 2, 2}), "3/3 (din care 2 repere non-zero, 2 efectiv preluate)");
}

// Each fixture test starts from a bank whose single, current unit has no budget activities, so no
// expense table exists until an import configures one.
class ImportExportContabil : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(Dir_.isValid());
        InstaleazaConfiguratoareleProgramelor();
        Unitate_ = &AdaugaUnitate(Banca_, "0001", "Scoala", {});
        Banca_.AplicaConfiguratoarele();
        Banca_.SetUnitateCurenta(Unitate_);
        // Building the unit may mark the bank as changed; with the flag cleared, a later true
        // comes from what the test does.
        Banca_.SetModificat(false);
    }
    // The configurator source outlives the fixture's members, so it is emptied here; otherwise the
    // next test in the process would inherit it.
    void TearDown() override { SeteazaSursaConfiguratoare({}); }

    TProgresImport Importa(const std::string& Text, std::vector<std::string>* Titluri = nullptr) {
        TImportExportContabil Import(SursaCunoscutaDinConfiguratoare());
        return Import.ImportaText(*Unitate_, Text, [&](const TProgresImport& P) {
            if (Titluri)
                Titluri->push_back(TextProgresImport(P));
        });
    }
    // Saves the whole bank, not just the current unit, and returns the file's MD5, so comparing
    // two digests compares the bytes of two statements.
    std::string Salveaza(const char* Nume) {
        const std::string Cale = Dir_.filePath(Nume).toStdString();
        Banca_.SalveazaInFisier(Cale);
        return kpv::MD5OfFile(Cale);
    }
    // The import must refuse Text and leave the statement as it was, byte for byte.
    void ExpectRefuzatFaraSchimbari(const std::string& Text, const std::string& Motiv) {
        const std::string Inainte = Salveaza("inainte.kpv106");
        EXPECT_THROW_MESAJ(Importa(Text), std::exception, HasSubstr(Motiv)) << "acceptat: " << Text;
        EXPECT_EQ(Salveaza("dupa.kpv106"), Inainte);
    }

    QTemporaryDir Dir_;
    TBancaDeDate Banca_;
    TUnitate* Unitate_ = nullptr;
};

TEST_F(ImportExportContabil, ConfigurationThenValuesLandInTheBudgetTables) {
    Scrie(*Unitate_, "BALANTA", "5121", "SFD", 77);
    std::vector<std::string> Titluri;
    const TProgresImport Final = Importa(
        "CFG:CONFIG_CF:02/65.02.03.01\r\n"
        "CFG:CONFIG_CF:02/65.02.03.01\n"
        "CFG:Nota:Valoare:cu:doua puncte\r"
        "CFG:Nota:VALOARE:CU:DOUA PUNCTE\n"
        "100101/CBI@CH/02/65020301@:9,99\n" // before the table exists
        "5121/SFD@balanta@:1.234,56\n"
        "\n"
        "   \n"
        "**PROCESSCFG\n"
        "100101/cbi@ch/02/65020301@:1,5\n"
        "999999/SFD@BALANTA@:3\n" // unknown row
        "1/1@NUEXISTA@:3\n"       // unknown table
        "100101/CBI@CH/02/65020301@:0\n",
        &Titluri);
    EXPECT_EQ(Unitate_->Configuratii().GasesteSauCreeaza("CONFIG_CF").Valori,
              std::vector<std::string>{"02/65.02.03.01"});
    EXPECT_EQ(Unitate_->Configuratii().GasesteSauCreeaza("Nota").Valori,
              std::vector<std::string>{"Valoare:cu:doua puncte"});
    // The zero on the last line wins over the 1,5 before it.
    EXPECT_EQ(Citeste(*Unitate_, "CH/02/65020301", "100101", "CBI"), 0);
    // An amount with a comma is stored in ten-thousandths: 1.234,56 becomes 1234,56 x 10000 =
    // 12345600, in place of the 77.
    EXPECT_EQ(Celula(*Unitate_, "BALANTA", "5121", "SFD").Valoare(), 12345600);
    // Five amounts differ from zero: 9,99, 1.234,56, 1,5 and the two 3s. Of these only 1.234,56
    // and 1,5 find a cell. The closing 0 is written but adds to neither count.
    EXPECT_EQ(Final.NonZero, 5);
    EXPECT_EQ(Final.Preluate, 2);
    // There is one caption per line, blank lines included; a CR LF pair ends one line, and the
    // final line feed does not open a fourteenth.
    ASSERT_EQ(Titluri.size(), 13u);
    EXPECT_EQ(Titluri.front(), "1/13 (din care 0 repere non-zero, 0 efectiv preluate)");
    EXPECT_EQ(Titluri.back(), "13/13 (din care 5 repere non-zero, 2 efectiv preluate)");
    EXPECT_TRUE(Banca_.Modificat());
}

TEST_F(ImportExportContabil, ComputedPositionsArePassedOver) {
    // The balance sheet's AN4 reads a trial-balance account: writing it would change BALANTA.
    const Currency Inainte = Celula(*Unitate_, "BILANT", "AN4", "1").Valoare();
    const TProgresImport Final = Importa("AN4/1@BILANT@:5\nT_ACTIVE/2@BILANT@:7\n");
    // Both amounts count as non-zero, yet a computed position is neither written nor treated as an
    // error.
    EXPECT_EQ(Final.NonZero, 2);
    EXPECT_EQ(Final.Preluate, 0);
    EXPECT_EQ(Celula(*Unitate_, "BILANT", "AN4", "1").Valoare(), Inainte);
}

TEST_F(ImportExportContabil, AnEmptyFileClearsTheUnitAndCountsAsAChange) {
    Scrie(*Unitate_, "BALANTA", "5121", "SFD", 10);
    // Cleared again after the write above, so that the last check sees the import's own mark.
    Banca_.SetModificat(false);
    const TProgresImport Final = Importa("");
    EXPECT_EQ(Citeste(*Unitate_, "BALANTA", "5121", "SFD"), 0);
    EXPECT_EQ(Final.Total, 0);
    EXPECT_TRUE(Banca_.Modificat());
}

TEST_F(ImportExportContabil, RefusalsChangeNothing) {
    Scrie(*Unitate_, "BALANTA", "5121", "SFD", 10);
    // The first line alone would be accepted; the bad second one must keep it from replacing the
    // 10. Six decimals do not fit an amount kept with four.
    ExpectRefuzatFaraSchimbari("5121/SFD@BALANTA@:1\n5121/SFD@BALANTA@:1,234567",
                               "Linia 2 \"5121/SFD@BALANTA@:1,234567\": suma invalida");
    // An amount without a comma is multiplied by 100. 92233720368547758 x 100 still fits a signed
    // 64-bit value, while this one would give 9223372036854775900, above the limit of
    // 9223372036854775807.
    ExpectRefuzatFaraSchimbari("5121/SFD@BALANTA@:92233720368547759",
                               "Linia 1 \"5121/SFD@BALANTA@:92233720368547759\": suma invalida "
                               "(depaseste valoarea maxima)");
    ExpectRefuzatFaraSchimbari("CFG:CONFIG_CF:99/65.02.03.01\n", "sursa de finantare necunoscuta \"99\"");
    ExpectRefuzatFaraSchimbari("CFG:CONFIG_CF:65.02.03.01\n", "activitate bugetara fara \"/\"");
    ExpectRefuzatFaraSchimbari("5121/SFD@BALANTA@", "lipseste \":\"");
    ExpectRefuzatFaraSchimbari("5121/*@BALANTA@:1", "referinta invalida");
    // A CFG entry needs a second colon, between its name and its value.
    ExpectRefuzatFaraSchimbari("CFG:fara_valoare", "intrare de configurare");
    // Found only while applying: the column is checked against the table then.
    ExpectRefuzatFaraSchimbari("CFG:Nota:x\n5121/SFD@BALANTA@:1\n5121/NUEXISTA@BALANTA@:1",
                               "Coloana NUEXISTA nu exista");
}

TEST_F(ImportExportContabil, AReferenceCannotReachAnotherUnit) {
    TUnitate& Alta = AdaugaUnitate(Banca_, "0002", "Alta", {});
    // The second unit needs its tables before Scrie can put the 4 into BALANTA.
    Banca_.AplicaConfiguratoarele();
    Scrie(Alta, "BALANTA", "5121", "SFD", 4);
    // A unit code after the second @ makes the reference invalid, even though unit 0002 exists and
    // has that very cell. The saved bytes compared inside the helper cover both units.
    ExpectRefuzatFaraSchimbari("5121/SFD@BALANTA@0002},{x@:9", "referinta invalida");
    ExpectRefuzatFaraSchimbari("5121/SFD@BALANTA@0002@:9", "referinta invalida");
    EXPECT_EQ(Citeste(Alta, "BALANTA", "5121", "SFD"), 4);
}

TEST_F(ImportExportContabil, AFailureWhileApplyingPutsTheUnitBack) {
    Scrie(*Unitate_, "BALANTA", "5121", "SFD", 10);
    Unitate_->Configuratii().GasesteSauCreeaza("Nota").Valori = {"veche"};
    // The failure comes on the last line, after the configuration was replaced, the budget table
    // built and the 3 written, so there is real work to undo. An unknown column is an error,
    // whereas an unknown row or table is only passed over.
    EXPECT_THROW(Importa("CFG:Nota:noua\n"
                         "CFG:CONFIG_CF:02/65.02.03.01\n"
                         "**PROCESSCFG\n"
                         "100101/CBI@CH/02/65020301@:3\n"
                         "5121/NUEXISTA@BALANTA@:1\n"),
                 std::exception);
    // An import clears the unit's old amounts, so the 10 has to be put back, not merely left
    // alone.
    EXPECT_EQ(Citeste(*Unitate_, "BALANTA", "5121", "SFD"), 10);
    // The table made meanwhile stays, empty; the configuration is the old one.
    EXPECT_EQ(Citeste(*Unitate_, "CH/02/65020301", "100101", "CBI"), 0);
    EXPECT_EQ(Unitate_->Configuratii().GasesteSauCreeaza("Nota").Valori, std::vector<std::string>{"veche"});
    EXPECT_TRUE(Unitate_->Configuratii().GasesteSauCreeaza("CONFIG_CF").Valori.empty());
}

TEST_F(ImportExportContabil, TheFileIsReadInCodePage1250) {
    const QString Cale = Dir_.filePath("lumo_out.txt");
    QFile F(Cale);
    ASSERT_TRUE(F.open(QIODevice::WriteOnly));
    // Byte BA is the s with cedilla in code page 1250. The literal is split after it because the c
    // of "coala" is a hex digit and would be read as part of the escape.
    F.write(
        "CFG:Nota:\xBA"
        "coala\r5121/SFD@BALANTA@:2,5\r");
    // Closing flushes the buffered bytes; the importer opens the file by its path and could
    // otherwise find it incomplete.
    F.close();
    TImportExportContabil Import(SursaCunoscutaDinConfiguratoare());
    Import.ImportaFisier(*Unitate_, Cale.toStdString());
    // The same letter, U+015F, is held in memory as the two UTF-8 bytes C5 9F.
    EXPECT_EQ(Unitate_->Configuratii().GasesteSauCreeaza("Nota").Valori, std::vector<std::string>{"\xC5\x9F"
                                                                                                  "coala"});
    EXPECT_EQ(Celula(*Unitate_, "BALANTA", "5121", "SFD").Valoare(), 25000);
}

TEST_F(ImportExportContabil, AMissingFileNamesThePathAndChangesNothing) {
    Scrie(*Unitate_, "BALANTA", "5121", "SFD", 10);
    const std::string Cale = Dir_.filePath("lipsa.txt").toStdString();
    TImportExportContabil Import(SursaCunoscutaDinConfiguratoare());
    EXPECT_THROW_MESAJ(Import.ImportaFisier(*Unitate_, Cale), EImportExport, HasSubstr(Cale));
    // The missing file must fail before the unit is cleared; being treated as an empty text would
    // leave 0 here.
    EXPECT_EQ(Citeste(*Unitate_, "BALANTA", "5121", "SFD"), 10);
}

TEST_F(ImportExportContabil, TheWindowCommandReadsTheSettingRefreshesAndReports) {
    // A default QSettings takes the organisation name when it is constructed, so the name and the
    // path must be set before the first one is used, here and inside the command.
    QCoreApplication::setOrganizationName("kpv-test-import");
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, Dir_.filePath("setari"));
    const QString Cale = Dir_.filePath("export.txt");
    QSettings().setValue("import/file", Cale);
    QFile F(Cale);
    ASSERT_TRUE(F.open(QIODevice::WriteOnly));
    F.write("5121/SFD@BALANTA@:1\n5121/SFD@BALANTA@:2\n5121/SFD@BALANTA@:3\n");
    F.close();

    TMesajeDeTest Mesaje;
    std::string Titlu;
    int Reimprospatari = 0;
    Banca_.SetUnitateCurenta(nullptr);
    EXPECT_THROW_MESAJ(ImportaExportulContabil(Banca_, Mesaje, {}, {}), std::runtime_error, "Selecteaza o unitate");
    Banca_.SetUnitateCurenta(Unitate_);
    ImportaExportulContabil(
        Banca_, Mesaje, [&](const std::string& T) { Titlu = T; }, [&] { ++Reimprospatari; });
    EXPECT_EQ(Titlu, "3/3 (din care 2 repere non-zero, 2 efectiv preluate)");
    EXPECT_EQ(Reimprospatari, 1);
    ASSERT_EQ(Mesaje.Primite.size(), 1u);
    EXPECT_EQ(Mesaje.Primite[0].Text, "Am finalizat importul datelor");
    // The last repeat wins, and 3 has no comma, so it is stored as 3 x 100 = 300.
    EXPECT_EQ(Celula(*Unitate_, "BALANTA", "5121", "SFD").Valoare(), 300);
}

} // namespace

} // namespace kpv
