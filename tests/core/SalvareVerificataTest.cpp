/*
 * Saves a small statement of three units to a temporary folder and compares the result, byte for
 * byte, with what the same writer produces in memory. The fixture builds the bank and installs a
 * wait window that records its calls, so a test can check the files, the reported steps and the
 * bank's two flags together. Failures are provoked through broken cells, unexpected tables, links,
 * a size limit and a full disk, and MesajulLui turns the outcome into text, "<nimic>" standing for
 * no error. A save works first on a copy named like the statement with "2" added, which is why
 * that name recurs in the checks. The backup tests reuse the same fixture and add time slots,
 * rotation and slot folders that cannot be used. The wait window, the program folder and the file
 * size limit belong to the whole process, so whatever changes them puts them back.
 */
#include "tests/core/FisierDeTest.h"

#include "core/cells/MesajeCelule.h"
#include "core/bankfile/FisierBancaDeDate.h"
#include "core/bankfile/TCititorFlux.h"
#include "core/bankfile/TScriitorBancaDeDate.h"
#include "core/bankfile/TScriitorFlux.h"
#include "core/bankfile/TVerificatorBancaDeDate.h"
#include "core/filesystem/AppPaths.h"
#include "core/interaction/IAsteptatiPutin.h"
#include "tests/support/DosarMic.h"
#include "tests/support/PozitieLinie.h"

#include <gtest/gtest.h>

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <filesystem>

#include <sys/resource.h>

namespace kpv {

namespace fs = std::filesystem;

namespace {

// The wait window: notes every call; can be made to fail where a real window could.
class TFereastraInregistrata : public kpv::IAsteptatiPutin {
public:
    void Porneste(const std::string& Mesaj) override {
        // The call is recorded before the throw, so a failed opening still shows in Pasi. The
        // prefix tells the opening text apart from the progress texts, which are stored bare.
        Pasi.push_back("Porneste " + Mesaj);
        if (EsueazaLaPorneste)
            throw std::runtime_error("fereastra nu porneste");
    }
    void Progres(const std::string& Text) override { Pasi.push_back(Text); }
    void Opreste() override {
        // Recorded first here too, so a test can prove that closing was attempted even when it
        // fails.
        Pasi.push_back("Opreste");
        if (EsueazaLaOpreste)
            throw std::runtime_error("fereastra nu se opreste");
    }

    // Grows over all the saves of a test; one that needs the steps of a single save must clear it
    // first.
    std::vector<std::string> Pasi;
    bool EsueazaLaPorneste = false;
    bool EsueazaLaOpreste = false;
};

// A computed cell whose reading fails, as a formula that refers to itself does.
class TCelulaCirculara : public ICelulaDate {
public:
    bool EsteText() const override { return false; }
    std::string CaText() const override { return ""; }
    bool CaBoolean() const override { return false; }
    // The one member that fails. The cell says it is neither text nor stored, so a save has to ask
    // for its value and meets the error in the middle of writing.
    Currency Valoare() const override { throw std::runtime_error(MesajeCelule::ReferintaCirculara); }
    void SetValoare(Currency) override {}
    bool EsteReadOnly() const override { return true; }
    std::string TextReferinta() const override { return ""; }
    bool EsteCelulaStocata() const override { return false; }
    void Marcheaza() override {}
    bool EsteMarcata() const override { return false; }
    void ConstruiesteReferinte(IListaReferinta&, int, int) override {}
    std::string Descriere() const override { return ""; }
};

// Sorted by name, so a test can compare the result with a fixed list. QDir::System makes the
// listing include links whose target is missing, which a plain listing would leave out.
std::vector<std::string> NumeInDosar(const std::string& Dosar) {
    std::vector<std::string> Nume;
    for (const QString& N : QDir(QString::fromStdString(Dosar))
                                .entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System, QDir::Name))
        Nume.push_back(N.toStdString());
    return Nume;
}

// Three units with a configuration record each; the configurator gives every unit BILANT.
class SalvareVerificata : public ::testing::Test {
protected:
    void SetUp() override {
        // A fatal failure here skips the test body, so nothing is written to a path that does not
        // exist.
        ASSERT_TRUE(Dosar_.isValid());
        // The request has to come before AplicaConfiguratoarele, which creates the tables; Celula
        // finds no table to reach into until both have run.
        Configurator_.Cere("BILANT", Sablon_);
        kpv::SetAsteptatiPutin(&Fereastra_);
        for (const char* Cod : {"0001", "0002", "0003"}) {
            TUnitate& Unitate = AdaugaUnitate(Banca_, Cod, std::string("Unitatea ") + Cod);
            Unitate.Configuratii().GasesteSauCreeaza("CONFIG").Valori = {Cod, "x"};
        }
        Banca_.AplicaConfiguratoarele();
        // Unit 0002 gets 15000 in row 01, column C2, and unit 0003 gets -70000 in row 02, column
        // C1. Later tests look for these two values after loading, so changing them here means
        // changing them there.
        Celula(1, 0, 1).SetValoare(15000);
        Celula(2, 1, 0).SetValoare(-70000);
        Cale = Cale_("Stat.kpv106");
    }
    // The installed pointer leads to a member of this fixture, so it must be cleared before the
    // fixture is destroyed.
    void TearDown() override { kpv::SetAsteptatiPutin(nullptr); }

    // All three positions count from 0, and table 0 is BILANT, the only one the configurator asks
    // for in SetUp.
    ICelulaDate& Celula(int Unitate, int Linie, int Coloana) {
        return *Banca_.Unitati().Unitate(Unitate).Tabele().Tabel(0).Linii().Linie(Linie).CelulaPtr(Coloana);
    }
    std::string Cale_(const std::string& Nume) const {
        return Dosar_.filePath(QString::fromStdString(Nume)).toStdString();
    }
    // Gives the bytes a save should have produced, without touching the disk. It reflects the bank
    // at the moment of the call, so a test must not change the bank between the save and the
    // comparison.
    std::string InMemorie() const {
        TScriitorFlux Flux;
        TScriitorBancaDeDate(Banca_).Scrie(Flux);
        return Flux.Continut();
    }

    // Members are built in this order and destroyed in reverse: Configurator_ already exists when
    // Instalate_ receives its address, and the bank goes away before the configurator and the
    // window it worked with.
    QTemporaryDir Dosar_;
    TSablonDeTest Sablon_{{{"C1", ""}, {"C2", ""}}, {{"01", ""}, {"02", ""}}};
    TConfiguratorDeTest Configurator_;
    TConfiguratoareInstalate Instalate_{{&Configurator_}};
    TFereastraInregistrata Fereastra_;
    TBancaDeDate Banca_;
    std::string Cale;
};

// A good save clears the modified flag, releases the in-progress flag and leaves two identical
// files, the statement and its copy with "2" added.
TEST_F(SalvareVerificata, WritesBothFilesAlikeAndReportsTheSteps) {
    // Set by hand so that the cleared flag below can only be the work of the save.
    Banca_.SetModificat(true);
    Banca_.SalveazaInFisier(Cale);
    EXPECT_FALSE(Banca_.Modificat());
    EXPECT_FALSE(Banca_.SalvareInCurs());
    const std::string Scris = CitesteFisier(Cale);
    EXPECT_EQ(Scris, InMemorie());
    EXPECT_EQ(CitesteFisier(Cale + "2"), Scris);
    // No temporary file is left beside the statement.
    EXPECT_EQ(NumeInDosar(Dosar_.path().toStdString()), (std::vector<std::string>{"Stat.kpv106", "Stat.kpv1062"}));
    // The order is part of the check: all the headers come before any unit's data, and the window
    // closes only after the written file has been verified and validated.
    EXPECT_EQ(Fereastra_.Pasi, (std::vector<std::string>{
                                   "Porneste Salvez datele",
                                   "Prima salvare",
                                   "Header unitatea Unitatea 0001",
                                   "Header unitatea Unitatea 0002",
                                   "Header unitatea Unitatea 0003",
                                   "Date unitatea Unitatea 0001",
                                   "Date unitatea Unitatea 0001, tabelul 1/1: BILANT",
                                   "Date unitatea Unitatea 0002",
                                   "Date unitatea Unitatea 0002, tabelul 1/1: BILANT",
                                   "Date unitatea Unitatea 0003",
                                   "Date unitatea Unitatea 0003, tabelul 1/1: BILANT",
                                   "Verific fisierul generat",
                                   "Validez rezultatul final",
                                   "Opreste",
                               }));
}

// Save, load, save again: the same bytes.
TEST_F(SalvareVerificata, ARoundTripGivesTheSameBytes) {
    // The literal is split because "c" is a hexadecimal digit: written together, \x98c would be
    // read as a single escape. The two bytes are the UTF-8 form of a Romanian letter, so text
    // outside ASCII goes through the round trip too.
    Banca_.Unitati().Unitate(0).Denumire =
        "\xC8\x98"
        "coala";
    // A length of 400 does not fit in one byte, so the round trip also covers a text longer than
    // 255.
    Banca_.Unitati().Unitate(2).Antet2 = std::string(400, 'a');
    Banca_.SalveazaInFisier(Cale);
    TBancaDeDate Citita;
    Citita.IncarcaDinFisier(Cale);
    const std::string A2 = Cale_("A2.kpv106");
    Citita.SalveazaInFisier(A2);
    EXPECT_EQ(CitesteFisier(A2), CitesteFisier(Cale));
    // Equal files alone would not show that values were read back, so one value from SetUp is
    // looked up in the loaded bank.
    EXPECT_EQ(Citita.Unitati().Unitate(2).Tabele().Tabel(0).Linii().Linie(1).Valoare(0), -70000);
}

// The statement is replaced by a new file, never rewritten in place: a second name of the
// old file keeps the old bytes whole.
TEST_F(SalvareVerificata, TheOldFileIsReplacedNotRewritten) {
    ScrieFisier(Cale, "continut vechi");
    const std::string Vechi = Cale_("vechi.kpv106");
    // Both names lead to the same file on disk. A save that wrote into the existing file would
    // change what Vechi shows, while one that puts a new file at Cale leaves it alone.
    fs::create_hard_link(Cale, Vechi);
    Banca_.SalveazaInFisier(Cale);
    EXPECT_EQ(CitesteFisier(Vechi), "continut vechi");
    EXPECT_EQ(CitesteFisier(Cale), InMemorie());
}

// With a unit selected, the file holds that unit alone and the header steps are not reported. The
// modified flag still ends up false, although the other two units were not written.
TEST_F(SalvareVerificata, OnlyTheUnitToSaveIsWritten) {
    Banca_.SetUnitateDeSalvat(&Banca_.Unitati().Unitate(1));
    Banca_.SalveazaInFisier(Cale);
    EXPECT_FALSE(Banca_.Modificat());
    EXPECT_EQ(std::count_if(Fereastra_.Pasi.begin(), Fereastra_.Pasi.end(),
                            [](const std::string& P) { return P.rfind("Header", 0) == 0; }),
              0);
    TBancaDeDate Citita;
    Citita.IncarcaDinFisier(Cale);
    ASSERT_EQ(Citita.Unitati().Count(), 1);
    EXPECT_EQ(Citita.Unitati().Unitate(0).Cod(), "0002");
    EXPECT_EQ(Citita.Unitati().Unitate(0).Tabele().Tabel(0).Linii().Linie(0).Valoare(1), 15000);
    // The search uses the code as TOcteti encodes it for the file, to show that the first unit
    // left no trace.
    EXPECT_EQ(CitesteFisier(Cale).find(TOcteti().Text("0001").Date), std::string::npos);
}

// The second request returns without an error, a window or a file, and leaves both flags as they
// were. A caller therefore cannot tell from the return alone that nothing was saved; the modified
// flag, still set, is what shows it.
TEST_F(SalvareVerificata, ASaveInProgressIgnoresAnotherRequest) {
    Banca_.SetSalvareInCurs(true);
    Banca_.SetModificat(true);
    Banca_.SalveazaInFisier(Cale);
    EXPECT_FALSE(QFileInfo::exists(QString::fromStdString(Cale)));
    EXPECT_TRUE(Fereastra_.Pasi.empty());
    EXPECT_TRUE(Banca_.Modificat());
    EXPECT_TRUE(Banca_.SalvareInCurs());
}

struct TCazEsec {
    const char* Nume;
    // Applied to a freshly configured bank just before the save, so each case breaks exactly one
    // thing.
    std::function<void(TBancaDeDate&)> Strica;
    std::string Mesaj;
};

// A failed save leaves the statement and the modified flag as they were, and closes the
// wait window.
TEST_F(SalvareVerificata, FailuresLeaveTheFileUntouched) {
    // The first case fails while a value is being read and must pass on the cell's own message;
    // the second has readable values but a table the configurators do not call for, and gets the
    // general message.
    const TCazEsec Cazuri[] = {
        {"celula care esueaza",
         [](TBancaDeDate& B) {
             B.Unitati().Unitate(0).Tabele().Tabel(0).Linii().Linie(0).InlocuiesteCelula(
                 1, std::make_shared<TCelulaCirculara>());
         },
         "Referinta circulara"},
        {"un tabel pe care configuratorii nu il refac",
         [this](TBancaDeDate& B) { CreeazaTabel(B.Unitati().Unitate(0), "ALT", Sablon_); },
         "Salvarea datelor a esuat! Varugam inchideti si redeschideti programul!"},
    };
    for (const TCazEsec& Caz : Cazuri) {
        // Each case has its own bank, so the damage done by one does not reach the next.
        TBancaDeDate Banca;
        AdaugaUnitate(Banca, "0001", "U");
        Banca.AplicaConfiguratoarele();
        Caz.Strica(Banca);
        ScrieFisier(Cale, "vechi");
        Banca.SetModificat(true);
        // Without this, the last step could be the "Opreste" of the previous case.
        Fereastra_.Pasi.clear();
        EXPECT_EQ(MesajulLui([&] { Banca.SalveazaInFisier(Cale); }), Caz.Mesaj) << Caz.Nume;
        EXPECT_EQ(CitesteFisier(Cale), "vechi") << Caz.Nume;
        EXPECT_TRUE(Banca.Modificat()) << Caz.Nume;
        EXPECT_FALSE(Banca.SalvareInCurs()) << Caz.Nume;
        // Fatal on purpose: back() on an empty vector is undefined.
        ASSERT_FALSE(Fereastra_.Pasi.empty());
        EXPECT_EQ(Fereastra_.Pasi.back(), "Opreste") << Caz.Nume;
    }
}

// The read-back check passes the file as written and refuses it after any change to what
// it holds, wherever the change falls; a file cut short anywhere fails as well.
TEST_F(SalvareVerificata, TheCheckRejectsAChangedFile) {
    Celula(0, 0, 0).SetValoare(70000);
    // The formula refers to row 01, column C1 of BILANT in unit 0001, which was just set to 70000,
    // so it yields 210000. The names are in lower case although the table and column are defined
    // in upper case.
    Banca_.Unitati().Unitate(0).Tabele().Tabel(0).Linii().Linie(1).InlocuiesteCelula(
        1, Banca_.CompileazaExpresie("{01/c1@bilant@0001}*3", "Triplu", false));
    const TScriitorBancaDeDate Scriitor(Banca_);
    TScriitorFlux Flux;
    // Filled by the writer with the computed values only: the stored 70000, 15000 and -70000 do
    // not appear in it. The verifier receives this list to compare with what it reads.
    std::vector<Currency> Calculate;
    Scriitor.Scrie(Flux, &Calculate);
    const std::string Scris = Flux.Continut();
    ASSERT_EQ(Calculate, std::vector<Currency>{210000});
    const auto Verifica = [&](const std::string& Octeti) {
        // A new reader and a new verifier for each call, so a rejected file leaves nothing behind
        // for the next one.
        return MesajulLui([&] {
            TCititorFlux Citire(Octeti.data(), Octeti.size());
            TVerificatorBancaDeDate(Scriitor.UnitatiDeScris(), Calculate).Verifica(Citire);
        });
    };
    EXPECT_EQ(Verifica(Scris), "<nimic>");

    // The last occurrence of A's bytes replaced by B's.
    const auto Inlocuit = [&Scris](const TOcteti& A, const TOcteti& B) {
        std::string Octeti = Scris;
        // The last occurrence matters for codes that appear more than once: headers are written
        // before data, so the last "0003" is the one that opens a section of values.
        const std::size_t Unde = Octeti.rfind(A.Date);
        // ASSERT_NE cannot be used in a lambda that returns a value. If the bytes are not found,
        // the unchanged file is returned, which passes the check and so makes the case fail below
        // as well.
        EXPECT_NE(Unde, std::string::npos);
        return Unde == std::string::npos ? Octeti : Octeti.replace(Unde, A.Date.size(), B.Date);
    };
    // The text replacements have as many characters as the originals, so it is the content that
    // has to give them away. The row count is changed together with the table name before it,
    // since the number 2 alone could match elsewhere.
    const std::vector<std::pair<const char*, std::string>> Schimbate = {
        {"o valoare stocata", Inlocuit(TOcteti().Bani(-70000), TOcteti().Bani(-70001))},
        {"o valoare calculata", Inlocuit(TOcteti().Bani(210000), TOcteti().Bani(210001))},
        {"codul unui rand", Inlocuit(TOcteti().Text("02"), TOcteti().Text("03"))},
        {"codul unei coloane", Inlocuit(TOcteti().Text("C2"), TOcteti().Text("C3"))},
        {"un tabel", Inlocuit(TOcteti().Text("BILANT"), TOcteti().Text("BILANX"))},
        {"unitatea unei sectiuni de valori", Inlocuit(TOcteti().Text("0003"), TOcteti().Text("0004"))},
        {"numele unei unitati", Inlocuit(TOcteti().Text("Unitatea 0002"), TOcteti().Text("Unitatea 0009"))},
        {"o inregistrare de configurare", Inlocuit(TOcteti().Text("x"), TOcteti().Text("y"))},
        {"numarul de randuri", Inlocuit(TOcteti().Text("BILANT").Intreg(2), TOcteti().Text("BILANT").Intreg(1))},
        {"octeti dupa sfarsit", Scris + TOcteti().Intreg(0).Date},
    };
    for (const auto& [Nume, Octeti] : Schimbate)
        EXPECT_EQ(Verifica(Octeti), FisierBancaDeDate::MesajSalvareEsuata) << Nume;
    // Tries every cut, from an empty file to one byte short. Only the presence of an error is
    // required, not its text, because a cut can also surface as a reading error.
    for (std::size_t Lungime = 0; Lungime < Scris.size(); ++Lungime)
        EXPECT_NE(Verifica(Scris.substr(0, Lungime)), "<nimic>") << Lungime;
}

// A unit holding a table its configuration records do not call for would lose its values
// at the next load: the save refuses it, and also a unit lacking a table they call for.
TEST_F(SalvareVerificata, TheTablesMustBeTheOnesCalledFor) {
    CreeazaTabel(Banca_.Unitati().Unitate(1), "ALT", Sablon_);
    EXPECT_EQ(MesajulLui([&] { Banca_.SalveazaInFisier(Cale); }), FisierBancaDeDate::MesajSalvareEsuata);
    TSablonDeTest Altul{{{"C1", ""}}, {{"01", ""}}};
    TBancaDeDate Lipsa;
    AdaugaUnitate(Lipsa, "0001", "U");
    Lipsa.AplicaConfiguratoarele();
    // Requested after Lipsa was configured, so its unit has BILANT but not NOU. Configuring it
    // again below adds the missing table, and the same save then succeeds.
    Configurator_.Cere("NOU", Altul);
    EXPECT_EQ(MesajulLui([&] { Lipsa.SalveazaInFisier(Cale); }), FisierBancaDeDate::MesajSalvareEsuata);
    Lipsa.AplicaConfiguratoarele();
    EXPECT_EQ(MesajulLui([&] { Lipsa.SalveazaInFisier(Cale); }), "<nimic>");
}

// The window that fails to open is still closed and its error reaches the caller; one
// that fails to close neither hides the save's own error nor undoes a good save.
TEST_F(SalvareVerificata, AWindowThatFailsNeitherHidesTheSavesErrorNorUndoesAGoodSave) {
    Banca_.SetModificat(true);
    Fereastra_.EsueazaLaPorneste = true;
    EXPECT_EQ(MesajulLui([&] { Banca_.SalveazaInFisier(Cale); }), "fereastra nu porneste");
    // The window is closed even though it never opened properly, and no step lies between the two
    // calls because writing had not begun.
    EXPECT_EQ(Fereastra_.Pasi, (std::vector<std::string>{"Porneste Salvez datele", "Opreste"}));
    EXPECT_FALSE(QFileInfo::exists(QString::fromStdString(Cale)));
    EXPECT_FALSE(Banca_.SalvareInCurs());
    EXPECT_TRUE(Banca_.Modificat());

    Fereastra_.EsueazaLaPorneste = false;
    Fereastra_.EsueazaLaOpreste = true;
    TCelulaLa Pozitie(Banca_.Unitati().Unitate(0).Tabele().Tabel(0).Linii().Linie(0), 1);
    // Keeps the original cell alive while the failing one takes its place, so it can be put back
    // for the last part of the test.
    const PCelulaDate Stocata = Pozitie;
    Pozitie = std::make_shared<TCelulaCirculara>();
    // Two errors occur here, the cell's during the save and the window's at closing; the caller
    // must receive the first.
    EXPECT_EQ(MesajulLui([&] { Banca_.SalveazaInFisier(Cale); }), "Referinta circulara");
    EXPECT_EQ(Fereastra_.Pasi.back(), "Opreste");
    EXPECT_FALSE(Banca_.SalvareInCurs());
    EXPECT_TRUE(Banca_.Modificat());

    Pozitie = Stocata;
    // Only the closing fails now. The file is already complete, so the error is dropped and both
    // flags end as after any good save.
    EXPECT_EQ(MesajulLui([&] { Banca_.SalveazaInFisier(Cale); }), "<nimic>");
    EXPECT_EQ(CitesteFisier(Cale), InMemorie());
    EXPECT_FALSE(Banca_.Modificat());
    EXPECT_FALSE(Banca_.SalvareInCurs());
}

// The message names the path with "2" added, because the working copy is the first file the save
// tries to create.
TEST_F(SalvareVerificata, AFolderThatCannotBeWrittenNamesTheFileItCouldNotCreate) {
    const std::string CaleLipsa = Cale_("lipsa/Stat.kpv106");
    EXPECT_EQ(
        MesajulLui([&] { Banca_.SalveazaInFisier(CaleLipsa); }).rfind("Cannot create file \"" + CaleLipsa + "2\"", 0),
        0u);
    EXPECT_FALSE(Banca_.SalvareInCurs());
}

// A file size limit makes the system refuse the bytes past the first few hundred.
TEST_F(SalvareVerificata, AWriteTheSystemRefusesLeavesTheOldFileAndTheBankModified) {
    ScrieFisier(Cale, "vechi");
    Banca_.SetModificat(true);
    // Makes sure the statement is well above the 300-byte limit set below; a smaller one would be
    // saved without meeting it.
    ASSERT_GT(InMemorie().size(), 512u);
    struct rlimit Vechi {};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &Vechi), 0);
    // Going over the limit raises SIGXFSZ, which by default ends the process. When it is ignored,
    // the write fails with "File too large" instead, the error this test is about.
    const auto Semnal = std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit Mica = Vechi;
    // Only the soft limit is lowered, so the old value can be restored without special rights.
    Mica.rlim_cur = 300;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &Mica), 0);
    // The message is kept and checked later, so that the limit, which applies to every file the
    // process writes, is lifted before anything else runs.
    const std::string Mesaj = MesajulLui([&] { Banca_.SalveazaInFisier(Cale); });
    ::setrlimit(RLIMIT_FSIZE, &Vechi);
    std::signal(SIGXFSZ, Semnal);
    EXPECT_EQ(Mesaj, "Stream write error. File too large");
    EXPECT_EQ(CitesteFisier(Cale), "vechi");
    EXPECT_FALSE(QFileInfo::exists(QString::fromStdString(Cale + "2")));
    EXPECT_TRUE(Banca_.Modificat());
}

// A small file system with no room left, where the test may mount one.
TEST_F(SalvareVerificata, AFullDiskLeavesTheOldFileAndTheBankModified) {
    const TDosarMic Mic(Cale_("mic"), "size=64k");
    if (!Mic.Montat())
        GTEST_SKIP() << Mic.Motiv();
    const std::string CaleMica = Mic.Cale() + "/Stat.kpv106";
    // The old statement must be written before the filler takes the remaining space.
    ScrieFisier(CaleMica, "vechi");
    {
        QFile Umplutura(QString::fromStdString(Mic.Cale() + "/umplutura"));
        ASSERT_TRUE(Umplutura.open(QIODevice::WriteOnly));
        const QByteArray Bloc(4096, 'x');
        // Stops at the first block that is not taken whole. The enclosing scope then closes the
        // file, which flushes what Qt still holds in its buffer before the save starts.
        while (Umplutura.write(Bloc) == Bloc.size()) {
        }
    }
    Banca_.SetModificat(true);
    EXPECT_EQ(MesajulLui([&] { Banca_.SalveazaInFisier(CaleMica); }), "Stream write error. No space left on device");
    EXPECT_EQ(CitesteFisier(CaleMica), "vechi");
    EXPECT_FALSE(QFileInfo::exists(QString::fromStdString(CaleMica + "2")));
    EXPECT_TRUE(Banca_.Modificat());
}

// A link planted at the working copy's name is refused, not written through.
TEST_F(SalvareVerificata, TheWorkingCopyFollowsNoLinks) {
    const std::string Tinta = Cale_("altceva");
    ScrieFisier(Tinta, "al altcuiva");
    // The save must fail rather than remove the link or write through it: the target keeps its
    // content and the link is still there afterwards.
    fs::create_symlink(Tinta, Cale + "2");
    ScrieFisier(Cale, "vechi");
    EXPECT_EQ(MesajulLui([&] { Banca_.SalveazaInFisier(Cale); }),
              "Cannot create file \"" + Cale + "2\". Is a symbolic link");
    EXPECT_EQ(CitesteFisier(Tinta), "al altcuiva");
    EXPECT_EQ(CitesteFisier(Cale), "vechi");
    EXPECT_TRUE(fs::is_symlink(Cale + "2"));
}

// In the program's data folder the statement's name is the program's: a link planted there
// is replaced, its target left alone. Elsewhere a link is the user's own, and the file it
// names is the one saved.
TEST_F(SalvareVerificata, ALinkAtTheNameInTheDataFolderIsNotFollowed) {
    const std::string Tinta = Cale_("altceva");
    for (const bool DosarDeDate : {true, false}) {
        SCOPED_TRACE(DosarDeDate ? "in the data folder" : "elsewhere");
        // Rewritten on each pass, so both start from the same target. Removing Cale deletes the
        // name itself, be it a link or the file left by the first pass.
        ScrieFisier(Tinta, "al altcuiva");
        fs::remove(Cale);
        fs::create_symlink(Tinta, Cale);
        kpv::SetProgramDir(DosarDeDate ? Dosar_.path().toStdString() : std::string());
        Banca_.SalveazaInFisier(Cale);
        if (DosarDeDate) {
            EXPECT_EQ(CitesteFisier(Tinta), "al altcuiva");
            EXPECT_FALSE(fs::is_symlink(Cale));
            EXPECT_EQ(CitesteFisier(Cale), InMemorie());
        } else {
            EXPECT_TRUE(fs::is_symlink(Cale));
            EXPECT_EQ(CitesteFisier(Tinta), InMemorie());
        }
    }
    // The program folder outlives the fixture and TearDown does not reset it, so it is cleared
    // here for the tests that follow.
    kpv::SetProgramDir({});
}

// ---- Backups

class CopiiDeSiguranta : public SalvareVerificata {
protected:
    // All the times fall on 15 April 2006, which is where the 20060415 in the expected names comes
    // from.
    static QDateTime La(int Ora, int Minut) { return QDateTime(QDate(2006, 4, 15), QTime(Ora, Minut)); }
    // Counts the openings of the window since the start of the test, one for each save that was
    // begun.
    int Salvari() const {
        return static_cast<int>(std::count(Fereastra_.Pasi.begin(), Fereastra_.Pasi.end(), "Porneste Salvez datele"));
    }
};

// At 10:05 the three slots are empty, so each gets a copy, named by the start of its period: 1000
// for the hour and 0000 for the day, but 1001 in the ten-minute slot. Making backups does not
// clear the modified flag, since the statement itself has not been saved.
TEST_F(CopiiDeSiguranta, ThreeSlotsKeepCopiesNamedByTheirTime) {
    Banca_.SetModificat(true);
    Banca_.SalveazaCopiiDeSiguranta(Cale, La(10, 5));
    EXPECT_TRUE(Banca_.Modificat());
    EXPECT_EQ(Salvari(), 3);
    const std::string Dosar = this->Dosar_.path().toStdString();
    EXPECT_EQ(NumeInDosar(Dosar + "/10minute"),
              (std::vector<std::string>{"200604151001Stat.kpv106", "200604151001Stat.kpv1062"}));
    EXPECT_EQ(NumeInDosar(Dosar + "/1ora"),
              (std::vector<std::string>{"200604151000Stat.kpv106", "200604151000Stat.kpv1062"}));
    EXPECT_EQ(NumeInDosar(Dosar + "/1zi"),
              (std::vector<std::string>{"200604150000Stat.kpv106", "200604150000Stat.kpv1062"}));
    EXPECT_EQ(CitesteFisier(Dosar + "/1zi/200604150000Stat.kpv106"), InMemorie());
    // The statement itself is the caller's to save.
    EXPECT_FALSE(QFileInfo::exists(QString::fromStdString(Cale)));

    Banca_.SetModificat(false);
    // 10:08 falls in the same ten minutes, hour and day as 10:05, so all three copies already
    // exist and nothing is written.
    Banca_.SalveazaCopiiDeSiguranta(Cale, La(10, 8));
    EXPECT_EQ(Salvari(), 3);
    EXPECT_FALSE(Banca_.Modificat());

    // 10:59 is still in the same hour and day but in a later ten-minute period, so exactly one
    // copy is added, 1050. It is made although the bank is not marked as modified.
    Banca_.SalveazaCopiiDeSiguranta(Cale, La(10, 59));
    EXPECT_EQ(Salvari(), 4);
    EXPECT_TRUE(QFileInfo::exists(QString::fromStdString(Dosar + "/10minute/200604151050Stat.kpv106")));
}

// The slot keeps the 20 newest backups of this statement, deleting the oldest with its
// second file; nothing else in the folder or below it is touched.
TEST_F(CopiiDeSiguranta, TheRotationDeletesOnlyThisStatementsCopies) {
    const std::string Slot = Dosar_.path().toStdString() + "/10minute";
    fs::create_directories(Slot + "/vechi");
    // Near misses, each differing from a real backup in one respect: another statement's name, no
    // time, eleven digits, a letter among the digits, lower case, an extra ending, or a place in a
    // subfolder.
    std::vector<std::string> Straine = {
        "199901010000Alt.kpv106",      "199901010000Alt.kpv1062",       "note.kpv106",
        "99990101000Stat.kpv106",      "x99901010000Stat.kpv106",       "199901010000stat.kpv106",
        "199901010000Stat.kpv106.bak", "vechi/199901010000Stat.kpv106",
    };
    // These 25 copies of another statement are older than this one's and exceed the limit of 20 by
    // themselves, so counting them would show up as wrong deletions.
    for (int I = 0; I < 25; ++I)
        Straine.push_back("1998010100" + QString::number(I).rightJustified(2, '0').toStdString() + "Alt.kpv106");
    // Each file holds its own name, so the check at the end notices an overwritten file as well as
    // a missing one.
    for (const std::string& Nume : Straine)
        ScrieFisier(Slot + "/" + Nume, Nume);
    // The name has the right form and the oldest date, but it is a link; it must be neither
    // counted among the 20 nor deleted.
    fs::create_symlink(Slot + "/note.kpv106", Slot + "/199001010000Stat.kpv106");
    // Twenty backups, from 1 to 20 March, fill the slot exactly. The new one makes 21, so only
    // that of 1 March goes, together with its second file, while 2 March keeps both.
    for (int Zi = 1; Zi <= 20; ++Zi) {
        const std::string Nume =
            "200603" + QString::number(Zi).rightJustified(2, '0').toStdString() + "1200Stat.kpv106";
        ScrieFisier(Slot + "/" + Nume, "copie");
        if (Zi <= 2)
            ScrieFisier(Slot + "/" + Nume + "2", "pereche");
    }

    Banca_.SalveazaCopiiDeSiguranta(Cale, La(10, 5));

    const std::vector<std::string> Ramase = NumeInDosar(Slot);
    EXPECT_EQ(std::count(Ramase.begin(), Ramase.end(), "200603011200Stat.kpv106"), 0);
    EXPECT_EQ(std::count(Ramase.begin(), Ramase.end(), "200603011200Stat.kpv1062"), 0);
    EXPECT_EQ(std::count(Ramase.begin(), Ramase.end(), "200603021200Stat.kpv106"), 1);
    EXPECT_EQ(std::count(Ramase.begin(), Ramase.end(), "200603021200Stat.kpv1062"), 1);
    EXPECT_EQ(std::count(Ramase.begin(), Ramase.end(), "200604151001Stat.kpv106"), 1);
    for (const std::string& Nume : Straine)
        EXPECT_EQ(CitesteFisier(Slot + "/" + Nume), Nume);
    EXPECT_TRUE(fs::is_symlink(Slot + "/199001010000Stat.kpv106"));
    // 19 older backups, 1 new one and its second file, 1 old second file, the link, the
    // folder and the foreign files (one of them inside the folder).
    EXPECT_EQ(Ramase.size(), 19u + 2 + 1 + 1 + 1 + Straine.size() - 1);
}

// A slot folder that is a link to a folder full of old backups of this statement: the
// slot fails before anything is written or deleted there, and the later slots are not
// tried; the folder it leads to keeps every file.
TEST_F(CopiiDeSiguranta, ASlotThatIsALinkDeletesNothingThere) {
    QTemporaryDir Strain;
    std::vector<std::string> Vechi;
    // More than the 20 a slot keeps, so a rotation that went through the link would delete some.
    // The names are created in ascending order and can be compared directly with the sorted
    // listing.
    for (int Zi = 1; Zi <= 25; ++Zi) {
        Vechi.push_back("200603" + QString::number(Zi).rightJustified(2, '0').toStdString() + "1200Stat.kpv106");
        ScrieFisier(Strain.filePath(QString::fromStdString(Vechi.back())).toStdString(), "al altcuiva");
    }
    fs::create_directory_symlink(Strain.path().toStdString(), Dosar_.filePath("10minute").toStdString());
    const std::string Mesaj = MesajulLui([&] { Banca_.SalveazaCopiiDeSiguranta(Cale, La(10, 5)); });
    EXPECT_NE(Mesaj.find("legatura simbolica"), std::string::npos) << Mesaj;
    EXPECT_EQ(NumeInDosar(Strain.path().toStdString()), Vechi);
    // 10minute is the first slot handled, so the absence of 1ora shows that the later ones were
    // not reached.
    EXPECT_FALSE(QFileInfo::exists(Dosar_.filePath("1ora")));
}

// An error of one slot stops the later ones.
TEST_F(CopiiDeSiguranta, AnErrorInOneSlotStopsTheRest) {
    // An ordinary file takes the name of the first slot's folder, so the folder cannot be created
    // or used.
    ScrieFisier(Dosar_.filePath("10minute").toStdString(), "nu e dosar");
    EXPECT_NE(MesajulLui([&] { Banca_.SalveazaCopiiDeSiguranta(Cale, La(10, 5)); }), "<nimic>");
    EXPECT_FALSE(QFileInfo::exists(Dosar_.filePath("1ora")));
}

} // namespace

} // namespace kpv
