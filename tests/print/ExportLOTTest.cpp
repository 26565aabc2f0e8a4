// The LOT export over a unit built by both configurators: which records it writes, with
// which keys and values, in which order; the keys it restores; the warnings; and the
// failures that leave the file byte for byte as it was.
#include "LotDeTest.h"

#include "config/balance/TConfiguratorBalanta.h"
#include "config/budget/FormuleBuget.h"
#include "config/budget/TConfiguratorBuget.h"
#include "core/bank/TBancaDeDate.h"
#include "core/bank/TUnitate.h"
#include "core/templates/TSablonTabelDate.h"
#include "print/lot/EroareLOT.h"
#include "print/lot/TExportLOT.h"
#include "support/Asteptari.h"
#include "ui/MesajeDeTest.h"

#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace kpv {

using namespace testlot;
using ::testing::ElementsAre;

namespace {

// Runs the LOT export on units filled with known amounts and reads the file back, comparing
// records, order, warnings and failures. A unit is first added to the bank, then given its tables
// by the two configurators and made current; amounts are typed into cells afterwards, and the
// export is called last. The configurators are built on first use and shared by the tests of the
// process, while the bank, the messages and the temporary folder belong to one test. Failure cases
// are a table of set-up functions run by one parameterised test, which compares the file's digest
// before and after.
TConfiguratorBalanta& Balanta() {
    static TConfiguratorBalanta* Unic = new TConfiguratorBalanta;
    return *Unic;
}

// Created on the first call and never deleted, so state kept in it would carry over from one test
// to the next.
TConfiguratorBuget& Buget() {
    static TConfiguratorBuget* Unic = new TConfiguratorBuget;
    return *Unic;
}

std::string Avertizare(const std::string& Id) { return "NU stiu prelua tabelul " + Id; }

// Starts with an empty bank and no current unit; a test that exports must call Unitate first, and
// one test relies on the unit being absent.
class ExportLOT : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(Dir_.isValid()); }

    // A unit with the tables both configurators give it, made the current unit.
    TUnitate& Unitate(const std::string& Cod, const std::vector<std::string>& Activitati) {
        auto Noua = std::make_unique<TUnitate>(&Banca_);
        Noua->SetCod(Cod);
        Noua->Denumire = "Primaria";
        // The activities must be stored before the configurators run below. An empty list adds no
        // configuration entry at all, which differs from an entry with no values.
        if (!Activitati.empty())
            Noua->Configuratii().GasesteSauCreeaza(NumeConfigurareCF).Valori = Activitati;
        // The bank owns the unit from here on, so the code continues with the returned reference;
        // Noua is empty after the move.
        TUnitate& U = Banca_.Unitati().Adauga(std::move(Noua));
        // The balance side is configured before the budget side, and the form order expected in
        // the export test also begins with the balance side.
        Balanta().ConfigureazaUnitate(Banca_, U);
        Buget().ConfigureazaUnitate(Banca_, U);
        Banca_.SetUnitateCurenta(&U);
        return U;
    }

    // Types a value (in ten-thousandths) into the stored cell a reference names.
    void Scrie(const std::string& Referinta, Currency Valoare) {
        // The reference names row, column and table: {02/AN@DSP@.} is row 02, column AN of table
        // DSP. The table must already exist, so Unitate comes before this call.
        Banca_.CompileazaExpresie(Referinta, "test", false)->SetValoare(Valoare);
    }

    std::string Cale(const char* Nume) const { return Dir_.filePath(Nume).toStdString(); }
    // The testlot:: prefix is needed because this member hides the function of the same name.
    std::vector<std::string> Fisiere() const { return testlot::Fisiere(Dir_.path().toStdString()); }

    // Builds an old record whose only amount is 7 in VAL01, so a record that the export restores
    // without emptying would show up. NRVAL says how many values the record has, and the restored
    // record must keep that number.
    static TInregistrare Veche(const std::string& TIPUNT, const std::string& CODFORM, const std::string& CODIND,
                               const std::string& NRVAL = "2") {
        return {{"TIPUNT", TIPUNT}, {"CODSECT", "02"},  {"CODORD", "4305"}, {"CODFORM", CODFORM},
                {"TIPIND", "25"},   {"CODIND", CODIND}, {"NRVAL", NRVAL},   {"VAL01", "7"}};
    }

    // Deleted with its contents when the fixture is destroyed, so the list of files in it shows
    // only what the current test left behind.
    QTemporaryDir Dir_;
    TBancaDeDate Banca_;
    TMesajeDeTest Mesaje_;
};

// A town hall with the local budget (02) and two own-revenue sources (10, 15), and values
// in every kind of table the export reads.
class ExportPrimarie : public ExportLOT {
protected:
    void SetUp() override {
        ExportLOT::SetUp();
        // Each activity starts with its source. The 02, 10 and 15 given here return as suffixes of
        // table names, such as CRP/02, and of total rows, such as 5010.
        Unitate("0001", {"02/65.02.03.01", "10/65.10.03.01", "15/65.15.03.01"});
        Scrie("{203/SID@BALANTA@.}", 12345678); // 1234,5678
        Scrie("{203/SFD@BALANTA@.}", 5000000);
        // The two sources hold 9 and 1, so the summed record 02001 must show 10.00.
        Scrie("{01/AC@CRP/02@.}", 90000);
        Scrie("{01/AC@CRP/10@.}", 10000);
        Scrie("{02/AC@CRP/02@.}", 1000000); // excess of 100 in source 02,
        Scrie("{08/AC@CRP/10@.}", 400000);  // deficit of 40 in source 10
        Scrie("{OP1/531@FT@.}", 40000);
        Scrie("{OP1/7702@FT@.}", 30000);
        Scrie("{DST/5124@FB@.}", 20000);
        // Three amounts of one row: 100, 50 and 30. The fourth value expected in the record is 100
        // + 50 - 30 = 120.
        Scrie("{02/AN@DSP@.}", 1000000);
        Scrie("{02/INC@DSP@.}", 500000);
        Scrie("{02/PL@DSP@.}", 300000);
        // One amount of 5 under a single economic code must reappear in the totals above it, from
        // the paragraph up to the whole source.
        Scrie("{100101/CBI@CH/02/65020301@.}", 50000);
        Scrie("{100101/CBT@CH/10/65100301@.}", 70000);
        Scrie("{010201/PR1@V/02@.}", 110000);
        // Arrears of 2, 3 and 4 in three different sources, so that each sum tells which sources
        // went into it: 9 is all three, 7 is 10 with 15, and 2 is the local budget alone.
        Scrie("{03/CRN@PR/02@.}", 20000);
        Scrie("{03/CRN@PR/10@.}", 30000);
        Scrie("{12/INV@PR/15@.}", 40000);
    }

    // The fixture: an empty TIPUNT first, a key of a form the statement lacks, a
    // balance-sheet line the export will not write, and a deleted record with another code.
    void CreeazaFisier(const std::string& Fisier, TAspect Valori) {
        // The last argument marks the record at index 2, counting from zero, as deleted. Its
        // TIPUNT 9 must be ignored, because a second code beside 3 would make the export fail. The
        // empty TIPUNT in front must be passed over as well, until the 3 is found.
        CreeazaLOT(Fisier, Valori,
                   {Veche("", "01", "01001"), Veche("3", "99", "99001", "5"), Veche("9", "98", "98001"),
                    Veche("3", "01", "01047")},
                   {2});
    }
};

// The main check of the export: one run over the filled unit, then the order of forms, the number
// of records, the warnings and the amounts, all taken from the same file.
TEST_F(ExportPrimarie, WritesEveryFormInTableOrderAndRestoresTheRest) {
    const std::string Fisier = Cale("LOT.DBF");
    CreeazaFisier(Fisier, {15, 2});
    TExportLOT Export(Banca_, Mesaje_);
    ASSERT_TRUE(Export.Exporta(Fisier));

    const std::vector<TInregistrare> Scrise = CitesteLOT(Fisier);
    std::vector<std::string> Forme;
    std::map<std::string, int> PeForma;
    for (const TInregistrare& I : Scrise) {
        // Adds a form only when it differs from the one before, so Forme lists runs of records and
        // not distinct forms. That is why 20 appears three times and 01 twice in the expected
        // order.
        if (Forme.empty() || Forme.back() != I.at("CODFORM"))
            Forme.push_back(I.at("CODFORM"));
        ++PeForma[I.at("CODFORM")];
        EXPECT_EQ(I.at("TIPUNT"), "3");
        EXPECT_EQ(I.at("CODSECT"), "02");
        EXPECT_EQ(I.at("CODORD"), "4305");
        EXPECT_EQ(I.at("OCTBL"), "n");
    }
    // Tables in the unit's order: the balance side, the expense tables, then per source
    // its revenue, results and arrears; 40 before the first arrears block, once.
    EXPECT_THAT(Forme, ElementsAre("03", "04", "01", "05", "21", "20", "02", "40", "42", "20", "49", "20", "99", "01"));
    // These counts cover the whole file, not one run. Form 02 has 32 records, numbered up to
    // 02032, although each source has its own results table: the sources are summed into one
    // block.
    EXPECT_EQ(PeForma["02"], 32);
    // Form 03 has 13 records although its codes reach 03016, so its numbering has gaps and the
    // count cannot be read off the last code.
    EXPECT_EQ(PeForma["03"], 13);
    EXPECT_EQ(PeForma["04"], 15);
    EXPECT_EQ(PeForma["05"], 11);
    EXPECT_EQ(PeForma["40"], 18);
    EXPECT_EQ(PeForma["42"], 18);
    EXPECT_EQ(PeForma["49"], 18);

    // A table that the export cannot take over only gives a warning; Exporta still returned true
    // above.
    EXPECT_THAT(Mesaje_.Primite, ::testing::SizeIs(6));
    std::vector<std::string> Texte;
    for (const TMesajPrimit& M : Mesaje_.Primite) {
        Texte.push_back(M.Text);
        EXPECT_EQ(M.Fel, kpv::TMessageKind::Warning);
        EXPECT_EQ(M.Butoane, kpv::ButtonOk);
    }
    EXPECT_THAT(Texte, ElementsAre(Avertizare("SVP"), Avertizare("ICRP/02"), Avertizare("SVC/02"),
                                   Avertizare("INCHIDERE/02"), Avertizare("ICRP/10"), Avertizare("ICRP/15")));

    // Keys are CODFORM, TIPIND and CODIND joined by dots, as in 01.25.01001.
    const auto Harta = DupaCheie(Scrise);
    // Returns a reference, so the fallback for a missing key is a static empty record that
    // outlives the call. The failure is recorded with the key, and the checks after it still run.
    const auto Inregistrare = [&Harta](const std::string& Cheie) -> const TInregistrare& {
        static const TInregistrare Lipsa;
        const auto Gasit = Harta.find(Cheie);
        EXPECT_NE(Gasit, Harta.end()) << Cheie;
        return Gasit == Harta.end() ? Lipsa : Gasit->second;
    };
    // Turns a record into one comparable list: as many VAL fields as NRVAL states, then the OCTV
    // mark. A wrong NRVAL therefore shows up as a list of the wrong length. In the rows checked
    // below, OCTV is 1 when some value is not zero and 0 when they are all zero.
    const auto Valori = [&](const std::string& Cheie) {
        std::vector<std::string> V;
        const TInregistrare& I = Inregistrare(Cheie);
        // A missing key was already reported by Inregistrare, and the empty record has no NRVAL to
        // convert.
        if (I.empty())
            return V;
        for (int C = 1; C <= static_cast<int>(I.count("NRVAL")) * std::stoi(I.at("NRVAL")); ++C)
            V.push_back(I.at(Val(C)));
        V.push_back("OCTV=" + I.at("OCTV"));
        return V;
    };

    // Balance sheet: row code "01" padded to "01001"; 1234,5678 at the field's decimals.
    EXPECT_THAT(Valori("01.25.01001"), ElementsAre("1234.57", "500.00", "OCTV=1"));
    // Only the lines the two accounts reach (the cash of FT reaches 01014 and the totals);
    // 01047 is the file's old key, restored at the end.
    std::vector<std::string> Bilant;
    // Collected in file order, so the comparison below also fixes the order of the lines, with the
    // restored 01047 last.
    for (const TInregistrare& I : Scrise)
        if (I.at("CODFORM") == "01")
            Bilant.push_back(I.at("CODIND"));
    EXPECT_THAT(Bilant, ElementsAre("01001", "01007", "01014", "01015", "01020", "01021", "01040", "01047"));
    EXPECT_THAT(Valori("01.25.01047"), ElementsAre("0.00", "0.00", "OCTV=0"));
    // The number of values comes from the old record: NRVAL stays 5 and five zeros are expected,
    // while the old 7 is gone.
    EXPECT_EQ(Inregistrare("99.25.99001").at("NRVAL"), "5");
    EXPECT_THAT(Valori("99.25.99001"), ElementsAre("0.00", "0.00", "0.00", "0.00", "0.00", "OCTV=0"));
    // A record deleted in the old file is not restored.
    EXPECT_EQ(Harta.count("98.25.98001"), 0u);

    // CRP summed over the sources; the excess of a pair netted against its deficit.
    EXPECT_THAT(Valori("02.25.02001"), ElementsAre("0.00", "10.00", "OCTV=1"));
    EXPECT_THAT(Valori("02.25.02015"), ElementsAre("0.00", "60.00", "OCTV=1"));
    EXPECT_THAT(Valori("02.25.02016"), ElementsAre("0.00", "0.00", "OCTV=0"));
    EXPECT_THAT(Valori("02.25.02032"), ElementsAre("0.00", "0.00", "OCTV=0"));

    EXPECT_THAT(Valori("03.25.03002"),
                ElementsAre("4.00", "4.00", "0.00", "3.00", "0.00", "0.00", "0.00", "0.00", "OCTV=1"));
    EXPECT_TRUE(Harta.count("03.25.03016"));
    EXPECT_FALSE(Harta.count("03.25.03017"));
    EXPECT_THAT(Valori("04.25.04017"),
                ElementsAre("2.00", "0.00", "2.00", "0.00", "0.00", "0.00", "0.00", "0.00", "OCTV=1"));
    EXPECT_THAT(Valori("05.25.05001"), ElementsAre("100.00", "50.00", "30.00", "120.00", "OCTV=1"));
    EXPECT_THAT(Valori("05.25.05002"), ElementsAre("100.00", "50.00", "30.00", "120.00", "OCTV=1"));
    // Rows without amounts are still written in this form, unlike the balance sheet, where only
    // the lines with amounts appear.
    EXPECT_THAT(Valori("05.25.05011"), ElementsAre("0.00", "0.00", "0.00", "0.00", "OCTV=0"));

    // Expenses: the source's total, the chapter, sub-chapter and paragraph, then the
    // economic codes under the chapter.
    const auto CBI = [&](const std::string& Cheie) {
        const TInregistrare& I = Inregistrare(Cheie);
        return I.count("VAL01") ? I.at("VAL01") : "";
    };
    // The same 5.00 climbs the levels: 65020301 is the paragraph, 650203 the sub-chapter, 6502 the
    // chapter and 5002 the whole source 02.
    EXPECT_EQ(CBI("21.50.5002"), "5.00");
    EXPECT_EQ(CBI("21.01.6502"), "5.00");
    EXPECT_EQ(CBI("21.02.650203"), "5.00");
    EXPECT_EQ(CBI("21.03.65020301"), "5.00");
    // From here the economic code follows the chapter: 6502 with 100101 gives 6502100101, and its
    // shorter forms 650210 and 65021001 carry the totals.
    EXPECT_EQ(CBI("21.09.650201"), "5.00");
    EXPECT_EQ(CBI("21.10.650210"), "5.00");
    EXPECT_EQ(CBI("21.13.65021001"), "5.00");
    EXPECT_EQ(CBI("21.14.6502100101"), "5.00");
    // A neighbouring code without an amount is written with zero, not left out.
    EXPECT_EQ(CBI("21.14.6502100102"), "0.00");
    // The 7 typed in column CBT lands in the second value and under source 10, so columns and
    // sources are not mixed up.
    EXPECT_EQ(Inregistrare("21.50.5010").at("VAL02"), "7.00");
    EXPECT_EQ(Inregistrare("21.50.5002").at("NRVAL"), "7");
    // Source 15 has no expense amount, yet its total row is there.
    EXPECT_TRUE(Harta.count("21.50.5015"));

    // Revenues: the source's total row, then codes of 4, 6 and 8 digits.
    EXPECT_EQ(Inregistrare("20.50.000102").at("VAL01"), "11.00");
    EXPECT_EQ(Inregistrare("20.01.0102").at("VAL01"), "11.00");
    EXPECT_EQ(Inregistrare("20.02.010201").at("VAL01"), "11.00");
    EXPECT_EQ(Inregistrare("20.50.000102").at("NRVAL"), "8");
    EXPECT_TRUE(Harta.count("20.50.000110"));
    EXPECT_TRUE(Harta.count("20.50.000115"));

    // Arrears: every source, the local budget's own, and 10 with 15 together.
    EXPECT_THAT(Valori("40.25.40001"), ElementsAre("9.00", "5.00", "4.00", "OCTV=1"));
    // The local budget alone: 2 in total, all of it from column CRN, so the third value is zero.
    EXPECT_THAT(Valori("42.25.42001"), ElementsAre("2.00", "2.00", "0.00", "OCTV=1"));
    // Sources 10 and 15 together: 3 + 4 = 7, with 3 in the second value and 4 in the third.
    EXPECT_THAT(Valori("49.25.49001"), ElementsAre("7.00", "3.00", "4.00", "OCTV=1"));
    EXPECT_THAT(Valori("49.25.49018"), ElementsAre("0.00", "0.00", "0.00", "OCTV=0"));

    // No working file may remain beside the result.
    EXPECT_EQ(Fisiere(), std::vector<std::string>{"LOT.DBF"});
}

// The amount is the one that gives 1234.57 in a field with two decimals, so the rounding must
// follow the field's own definition in the file.
TEST_F(ExportPrimarie, KeepsFourDecimalsInAFieldThatHasThem) {
    const std::string Fisier = Cale("LOT.DBF");
    CreeazaFisier(Fisier, {18, 4});
    TExportLOT Export(Banca_, Mesaje_);
    ASSERT_TRUE(Export.Exporta(Fisier));
    const auto Harta = DupaCheie(CitesteLOT(Fisier));
    EXPECT_EQ(Harta.at("01.25.01001").at("VAL01"), "1234.5678");
    EXPECT_EQ(Harta.at("01.25.01001").at("VAL02"), "500.0000");
}

// Read back by another program's DBF reader, not shapelib.
TEST_F(ExportPrimarie, OgrinfoReadsTheRewrittenFile) {
    const std::string Fisier = Cale("LOT.DBF");
    CreeazaFisier(Fisier, {15, 2});
    TExportLOT Export(Banca_, Mesaje_);
    ASSERT_TRUE(Export.Exporta(Fisier));
    // The project's own reader supplies the expected number, so the outside program also confirms
    // how many records are live.
    const std::size_t Numar = CitesteLOT(Fisier).size();

    QProcess Ogrinfo;
    // -ro opens the file read-only and -al prints all its features, which the checks below search
    // as text.
    Ogrinfo.start("ogrinfo", {"-ro", "-al", QString::fromStdString(Fisier)});
    ASSERT_TRUE(Ogrinfo.waitForStarted()) << "ogrinfo nu porneste (gdal-bin)";
    ASSERT_TRUE(Ogrinfo.waitForFinished(60000));
    ASSERT_EQ(Ogrinfo.exitCode(), 0) << Ogrinfo.readAllStandardError().toStdString();
    const QString Iesire = QString::fromUtf8(Ogrinfo.readAllStandardOutput());

    // Only the first 2000 characters are shown on failure, since the full listing is long.
    EXPECT_TRUE(Iesire.contains(QStringLiteral("Feature Count: %1").arg(Numar))) << Iesire.left(2000).toStdString();
    // The feature holding 01001 carries its two values.
    const QRegularExpression Bilant(
        QStringLiteral("CODIND \\(String\\) = 01001\\s+NRVAL \\(Integer\\) = 2\\s+"
                       "VAL01 \\(Real\\) = 1234\\.57\\s+VAL02 \\(Real\\) = 500(\\.00)?\\s"));
    EXPECT_TRUE(Bilant.match(Iesire).hasMatch()) << Iesire.left(3000).toStdString();
    // The same 18 records that the main test counts for form 49.
    EXPECT_EQ(Iesire.count(QStringLiteral("CODFORM (String) = 49")), 18);
    // Each live record must carry the code 3, including the one whose TIPUNT was empty in the old
    // file.
    EXPECT_EQ(Iesire.count(QStringLiteral("TIPUNT (String) = 3")), static_cast<int>(Numar));
}

// Refusals that return false and do not throw. The first call must come before Unitate, because
// afterwards a current unit exists and that warning can no longer appear.
TEST_F(ExportLOT, WithoutACurrentUnitOrAFileOnlyWarns) {
    const std::string Fisier = Cale("lot.dbf");
    CreeazaLOT(Fisier, {15, 2}, {Veche("3", "01", "01001")});
    const QByteArray Inainte = Md5(Fisier);
    TExportLOT Export(Banca_, Mesaje_);
    EXPECT_FALSE(Export.Exporta(Fisier));
    Unitate("0001", {});
    EXPECT_FALSE(Export.Exporta(Cale("lipsa.dbf")));
    // An empty path is answered with the same text as a file that does not exist.
    EXPECT_FALSE(Export.Exporta(""));
    ASSERT_EQ(Mesaje_.Primite.size(), 3u);
    EXPECT_EQ(Mesaje_.Primite[0].Text, "Nici o unitate selectata?");
    EXPECT_EQ(Mesaje_.Primite[1].Text,
              "Fisierul specificat nu exista. Va rugam utilizati butonul \"cauta\" pentru a "
              "identifica fisierul LOT in care se vor exporta datele");
    EXPECT_EQ(Mesaje_.Primite[2].Text, Mesaje_.Primite[1].Text);
    EXPECT_EQ(Md5(Fisier), Inainte);
}

// Every failure: the message, the original byte for byte, and no file left beside it.
struct TCazEsec;

// The using lines make protected members public, because the set-up functions in the table below
// are lambdas outside the class. The parameter type is only declared above, since its own
// definition needs this class in turn.
class ExportLOTEsuat : public ExportLOT, public ::testing::WithParamInterface<TCazEsec> {
public:
    using ExportLOT::Banca_;
    using ExportLOT::Scrie;
    using ExportLOT::Unitate;
    using ExportLOT::Veche;

    // A unit with the local budget's tables and a LOT file with these records.
    void CuUnitate(const std::string& Fisier, TAspect Aspect, const std::vector<TInregistrare>& Inregistrari) {
        // A single source, 02, is enough here, as these cases fail because of the file or of one
        // amount.
        Unitate("0001", {"02/65.02.03.01"});
        CreeazaLOT(Fisier, Aspect, Inregistrari);
    }
};

// One failure: Pregateste must create the file at the path it receives and make a unit current,
// and Mesaj is the text the exception is expected to carry.
struct TCazEsec {
    // Becomes the end of the test's name, so it must be unique and hold only letters, digits and
    // underscores.
    const char* Nume;
    std::function<void(ExportLOTEsuat&, const std::string&)> Pregateste;
    const char* Mesaj;
};

const TCazEsec CazuriEsec[] = {
    {"missing_val15",
     [](ExportLOTEsuat& T, const std::string& Fisier) {
         T.Unitate("0001", {"02/65.02.03.01"});
         std::vector<TCamp> Campuri = CampuriLOT({15, 2});
         // Only the field list loses VAL15. The single record uses VAL01 alone, so the error comes
         // from the file's structure and not from its contents.
         std::erase_if(Campuri, [](const TCamp& C) { return C.Nume == "VAL15"; });
         CreeazaLOT(Fisier, Campuri, {ExportLOTEsuat::Veche("3", "01", "01001")});
     },
     "Fisierul LOT nu are campul VAL15"},
    {"value_too_wide",
     [](ExportLOTEsuat& T, const std::string& Fisier) {
         // A field of 8 characters with 2 decimals holds at most 99999.99, while the amount typed
         // next is 100000.00 and needs 9.
         T.CuUnitate(Fisier, {8, 2}, {ExportLOTEsuat::Veche("3", "01", "01001")});
         T.Scrie("{02/AN@DSP@.}", 1000000000);
     },
     "Valoarea 100.000,0000 nu incape in campul VAL01 (8,2) la inregistrarea 05.25.05001"},
    {"second_tipunt",
     [](ExportLOTEsuat& T, const std::string& Fisier) {
         // The empty code in front does not count as a code of its own, so the message names 3 and
         // 4.
         T.CuUnitate(Fisier, {15, 2},
                     {ExportLOTEsuat::Veche("", "01", "01001"), ExportLOTEsuat::Veche("3", "01", "01002"),
                      ExportLOTEsuat::Veche("4", "01", "01003")});
     },
     "In fisierul LOT destinatie apar cel putin 2 coduri distincte pentru TIPUNT: 3 si 4"},
    {"empty_file",
     [](ExportLOTEsuat& T, const std::string& Fisier) {
         // Without records there is nothing to take TIPUNT from, although the unit itself is
         // complete.
         T.CuUnitate(Fisier, {15, 2}, {});
     },
     "NU pot determina TIPUNT; Fisierul LOT nu a fost initializat?"},
    {"no_codord",
     [](ExportLOTEsuat& T, const std::string& Fisier) {
         TInregistrare I = ExportLOTEsuat::Veche("3", "01", "01001");
         // TIPUNT is still present, so the search for the codes gets past it and stops at CODORD.
         I.erase("CODORD");
         T.CuUnitate(Fisier, {15, 2}, {I});
     },
     "NU pot determina CODORD; Fisierul LOT nu a fost initializat?"},
    {"missing_balance_sheet_row",
     [](ExportLOTEsuat& T, const std::string& Fisier) {
         // A unit whose balance sheet has one line only: the others cannot be read.
         static TSablonTabelDate Sablon;
         // The template is static and outlives the test's bank. The check fills it only once, as a
         // repeated run in the same process would add the columns and the line again.
         if (Sablon.NumarColoaneSablon() == 0) {
             Sablon.AdaugaColoana("1", "inceput");
             Sablon.AdaugaColoana("2", "sfarsit");
             Sablon.AdaugaLinie("ACTIVE", "Active");
         }
         auto U = std::make_unique<TUnitate>(&T.Banca_);
         U->SetCod("0002");
         TUnitate& Unitate = T.Banca_.Unitati().Adauga(std::move(U));
         // The configurators are not called, so this is the unit's only table and it has the line
         // ACTIVE alone; the export stops at active_necurente.
         Unitate.AdaugaTabelDinSablon("BILANT", Sablon, "Bilant");
         T.Banca_.SetUnitateCurenta(&Unitate);
         CreeazaLOT(Fisier, {15, 2}, {ExportLOTEsuat::Veche("3", "01", "01001")});
     },
     "Nu exista linia active_necurente"},
};

// The digest is taken after the set-up, which creates the file, and before the export. Comparing
// digests catches changes that reading the records back could miss, such as one in the header.
TEST_P(ExportLOTEsuat, LeavesTheFileAsItWas) {
    const std::string Fisier = Cale("LOT.DBF");
    GetParam().Pregateste(*this, Fisier);
    const QByteArray Inainte = Md5(Fisier);
    // An empty digest on both sides would compare equal and prove nothing.
    ASSERT_FALSE(Inainte.isEmpty());
    TExportLOT Export(Banca_, Mesaje_);
    EXPECT_THROW_MESAJ(Export.Exporta(Fisier), std::exception, GetParam().Mesaj);
    EXPECT_EQ(Md5(Fisier), Inainte);
    EXPECT_EQ(Fisiere(), std::vector<std::string>{"LOT.DBF"});
}

// The name function uses Nume instead of a running number, so a failing case can be recognised in
// the results and picked by a filter.
INSTANTIATE_TEST_SUITE_P(Cases, ExportLOTEsuat, ::testing::ValuesIn(CazuriEsec),
                         [](const auto& Info) { return std::string(Info.param.Nume); });

// Arrears of sources without a form of their own still get the all-sources block, once,
// before the warnings about them.
TEST_F(ExportLOT, ArrearsTotalComesOnceEvenWithoutAnArrearsFormOfItsOwn) {
    // Neither source is 02, 10 or 15, so neither form 42 nor form 49 applies. Source 11 is listed
    // first, and the warnings below come in that order.
    Unitate("0001", {"11/65.11.03.01", "01/65.01.03.01"});
    const std::string Fisier = Cale("LOT.DBF");
    CreeazaLOT(Fisier, {15, 2}, {Veche("3", "01", "01001")});
    TExportLOT Export(Banca_, Mesaje_);
    ASSERT_TRUE(Export.Exporta(Fisier));

    int Totaluri = 0;
    // The comparison adds 1 for a record of form 40 and 0 otherwise. Two arrears tables must still
    // give 18 records, not 36.
    for (const TInregistrare& I : CitesteLOT(Fisier))
        Totaluri += I.at("CODFORM") == "40";
    EXPECT_EQ(Totaluri, 18);
    std::vector<std::string> Texte;
    // Keeps only the warnings about arrears. ICRP/11 does not contain "PR/", so warnings about
    // results tables are left out.
    for (const TMesajPrimit& M : Mesaje_.Primite)
        if (M.Text.find("PR/") != std::string::npos || M.Text.find("platile restante") != std::string::npos)
            Texte.push_back(M.Text);
    EXPECT_THAT(Texte, ElementsAre("NU transfer platile restante din bugetul \"In afara bugetului local\" deoarece nu "
                                   "exista tabel corespondent in programul de la finante",
                                   "Nu stiu preluat abelul PR/01"));
}

} // namespace

} // namespace kpv
