// The final import: splitting the collected statement files per unit, checking each unit,
// and filing the ticked ones under the centre's data folder.
#include "centralizer/import/TPreluareFinala.h"
#include "centralizer/register/DosarCentralizare.h"
#include "core/filesystem/AppPaths.h"
#include "core/interaction/IAsteptatiPutin.h"
#include "tests/centralizer/SituatiiDeTest.h"
#include "tests/ui/MesajeDeTest.h"

#include <QListWidget>
#include <QPushButton>

#include <filesystem>

namespace kpv {

namespace {

// Runs the import dialog on real files in a temporary tree and compares what is left on disk with
// the exact text and paths expected. A test writes collected statements into the import folder,
// has Analizeaza split and check them, changes ticks where needed, clicks OK or Cancel, then reads
// the filed folders, the recorded messages and the report. The order matters: the statements must
// exist before the analysis, and the filing results appear after the click. This fixed date stands
// in for today, so the parameter files can be compared whole: it comes out there as 05.04.2006.
const QDate Azi(2006, 4, 5);

// A unit whose statement fails two checks: two trial-balance accounts with final balances
// that no cash-flow situation shows.
void DouaCorelatiiGresite(TBancaDeDate& Banca) {
    // Works on unit 0, so the data must already hold a unit when this runs as the callback of
    // ScrieSituatie.
    TUnitate& U = Banca.Unitati().Unitate(0);
    ScrieValoare(U, "BALANTA", "5121", "SFD", 100);
    ScrieValoare(U, "BALANTA", "5125", "SFD", 50);
}

class PreluareFinala : public TRadacina {
protected:
    // The parent's SetUp comes first, since the import folder is placed inside the base folder
    // that this fixture gets from it.
    void SetUp() override {
        TRadacina::SetUp();
        Import_ = InBaza("4321");
        QDir().mkpath(QString::fromStdString(Import_));
    }

    // Takes a path relative to the import folder, so "x/2.KPV106" reaches a subfolder, which the
    // caller must have created.
    std::string Colectat(const std::string& Nume) const { return Import_ + "/" + Nume; }

    // Sets the date before the analysis and returns the dialog without showing or executing it, so
    // a test clicks its buttons directly and nothing blocks. The dialog has no parent, which
    // leaves the unique_ptr as its sole owner. With no Surse given, the files count as having no
    // known sender.
    std::unique_ptr<TPreluareFinala> Analizeaza(const TSurseFisiere& Surse = {}) {
        auto Dialog = std::make_unique<TPreluareFinala>(nullptr, &Mesaje_, Baza_);
        Dialog->SetAzi([] { return Azi; });
        Dialog->Analizeaza(Import_, Surse);
        return Dialog;
    }

    // Returns the texts in row order, so an index here is the same row that Bifata and Bifabila
    // take.
    static std::vector<std::string> Linii(const TPreluareFinala& Dialog) {
        std::vector<std::string> Texte;
        for (int K = 0; K < Dialog.CK()->count(); ++K)
            Texte.push_back(Dialog.CK()->item(K)->text().toStdString());
        return Texte;
    }
    // K must be an existing row: item() returns null past the end, and the result is used
    // unchecked.
    static bool Bifata(const TPreluareFinala& Dialog, int K) {
        return Dialog.CK()->item(K)->checkState() == Qt::Checked;
    }
    // Tests whether the user may change the tick, which is separate from whether the line is
    // ticked: code can still call setCheckState on a line without this flag.
    static bool Bifabila(const TPreluareFinala& Dialog, int K) {
        return (Dialog.CK()->item(K)->flags() & Qt::ItemIsUserCheckable) != 0;
    }

    std::string Import_;
    // Records each message the dialog raises and answers it with Raspuns. As a fixture member it
    // outlives the dialogs created inside the tests, which hold its address. Primite accumulates,
    // so a test that clicks twice clears it in between.
    TMesajeDeTest Mesaje_;
};

TEST_F(PreluareFinala, AFileOfTwoUnitsGivesTwoLinesAndTwoOneUnitFilesFiledOnOk) {
    ScrieSituatie(Colectat("1.kpv106"), {{"0001", "111", "Scoala"}, {"0002", "222", "Liceul"}});
    auto Dialog = Analizeaza();
    EXPECT_EQ(Dialog->windowTitle(), "Preluare finala");
    EXPECT_EQ(Linii(*Dialog), (std::vector<std::string>{"111 - Scoala - fara erori din corelatii",
                                                        "222 - Liceul - fara erori din corelatii"}));
    EXPECT_TRUE(Bifata(*Dialog, 0));
    EXPECT_TRUE(Bifata(*Dialog, 1));
    // The split files are numbered from 1000 in unit order and have no extension while they lie in
    // the import folder; unit 111 becomes "1000" and unit 222 becomes "1001". Each is loaded into
    // fresh data to show that it stands alone with a single unit.
    for (const auto& [Nume, CodFiscal] : {std::pair{"1000", "111"}, std::pair{"1001", "222"}}) {
        TBancaDeDate Impartita;
        Impartita.IncarcaDinFisier(Colectat(Nume));
        ASSERT_EQ(Impartita.Unitati().Count(), 1) << Nume;
        EXPECT_EQ(Impartita.Unitati().Unitate(0).CodFiscal, CodFiscal);
    }

    Dialog->RzBitBtn1()->click();
    EXPECT_EQ(Dialog->result(), QDialog::Accepted);
    EXPECT_TRUE(Mesaje_.Primite.empty());
    EXPECT_EQ(Citeste(InBaza("cf111/info.ui")), "codfiscal=111\r\ndenumire=Scoala\r\n");
    // The path written is that of the filed copy, not of the split file it came from. A unit
    // without errors gets img=3; the test with two failing checks expects img=2.
    EXPECT_EQ(Citeste(InBaza("cf111/0001/preluare.pi")),
              "data=05.04.2006\r\nfisier=" + InBaza("cf111/0001/1000.kpv106") + "\r\ninfo=Fara erori\r\nimg=3\r\n");
    // The filed copy must match the split file byte for byte; filing adds just the extension to
    // the name.
    EXPECT_EQ(Citeste(InBaza("cf111/0001/1000.kpv106")), Citeste(Colectat("1000")));
    EXPECT_EQ(Citeste(InBaza("cf222/0001/1001.kpv106")), Citeste(Colectat("1001")));

    const std::vector<TRezultatFisierColectat> Raport = Dialog->Raport().Fisiere;
    // The report counts collected files, not units: two units from one file still give one entry.
    ASSERT_EQ(Raport.size(), 1u);
    EXPECT_EQ(Raport[0].Fisier, "1.kpv106");
    EXPECT_TRUE(Raport[0].ADatLinii);
    EXPECT_TRUE(Raport[0].TotulPreluat);
}

// The analysis shows the wait window once for the whole batch, one progress text per unit,
// though every unit's own file is written by a verified save (which would show it again).
TEST_F(PreluareFinala, TheAnalysisShowsTheWaitWindowOnceWithAProgressTextPerUnit) {
    // Keeps the three kinds of call in one list, so the comparison covers their order as well as
    // their number.
    class TInregistrare : public IAsteptatiPutin {
    public:
        void Porneste(const std::string& Mesaj) override { Apeluri.push_back("Porneste " + Mesaj); }
        void Progres(const std::string& Text) override { Apeluri.push_back(Text); }
        void Opreste() override { Apeluri.push_back("Opreste"); }
        std::vector<std::string> Apeluri;
    } Fereastra;
    ScrieSituatie(Colectat("1.kpv106"), {{"0001", "111", "Scoala"}, {"0002", "222", "Liceul"}});
    ScrieSituatie(Colectat("2.kpv106"), {{"0001", "333", "Gradinita"}});
    // The window is registered globally by address and lives on this test's stack, so the
    // registration must be cleared before the test ends or later tests would call a destroyed
    // object.
    SetAsteptatiPutin(&Fereastra);
    Analizeaza();
    SetAsteptatiPutin(nullptr);
    EXPECT_EQ(Fereastra.Apeluri,
              (std::vector<std::string>{"Porneste Analizez situatiile primite", "Citesc fisierul 1/2",
                                        "Verific 111 - Scoala (fisierul 1/2)", "Verific 222 - Liceul (fisierul 1/2)",
                                        "Citesc fisierul 2/2", "Verific 333 - Gradinita (fisierul 2/2)", "Opreste"}));
}

TEST_F(PreluareFinala, ARepeatedFileGivesOneLineAndAUnitWithoutFiscalCodeNone) {
    ScrieSituatie(Colectat("1.kpv106"), {{"0001", "111", "Scoala"}, {"0002", "", "Fara cod"}});
    QDir().mkpath(QString::fromStdString(Colectat("x")));
    // An exact copy, placed in a subfolder and with an upper-case extension, so it also proves
    // that subfolders are searched and that the extension matches in any case.
    std::filesystem::copy_file(Colectat("1.kpv106"), Colectat("x/2.KPV106"));
    auto Dialog = Analizeaza();
    EXPECT_EQ(Linii(*Dialog), std::vector<std::string>{"111 - Scoala - fara erori din corelatii"});
    // The analysis itself deletes the repeated copy, before OK is clicked, yet the report below
    // still lists it.
    EXPECT_FALSE(QFileInfo::exists(QString::fromStdString(Colectat("x/2.KPV106"))));

    Dialog->RzBitBtn1()->click();
    const std::vector<TRezultatFisierColectat> Raport = Dialog->Raport().Fisiere;
    ASSERT_EQ(Raport.size(), 2u);
    EXPECT_EQ(Raport[1].Fisier, "x/2.KPV106");
    // The repeated file shares the outcome of the first one: its content gave a line and that line
    // was filed. The unit without a fiscal code does not keep TotulPreluat from being true.
    for (const TRezultatFisierColectat& R : Raport) {
        EXPECT_TRUE(R.ADatLinii) << R.Fisier;
        EXPECT_TRUE(R.TotulPreluat) << R.Fisier;
    }
}

TEST_F(PreluareFinala, FiscalCodesThatAreNoFolderNamesCreateNothingAnywhere) {
    // The fiscal code becomes part of a folder name, "cf" plus the code, so "../x" or "1/2" would
    // lead to a different place in the tree. "12 3" and "RO7" contain no separator but are refused
    // as well.
    ScrieSituatie(
        Colectat("1.kpv106"),
        {{"0001", "../x", "Sus"}, {"0002", "1/2", "Jos"}, {"0003", "12 3", "Blanc"}, {"0004", "RO7", "Litere"}});
    // Taken over the whole root after the statement is written, so any file or folder created by
    // the analysis or by OK, even outside the base folder, shows up as a difference.
    const std::set<std::string> Inainte = Arbore(Radacina_);
    auto Dialog = Analizeaza();
    EXPECT_EQ(Linii(*Dialog),
              (std::vector<std::string>{"../x - Sus - cod fiscal invalid", "1/2 - Jos - cod fiscal invalid",
                                        "12 3 - Blanc - cod fiscal invalid", "RO7 - Litere - cod fiscal invalid"}));
    for (int K = 0; K < 4; ++K) {
        EXPECT_FALSE(Bifata(*Dialog, K));
        EXPECT_FALSE(Bifabila(*Dialog, K));
    }
    // Even a line ticked behind the dialog's back files nothing.
    Dialog->CK()->item(0)->setCheckState(Qt::Checked);
    Dialog->RzBitBtn1()->click();
    EXPECT_EQ(Arbore(Radacina_), Inainte);
    EXPECT_FALSE(Dialog->Raport().Fisiere.at(0).TotulPreluat);
}

TEST_F(PreluareFinala, ATruncatedFileIsReportedWhileTheGoodOnesAreFiled) {
    ScrieSituatie(Colectat("1.kpv106"), {{"0001", "111", "Scoala"}});
    // Written outside the import folder, so the complete statement is not collected itself and
    // serves just as the source of the half file.
    ScrieSituatie(Radacina_ + "/intreg.kpv106", {{"0001", "222", "Liceul"}});
    const std::string Intreg = Citeste(Radacina_ + "/intreg.kpv106");
    Scrie(Colectat("2.kpv106"), Intreg.substr(0, Intreg.size() / 2));
    ScrieSituatie(Colectat("3.kpv106"), {{"0001", "333", "Gradinita"}});

    auto Dialog = Analizeaza();
    const std::vector<std::string> Texte = Linii(*Dialog);
    ASSERT_EQ(Texte.size(), 3u);
    EXPECT_EQ(Texte[0], "111 - Scoala - fara erori din corelatii");
    // rfind with position 0 can match at the start alone, so this is a prefix test. The reason
    // after the prefix may have any wording, but the next check requires that there is one.
    EXPECT_EQ(Texte[1].rfind("2.kpv106 - fisier ilizibil: ", 0), 0u) << Texte[1];
    EXPECT_GT(Texte[1].size(), std::string("2.kpv106 - fisier ilizibil: ").size());
    EXPECT_EQ(Texte[2], "333 - Gradinita - fara erori din corelatii");
    EXPECT_FALSE(Bifabila(*Dialog, 1));

    Dialog->RzBitBtn1()->click();
    EXPECT_EQ(Dialog->result(), QDialog::Accepted);
    EXPECT_TRUE(QFileInfo::exists(QString::fromStdString(InBaza("cf111/0001/preluare.pi"))));
    EXPECT_TRUE(QFileInfo::exists(QString::fromStdString(InBaza("cf333/0001/preluare.pi"))));
    const std::vector<TRezultatFisierColectat> Raport = Dialog->Raport().Fisiere;
    ASSERT_EQ(Raport.size(), 3u);
    // The line that reports an unreadable file counts as a line given. TotulPreluat stays false
    // because nothing of that file could be filed.
    EXPECT_TRUE(Raport[1].ADatLinii);
    EXPECT_FALSE(Raport[1].TotulPreluat);
    EXPECT_TRUE(Raport[2].TotulPreluat);
}

// A budget activity whose funding source the classification lacks would be filed without
// its data: the unit is listed as unreadable, naming the source, and never filed.
TEST_F(PreluareFinala, AUnitWithAnUnknownFundingSourceIsListedUnreadableAndNotFiled) {
    ScrieSituatie(
        Colectat("1.kpv106"), {{"0001", "111", "Scoala"}, {"0002", "222", "Liceul"}}, [](TBancaDeDate& Banca) {
            // Both units share the valid activity under source "02"; the extra "99" entry is their
            // one difference, so it alone must explain why the first is refused.
            Banca.Unitati().Unitate(0).Configuratii().GasesteSauCreeaza("CONFIG_CF").Valori = {"02/65.02.03.01",
                                                                                               "99/65.02.03.01"};
            Banca.Unitati().Unitate(1).Configuratii().GasesteSauCreeaza("CONFIG_CF").Valori = {"02/65.02.03.01"};
            Banca.AplicaConfiguratoarele();
        });
    auto Dialog = Analizeaza();
    // The unreadable line starts with the collected file's name in place of the unit's code and
    // name, and the other unit of the same file is still accepted.
    EXPECT_EQ(Linii(*Dialog),
              (std::vector<std::string>{"1.kpv106 - fisier ilizibil: Sursa de finantare necunoscuta: \"99\" "
                                        "(activitatea \"99/65.02.03.01\")",
                                        "222 - Liceul - fara erori din corelatii"}));
    EXPECT_FALSE(Bifabila(*Dialog, 0));
    EXPECT_FALSE(Bifata(*Dialog, 0));
    EXPECT_TRUE(Bifata(*Dialog, 1));
    SalveazaImagine(*Dialog, "preluare-finala-sursa-necunoscuta");

    Dialog->RzBitBtn1()->click();
    // Not even the unit's folder may appear, which is stricter than checking for a missing
    // parameter file.
    EXPECT_FALSE(QFileInfo::exists(QString::fromStdString(InBaza("cf111"))));
    EXPECT_TRUE(QFileInfo::exists(QString::fromStdString(InBaza("cf222/0001/preluare.pi"))));
}

TEST_F(PreluareFinala, TwoFailingChecksShowInTheLineAndTheParameterFile) {
    ScrieSituatie(Colectat("1.kpv106"), {{"0001", "123", "Scoala"}}, DouaCorelatiiGresite);
    auto Dialog = Analizeaza();
    // The two wrong accounts count as two errors, both here and in the "info" text below. Failing
    // checks do not block filing: the line starts ticked and OK files it.
    EXPECT_EQ(Linii(*Dialog), std::vector<std::string>{"123 - Scoala - cu 2 corelatii cu eroare!"});
    Dialog->RzBitBtn1()->click();
    EXPECT_EQ(Citeste(InBaza("cf123/0001/preluare.pi")),
              "data=05.04.2006\r\nfisier=" + InBaza("cf123/0001/1000.kpv106") +
                  "\r\ninfo=Cu 2 erori identificate\r\nimg=2\r\n");
}

// The question names the unit, the file and where it is filed; "Nu" is its default, so
// Enter through a run of them files nothing twice.
TEST_F(PreluareFinala, AStatementAlreadyFiledIsFiledAgainOnlyOnYes) {
    ScrieSituatie(Colectat("1.kpv106"), {{"0001", "123", "Scoala"}});
    // The temporary dialog lives until the end of this statement, long enough for the click to
    // file the unit as cf123/0001.
    Analizeaza()->RzBitBtn1()->click();
    ASSERT_TRUE(QFileInfo::exists(QString::fromStdString(InBaza("cf123/0001/1000.kpv106"))));

    // "No" must come first: its pass expects cf123/0002 to be absent, and the "Yes" pass creates
    // that folder.
    for (const int Raspuns : {ResultNo, ResultYes}) {
        SCOPED_TRACE(Raspuns);
        Mesaje_.Primite.clear();
        Mesaje_.Raspuns = Raspuns;
        // The first import had no sender and this one has, yet the statement is still recognised
        // as filed. The sender and message number appear in the question.
        auto Dialog = Analizeaza({{"1.kpv106", {"scoala@x.test", 138}}});
        Dialog->RzBitBtn1()->click();
        ASSERT_EQ(Mesaje_.Primite.size(), 1u);
        EXPECT_EQ(Mesaje_.Primite[0].Text,
                  "Fisierul 1.kpv106 (de la scoala@x.test, mesajul 138)\r\nal unitatii 123 - "
                  "Scoala\r\na fost deja preluat (cf123/0001/1000.kpv106).\r\nMai efectuati "
                  "o data preluarea?");
        EXPECT_EQ(Mesaje_.Primite[0].Fel, TMessageKind::Warning);
        EXPECT_EQ(Mesaje_.Primite[0].Butoane, unsigned(ButtonYes | ButtonNo | ButtonDefaultNo));
        EXPECT_EQ(QFileInfo::exists(QString::fromStdString(InBaza("cf123/0002"))), Raspuns == ResultYes);
        // Either way the file is filed: the report lets its source go.
        EXPECT_TRUE(Dialog->Raport().Fisiere.at(0).TotulPreluat);
    }
    // Filing again opens the next numbered folder and leaves 0001 in place. The split file is
    // named 1000 in each run, so the folder number is what tells the two copies apart.
    EXPECT_EQ(Citeste(InBaza("cf123/0002/1000.kpv106")), Citeste(InBaza("cf123/0001/1000.kpv106")));
}

TEST_F(PreluareFinala, FilesIntoTheUnitsFolderOfAnyCaseAndOnlyTickedLines) {
    QDir().mkpath(QString::fromStdString(InBaza("CF123")));
    ScrieInfoUnitate(InBaza("CF123"), "123", "Scoala");
    ScrieSituatie(Colectat("1.kpv106"), {{"0001", "123", "Scoala"}, {"0002", "456", "Nebifata"}});
    auto Dialog = Analizeaza();
    // Leaves the second unit out by hand; it has been split already, which is why 4321/1001 is
    // still in the tree expected below.
    Dialog->CK()->item(1)->setCheckState(Qt::Unchecked);
    Dialog->RzBitBtn1()->click();
    // Comparing the whole tree shows that no second folder "cf123" appeared beside "CF123" and
    // that nothing was created for unit 456. This relies on a file system that distinguishes case.
    EXPECT_EQ(Arbore(Baza_),
              (std::set<std::string>{"4321", "4321/1.kpv106", "4321/1000", "4321/1001", "CF123", "CF123/info.ui",
                                     "CF123/0001", "CF123/0001/preluare.pi", "CF123/0001/1000.kpv106"}));
    EXPECT_FALSE(Dialog->Raport().Fisiere.at(0).TotulPreluat);
}

// Of two folders that differ only by case, new imports go to the first by name.
TEST_F(PreluareFinala, OfTwoFoldersOfOneUnitTheFirstByNameTakesTheImport) {
    // "CF123" is created last but sorts first, since capitals come before small letters, so the
    // order of creation cannot be what decides.
    for (const char* Dosar : {"cf123", "CF123"}) {
        QDir().mkpath(QString::fromStdString(InBaza(Dosar)));
        ScrieInfoUnitate(InBaza(Dosar), "123", Dosar);
    }
    ScrieSituatie(Colectat("1.kpv106"), {{"0001", "123", "Scoala"}});
    Analizeaza()->RzBitBtn1()->click();
    EXPECT_TRUE(QFileInfo::exists(QString::fromStdString(InBaza("CF123/0001/1000.kpv106"))));
    EXPECT_EQ(Arbore(InBaza("cf123")), std::set<std::string>{"info.ui"});
}

TEST_F(PreluareFinala, AUnitNameWithLineBreaksStaysOneLine) {
    // The files written for a unit hold one key=value pair per line, so a kept line break would
    // turn "img=9" into an entry of its own. Line breaks and tabs are dropped, not replaced by
    // spaces, which joins the words; the ordinary space before "1" stays.
    ScrieSituatie(Colectat("1.kpv106"), {{"0001", "123", "Scoala\r\nimg=9\tnr. 1"}});
    auto Dialog = Analizeaza();
    EXPECT_EQ(Linii(*Dialog), std::vector<std::string>{"123 - Scoalaimg=9nr. 1 - fara erori din corelatii"});
    Dialog->RzBitBtn1()->click();
    EXPECT_EQ(Citeste(InBaza("cf123/info.ui")), "codfiscal=123\r\ndenumire=Scoalaimg=9nr. 1\r\n");
}

TEST_F(PreluareFinala, ABlockedUnitPathFailsThatLineOnlyAndLeavesNothingHalfMade) {
    // A plain file occupying the folder's path makes creating the folder fail for this one unit.
    Scrie(InBaza("cf222"), "un fisier, nu un dosar");
    ScrieSituatie(Colectat("1.kpv106"),
                  {{"0001", "111", "Scoala"}, {"0002", "222", "Liceul"}, {"0003", "333", "Gradinita"}});
    auto Dialog = Analizeaza();
    Dialog->RzBitBtn1()->click();

    // With a single failed line the box holds just the error text; the list of affected units
    // appears when several lines fail, as in the next test.
    EXPECT_EQ(Texte(Mesaje_), std::vector<std::string>{"Nu pot crea dosarul " + InBaza("cf222")});
    EXPECT_EQ(Mesaje_.Primite.at(0).Fel, TMessageKind::Error);
    // The dialog is not accepted while a line has failed, so the user can remove the cause and
    // press OK again.
    EXPECT_NE(Dialog->result(), QDialog::Accepted);
    EXPECT_TRUE(QFileInfo::exists(QString::fromStdString(InBaza("cf111/0001/1000.kpv106"))));
    EXPECT_TRUE(QFileInfo::exists(QString::fromStdString(InBaza("cf333/0001/1002.kpv106"))));
    EXPECT_EQ(Citeste(InBaza("cf222")), "un fisier, nu un dosar");
    // The filed lines can no longer be ticked; the failed one can be tried again.
    EXPECT_FALSE(Bifabila(*Dialog, 0));
    EXPECT_TRUE(Bifabila(*Dialog, 1));
    EXPECT_TRUE(Bifata(*Dialog, 1));
    EXPECT_FALSE(Bifabila(*Dialog, 2));

    QFile::remove(QString::fromStdString(InBaza("cf222")));
    Mesaje_.Primite.clear();
    Dialog->RzBitBtn1()->click();
    EXPECT_TRUE(Mesaje_.Primite.empty());
    EXPECT_EQ(Dialog->result(), QDialog::Accepted);
    // The second OK must not file the first unit again: a repeat would have created cf111/0002 or
    // asked the question about an earlier import.
    EXPECT_FALSE(QFileInfo::exists(QString::fromStdString(InBaza("cf111/0002"))));
    EXPECT_TRUE(QFileInfo::exists(QString::fromStdString(InBaza("cf222/0001/1001.kpv106"))));
    // The result adds up over both clicks: two units were filed by the first and the remaining one
    // by the second.
    EXPECT_TRUE(Dialog->Raport().Fisiere.at(0).TotulPreluat);
}

// Lines that fail come in one box at the end, each error with the units it stopped.
TEST_F(PreluareFinala, TheLinesThatFailAreReportedInOneBox) {
    Scrie(InBaza("cf222"), "un fisier, nu un dosar");
    Scrie(InBaza("cf333"), "nici acesta");
    ScrieSituatie(Colectat("1.kpv106"),
                  {{"0001", "111", "Scoala"}, {"0002", "222", "Liceul"}, {"0003", "333", "Gradinita"}});
    auto Dialog = Analizeaza();
    Dialog->RzBitBtn1()->click();
    // The two error texts differ by their path, so each gets its own paragraph with a count of 1.
    // The unit that was filed is not mentioned.
    EXPECT_EQ(Texte(Mesaje_),
              std::vector<std::string>{"Nu pot crea dosarul " + InBaza("cf222") +
                                       "\nNepreluate din acest motiv (1): 222 - Liceul\n\n"
                                       "Nu pot crea dosarul " +
                                       InBaza("cf333") + "\nNepreluate din acest motiv (1): 333 - Gradinita"});
    EXPECT_TRUE(QFileInfo::exists(QString::fromStdString(InBaza("cf111/0001/preluare.pi"))));
}

// Mail from a sender: lines name it, units without a folder start unticked.
TEST_F(PreluareFinala, LinesOfMailNameTheSenderAndUnknownUnitsStartUnticked) {
    QDir().mkpath(QString::fromStdString(InBaza("cf123")));
    ScrieInfoUnitate(InBaza("cf123"), "123", "Scoala");
    ScrieSituatie(Colectat("1.kpv106"), {{"0001", "123", "Scoala"}, {"0002", "456", "Necunoscuta"}});
    ScrieSituatie(Colectat("2.kpv106"), {{"0001", "R0-9", "Cod gresit"}}, {});
    ScrieSituatie(Colectat("3.kpv106"), {{"0001", "789", "De pe discheta"}});
    // The sources are keyed by the collected file's name. 3.kpv106 has no entry, so its line names
    // no sender and starts ticked although its unit has no folder. The line break inside the
    // second sender must vanish, or the list line would be split.
    auto Dialog = Analizeaza({{"1.kpv106", {"ana@primaria.ro", 3}}, {"2.kpv106", {"x@y\r\nz", 7}}});

    EXPECT_EQ(Linii(*Dialog), (std::vector<std::string>{
                                  "123 - Scoala - fara erori din corelatii - de la ana@primaria.ro, mesajul 3",
                                  "456 - Necunoscuta - fara erori din corelatii - de la ana@primaria.ro, mesajul 3",
                                  "R0-9 - Cod gresit - cod fiscal invalid - de la x@yz, mesajul 7",
                                  "789 - De pe discheta - fara erori din corelatii"}));
    EXPECT_TRUE(Bifata(*Dialog, 0));
    // An unknown unit starts unticked but can be ticked by the user, while the invalid fiscal code
    // two checks below cannot be ticked at all.
    EXPECT_FALSE(Bifata(*Dialog, 1));
    EXPECT_TRUE(Bifabila(*Dialog, 1));
    EXPECT_FALSE(Bifabila(*Dialog, 2));
    EXPECT_TRUE(Bifata(*Dialog, 3));
    Dialog->show();
    SalveazaImagine(*Dialog, QStringLiteral("preluare-finala"));

    Dialog->RzBitBtn1()->click();
    const std::vector<TRezultatFisierColectat> Raport = Dialog->Raport().Fisiere;
    ASSERT_EQ(Raport.size(), 3u);
    EXPECT_FALSE(Raport[0].TotulPreluat); // 456 was left out
    EXPECT_FALSE(Raport[1].TotulPreluat);
    EXPECT_TRUE(Raport[2].TotulPreluat);
    EXPECT_TRUE(QFileInfo::exists(QString::fromStdString(InBaza("cf123/0001/preluare.pi"))));
    // OK created no folder for the unticked unit, so a later mail would find it still unknown.
    EXPECT_FALSE(CautaDosarUnitate(Baza_, "456").Exista());
}

TEST_F(PreluareFinala, CancelFilesNothingAndAFileWithoutLinesIsReportedSo) {
    ScrieSituatie(Colectat("1.kpv106"), {{"0001", "111", "Scoala"}});
    ScrieSituatie(Colectat("2.kpv106"), {{"0001", "", "Fara cod"}});
    auto Dialog = Analizeaza();
    Dialog->RzBitBtn2()->click();
    // The report can be read after Cancel too: it still says which files gave lines, with nothing
    // marked as filed.
    EXPECT_EQ(Dialog->Raport().Rezultat, QDialog::Rejected);
    EXPECT_FALSE(CautaDosarUnitate(Baza_, "111").Exista());
    const std::vector<TRezultatFisierColectat> Raport = Dialog->Raport().Fisiere;
    ASSERT_EQ(Raport.size(), 2u);
    EXPECT_TRUE(Raport[0].ADatLinii);
    EXPECT_FALSE(Raport[0].TotulPreluat);
    // The one unit in this file has no fiscal code, so there was no line to offer. TotulPreluat is
    // false as well: having nothing to file does not count as filed.
    EXPECT_FALSE(Raport[1].ADatLinii);
    EXPECT_FALSE(Raport[1].TotulPreluat);
}

// A data folder written in the settings with "//" and "/./", and a base folder given so:
// the filed ".pi" names the statement by its cleaned path, which is where it lies.
TEST_F(PreluareFinala, TheFiledParameterFileNamesTheStatementByItsCleanedPath) {
    SetProgramDir(Radacina_ + "/program-inexistent"); // not writable: the setting decides
    QSettings().setValue(QStringLiteral("paths/data"), QString::fromStdString(Radacina_ + "//date/./"));
    EXPECT_EQ(DosarDateCentralizare(), Radacina_ + "/date/DateCentralizare");
    // Each case pairs the base folder handed to the dialog with the spelling expected in the
    // parameter file. "//alta//DateCentralizare/" must lose both its doubled separators and its
    // trailing one.
    struct TCaz {
        const char* Nume;
        std::string Baza; // empty: the data folder's
        std::string Curata;
    } Cazuri[] = {
        {"from the setting", "", Radacina_ + "/date/DateCentralizare"},
        {"given with //", Radacina_ + "//alta//DateCentralizare/", Radacina_ + "/alta/DateCentralizare"},
    };
    for (const TCaz& C : Cazuri) {
        // Both cases write the same statement, but into different base folders, so the second
        // raises no question about an earlier import and the message list stays empty.
        ScrieSituatie(Colectat("1.kpv106"), {{"0001", "111", "Scoala"}});
        TPreluareFinala Dialog(nullptr, &Mesaje_, C.Baza);
        Dialog.SetAzi([] { return Azi; });
        Dialog.Analizeaza(Import_, {});
        Dialog.RzBitBtn1()->click();
        EXPECT_TRUE(Mesaje_.Primite.empty()) << C.Nume;
        const std::string Situatie = C.Curata + "/cf111/0001/1000.kpv106";
        EXPECT_EQ(Citeste(C.Curata + "/cf111/0001/preluare.pi"),
                  "data=05.04.2006\r\nfisier=" + Situatie + "\r\ninfo=Fara erori\r\nimg=3\r\n")
            << C.Nume;
        EXPECT_TRUE(QFileInfo::exists(QString::fromStdString(Situatie))) << C.Nume;
    }
    // Undoes the program folder set above, which would otherwise carry over into later tests. The
    // checks here are EXPECT, which continue after a failure, so this line is still reached; a
    // failing ASSERT would return before it.
    SetProgramDir({});
}

} // namespace

} // namespace kpv
