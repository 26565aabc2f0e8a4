// PreluareKPV's main window: the register's tree, and opening an import in LumoKPV (a stub
// built by the tests records its arguments and working folder).
#include "centralizer/import/TPreluareFinala.h"
#include "centralizer/register/DosarCentralizare.h"
#include "centralizer/run/PornesteLumoKPV.h"
#include "centralizer/window/TLumoKPVPreluare.h"
#include "core/filesystem/AppPaths.h"
#include "tests/centralizer/SituatiiDeTest.h"
#include "tests/ui/MesajeDeTest.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QTreeWidget>

#include <filesystem>

namespace kpv {

namespace fs = std::filesystem;

namespace {

// Drives the main window over folders written in a temporary root and checks what its tree shows,
// which dialogs its buttons open and how an import reaches LumoKPV. A test first writes units,
// imports and candidate programs, then builds the window through Fereastra_, clicks its buttons
// and reads the tree, the collected messages or the stub's record. Dialogs are answered by a
// function handed to SetArataDialog, so no user is needed. Program folder and environment are
// state of the whole process, which TearDown puts back for the next test.
class FereastraPrincipala : public TRadacina {
protected:
    void SetUp() override {
        TRadacina::SetUp();
        // The program folder is one of the places where LumoKPV is looked for; keeping it under
        // the root means that only a copy placed there by the test is found.
        SetProgramDir(Radacina_ + "/program");
        QDir().mkpath(QString::fromStdString(Radacina_ + "/program"));
    }
    void TearDown() override {
        SetProgramDir({});
        qunsetenv("KPV_STUB_RECORD");
        TRadacina::TearDown();
    }

    // A unit folder (relative to the base folder) with its "info.ui".
    void Unitate(const std::string& Dosar, const std::string& CodFiscal, const std::string& Denumire) {
        QDir().mkpath(QString::fromStdString(InBaza(Dosar)));
        ScrieInfoUnitate(InBaza(Dosar), CodFiscal, Denumire);
    }

    // An import of the unit in Dosar (relative to the base folder), with its statement (a
    // whole one, without units).
    std::string Preluare(const std::string& Dosar, const std::string& Data, const std::string& Info, int Img) {
        // The import file is written by hand, with CRLF line ends, and its path is what comes
        // back, not the statement's, because LumoKPV is given the ".pi" file as its argument.
        const std::string Situatie = InBaza(Dosar + "/1000.kpv106");
        QDir().mkpath(QString::fromStdString(InBaza(Dosar)));
        ScrieSituatie(Situatie, {});
        Scrie(InBaza(Dosar + "/preluare.pi"), "data=" + Data + "\r\nfisier=" + Situatie + "\r\ninfo=" + Info +
                                                  "\r\nimg=" + std::to_string(Img) + "\r\n");
        return InBaza(Dosar + "/preluare.pi");
    }

    // The stub copied to Folder (relative to the root) as "LumoKPV".
    std::string Stub(const std::string& Folder) {
        const std::string Cale = Radacina_ + "/" + Folder + "/LumoKPV";
        QDir().mkpath(QString::fromStdString(Radacina_ + "/" + Folder));
        // QFile::copy does not overwrite, so the folder must not hold a "LumoKPV" yet. It carries
        // the permissions over too, which leaves the copy runnable.
        EXPECT_TRUE(QFile::copy(QStringLiteral(KPV_STUB_LUMOKPV), QString::fromStdString(Cale)));
        return Cale;
    }

    std::unique_ptr<TLumoKPVPreluare> Fereastra_() {
        // The base folder is taken at this moment, so a test that changes Baza_ has to do it
        // before this call. The window gets a plain pointer to the register, which the fixture
        // owns: a second call would destroy the register that an earlier window still uses.
        Registru_ = std::make_unique<TInfoPreluari>(Baza_);
        return std::make_unique<TLumoKPVPreluare>(nullptr, Registru_.get(), &Mesaje_);
    }

    std::unique_ptr<TInfoPreluari> Registru_;
    TMesajeDeTest Mesaje_;
};

TEST_F(FereastraPrincipala, TheTreeShowsUnitsAndTheirImportsOldestFirst) {
    Unitate("cf123", "123", "Scoala 1");
    // Folder 0001 has the later date and 0002 the earlier one, so the order checked below can come
    // only from the dates, not from the folder numbers.
    Preluare("cf123/0001", "05.03.2006", "Fara erori", 3);
    Preluare("cf123/0002", "01.02.2006", "Cu 2 erori identificate", 2);
    Unitate("CF45", "45", "Gradinita cu program prelungit nr. 3");

    auto F = Fereastra_();
    EXPECT_EQ(F->windowTitle(), "Preluare situatii pentru KPV");
    EXPECT_TRUE(F->RzBitBtn2()->isEnabled());
    EXPECT_TRUE(F->RzBitBtn6()->isEnabled());
    QTreeWidget& VT = *F->VT();
    EXPECT_EQ(VT.headerItem()->text(0), "Descriere");
    EXPECT_EQ(VT.headerItem()->text(1), "Observatii");
    ASSERT_EQ(VT.topLevelItemCount(), 2);

    const QTreeWidgetItem& Scoala = *VT.topLevelItem(0);
    EXPECT_EQ(Scoala.text(0), "123 - Scoala 1");
    // The unit's row repeats the remark and the image of its newest import, the one of 5 March
    // ("Fara erori", 3), not those of the import in the highest numbered folder.
    EXPECT_EQ(Scoala.text(1), "Fara erori");
    EXPECT_EQ(F->Linie(Scoala).ImagineDescriere, 9);
    EXPECT_EQ(F->Linie(Scoala).ImagineObservatii, 3);
    ASSERT_EQ(Scoala.childCount(), 2);
    EXPECT_EQ(Scoala.child(0)->text(0), "    1 februarie 2006");
    EXPECT_EQ(Scoala.child(0)->text(1), "Cu 2 erori identificate");
    // An import's row has no image beside its description, given as -1; its remark's image is the
    // "img" value of its own file, here 2.
    EXPECT_EQ(F->Linie(*Scoala.child(0)).ImagineDescriere, -1);
    EXPECT_EQ(F->Linie(*Scoala.child(0)).ImagineObservatii, 2);
    EXPECT_EQ(Scoala.child(1)->text(0), "    5 martie 2006");

    const QTreeWidgetItem& Goala = *VT.topLevelItem(1);
    EXPECT_EQ(Goala.text(0), "45 - Gradinita cu program prelungit nr. 3");
    // A unit without imports is still listed, with a fixed remark and image 0.
    EXPECT_EQ(Goala.text(1), "Nu am preluat situatiile financiare");
    EXPECT_EQ(F->Linie(Goala).ImagineObservatii, 0);

    VT.expandAll();
    VT.setCurrentItem(VT.topLevelItem(0)->child(1));
    F->show();
    SalveazaImagine(*F, QStringLiteral("fereastra-principala"));

    // "Actualizeaza lista" reads the folders anew; the tree keeps no line of a unit gone.
    fs::remove_all(InBaza("cf123"));
    F->RzBitBtn3()->click();
    ASSERT_EQ(VT.topLevelItemCount(), 1);
    // Four rows were held before: two units and two imports. With cf123 gone, its row and both its
    // import rows must go too, leaving just the row of CF45.
    EXPECT_EQ(F->LiniiVT().size(), 1u);
    EXPECT_TRUE(Mesaje_.Primite.empty());
}

TEST_F(FereastraPrincipala, AddingAUnitReloadsTheTree) {
    auto F = Fereastra_();
    // Runs in place of showing the dialog. The fields are found by their order among the dialog's
    // children: first the fiscal code, then the name, and the first button confirms, so reordering
    // them in the dialog breaks this test.
    F->SetArataDialog([](QDialog& Dialog) {
        Dialog.findChildren<QLineEdit*>().at(0)->setText(QStringLiteral("77"));
        Dialog.findChildren<QLineEdit*>().at(1)->setText(QStringLiteral("Club"));
        Dialog.findChildren<QPushButton*>().at(0)->click();
        // The window gets the result the click left in the dialog, as it would after a real
        // confirmation.
        return Dialog.result();
    });
    F->RzBitBtn4()->click();
    ASSERT_EQ(F->VT()->topLevelItemCount(), 1);
    EXPECT_EQ(F->VT()->topLevelItem(0)->text(0), "77 - Club");
}

TEST_F(FereastraPrincipala, TheEmailAndConsolidationButtonsOpenTheirDialogs) {
    auto F = Fereastra_();
    std::vector<std::string> Deschise;
    // Rejected makes the window go on as if the user had cancelled, so just the titles matter and
    // neither dialog does its work.
    F->SetArataDialog([&](QDialog& Dialog) {
        Deschise.push_back(Dialog.windowTitle().toStdString());
        return static_cast<int>(QDialog::Rejected);
    });
    F->RzBitBtn2()->click();
    F->RzBitBtn6()->click();
    EXPECT_EQ(Deschise, (std::vector<std::string>{"Preluare eMail", "Deschide situatia centralizatoare"}));
}

// The whole road of a diskette: the window's button, the diskette dialog, the final import
// (modal, answered by a timer) and the reloaded tree.
TEST_F(FereastraPrincipala, ADisketteImportEndsWithTheUnitInTheTree) {
    const std::string Discheta = Radacina_ + "/A";
    // The setting makes an ordinary folder play the diskette drive. The base folder holds no unit
    // yet, so the unit found in the tree at the end can come only from this statement.
    QSettings().setValue(QStringLiteral("diskette/path"), QString::fromStdString(Discheta));
    QDir().mkpath(QString::fromStdString(Discheta));
    ScrieSituatie(Discheta + "/dare.kpv106", {{"0001", "123", "Scoala"}});

    auto F = Fereastra_();
    F->SetArataDialog([](QDialog& Dialog) {
        // Queued before the click below, because that click does not return while the final
        // import's modal window is open; the timer fires inside that window's own event loop.
        QTimer::singleShot(0, [] {
            auto* Finala = qobject_cast<TPreluareFinala*>(QApplication::activeModalWidget());
            // Another modal window in its place is closed, so the test fails on its checks instead
            // of waiting forever.
            if (Finala != nullptr)
                Finala->RzBitBtn1()->click();
            else if (QApplication::activeModalWidget() != nullptr)
                QApplication::activeModalWidget()->close();
        });
        Dialog.findChildren<QPushButton*>().at(0)->click();
        return Dialog.result();
    });
    F->RzBitBtn1()->click();
    EXPECT_TRUE(Mesaje_.Primite.empty());
    ASSERT_EQ(F->VT()->topLevelItemCount(), 1);
    EXPECT_EQ(F->VT()->topLevelItem(0)->text(0), "123 - Scoala");
    EXPECT_EQ(F->VT()->topLevelItem(0)->text(1), "Fara erori");
    EXPECT_EQ(F->VT()->topLevelItem(0)->childCount(), 1);
}

// The data folder's path holds blanks and a double quote: LumoKPV still gets exactly the
// ".pi" path, as one argument, and runs in its own folder.
TEST_F(FereastraPrincipala, OpensTheNewestImportOfTheSelectedUnitInLumoKPV) {
    Baza_ = Radacina_ + "/date cu \"ghilimele\" si blancuri/DateCentralizare";
    Unitate("cf123", "123", "Scoala");
    const std::string Veche = Preluare("cf123/0001", "01.02.2006", "Fara erori", 3);
    const std::string Noua = Preluare("cf123/0002", "05.03.2006", "Fara erori", 3);
    const std::string Program = Stub("programe/LumoKPV de lucru");
    QSettings().setValue(QStringLiteral("lumokpv/path"), QString::fromStdString(Program));
    const std::string Inregistrare = Radacina_ + "/inregistrare";
    // The started program inherits this environment, which is how the stub learns where to write
    // its record.
    qputenv("KPV_STUB_RECORD", QByteArray::fromStdString(Inregistrare));

    auto F = Fereastra_();
    // A selected unit stands for its newest import, so 0002, dated 5 March, is expected.
    F->VT()->topLevelItem(0)->setSelected(true);
    F->RzBitBtn5()->click();
    EXPECT_EQ(AsteaptaInregistrarea(Inregistrare),
              (std::vector<std::string>{Radacina_ + "/programe/LumoKPV de lucru", Noua}));

    // Without this the wait below could be met by the record of the first run.
    QFile::remove(QString::fromStdString(Inregistrare));
    F->VT()->topLevelItem(0)->setSelected(false);
    // The first child is the oldest import. Selecting an import's own row opens exactly that one,
    // even though a newer one exists.
    F->VT()->topLevelItem(0)->child(0)->setSelected(true);
    F->RzBitBtn5()->click();
    EXPECT_EQ(AsteaptaInregistrarea(Inregistrare),
              (std::vector<std::string>{Radacina_ + "/programe/LumoKPV de lucru", Veche}));
    EXPECT_TRUE(Mesaje_.Primite.empty());
}

TEST_F(FereastraPrincipala, NothingSelectedOrNoImportSaysWhyAndAMissingStatementIsReported) {
    Unitate("cf1", "1", "Fara preluari");
    Unitate("cf2", "2", "Fara situatie");
    const std::string Pi = Preluare("cf2/0001", "01.02.2006", "Fara erori", 3);
    QFile::remove(QString::fromStdString(InBaza("cf2/0001/1000.kpv106")));
    // A runnable program is in place, so the messages below can only be about the selection or the
    // files, not about a missing LumoKPV.
    Stub("program");

    auto F = Fereastra_();
    F->RzBitBtn5()->click();
    F->VT()->topLevelItem(0)->setSelected(true);
    F->RzBitBtn5()->click();
    // One message for each click, in order: the first with nothing selected, the second with a
    // unit that has no import.
    EXPECT_EQ(Texte(Mesaje_),
              (std::vector<std::string>{"Selectati mai intai in lista unitatea sau preluarea de deschis.",
                                        "Unitatea Fara preluari nu are inca nicio situatie preluata de deschis."}));
    Mesaje_.Primite.clear();

    F->VT()->topLevelItem(0)->setSelected(false);
    F->VT()->topLevelItem(1)->setSelected(true);
    F->RzBitBtn5()->click();
    // The message lists the statement and the ".pi" file together, although just the statement was
    // removed.
    EXPECT_EQ(Texte(Mesaje_),
              std::vector<std::string>{"Nu gasesc fisierele:\n\r" + InBaza("cf2/0001/1000.kpv106") + "\n\r" + Pi});
}

TEST_F(FereastraPrincipala, CandidatesAreTriedInOrderAndNoneGivesTheWarning) {
    QSettings().setValue(QStringLiteral("lumokpv/path"), QString::fromStdString(Radacina_ + "/ales/LumoKPV"));
    QSettings().setValue(QStringLiteral("lumokpv/installPath"),
                         QString::fromStdString(Radacina_ + "/instalat/LumoKPV"));
    // The order is the chosen path, the program folder, then the install path. The list is built
    // without looking at the disk: none of the three exists yet, which is why the search that
    // follows gives an empty string.
    EXPECT_EQ(CandidatiLumoKPV(), (std::vector<std::string>{Radacina_ + "/ales/LumoKPV", Radacina_ + "/program/LumoKPV",
                                                            Radacina_ + "/instalat/LumoKPV"}));
    EXPECT_EQ(CautaLumoKPV(), "");
    // The import named here does not exist either, yet the single message is about the missing
    // program.
    EXPECT_FALSE(DeschideInLumoKPV(Radacina_ + "/x.pi", Mesaje_));
    ASSERT_EQ(Mesaje_.Primite.size(), 1u);
    EXPECT_EQ(Mesaje_.Primite[0].Text,
              "Nu gasesc fisierul LumoKPV.exe. A fost instalat programul pentru culegerea "
              "situatiilor financiare pentru trimestrul I anul 2006 pe acest calculator?");
    EXPECT_EQ(Mesaje_.Primite[0].Fel, TMessageKind::Warning);

    // The copies are added from the last candidate to the first, so each new one has to win over
    // those already found.
    Stub("instalat");
    EXPECT_EQ(CautaLumoKPV(), Radacina_ + "/instalat/LumoKPV");
    Stub("program");
    EXPECT_EQ(CautaLumoKPV(), Radacina_ + "/program/LumoKPV");
    Stub("ales");
    EXPECT_EQ(CautaLumoKPV(), Radacina_ + "/ales/LumoKPV");
    // A folder of that name is no program.
    fs::remove(Radacina_ + "/ales/LumoKPV");
    QDir().mkpath(QString::fromStdString(Radacina_ + "/ales/LumoKPV"));
    EXPECT_EQ(CautaLumoKPV(), Radacina_ + "/program/LumoKPV");
}

// A chosen file without the right to run it is named in the warning; the other
// candidates are still tried in order, and the first that can run is started. The
// settings' paths are cleaned.
TEST_F(FereastraPrincipala, AChosenFileThatCannotRunIsNamedAndTheOthersAreStillTried) {
    Unitate("cf1", "1", "Scoala");
    const std::string Pi = Preluare("cf1/0001", "01.02.2006", "Fara erori", 3);
    const std::string Ales = Radacina_ + "/ales/LumoKPV";
    // Written as plain text, the file exists but has no execute permission, which sets it apart
    // from a candidate that is simply missing.
    Scrie(Ales, "copie de lucru fara drept de executie");
    QSettings().setValue(QStringLiteral("lumokpv/path"), QString::fromStdString(Radacina_ + "//ales/./LumoKPV"));
    QSettings().setValue(QStringLiteral("lumokpv/installPath"),
                         QString::fromStdString(Radacina_ + "/instalat//LumoKPV"));
    // The doubled slashes and the "./" written in the settings are gone from the candidates, so
    // the message further down can name the file by its clean path.
    EXPECT_EQ(CandidatiLumoKPV(),
              (std::vector<std::string>{Ales, Radacina_ + "/program/LumoKPV", Radacina_ + "/instalat/LumoKPV"}));

    auto F = Fereastra_();
    F->VT()->topLevelItem(0)->setSelected(true);
    F->RzBitBtn5()->click();
    // The two other candidates do not exist and get no mention; the warning is kept for the file
    // that is there but cannot run.
    ASSERT_EQ(Mesaje_.Primite.size(), 1u);
    EXPECT_EQ(Mesaje_.Primite[0].Text,
              "Fisierul \"" + Ales + "\" exista, dar nu poate fi rulat: nu are drept de executie.");
    EXPECT_EQ(Mesaje_.Primite[0].Fel, TMessageKind::Warning);

    // Two such files: both named, in order.
    Scrie(Radacina_ + "/program/LumoKPV", "nici acesta");
    Mesaje_.Primite.clear();
    F->RzBitBtn5()->click();
    ASSERT_EQ(Mesaje_.Primite.size(), 1u);
    EXPECT_EQ(Mesaje_.Primite[0].Text,
              MesajLumoKPVNeexecutabil(Ales) + "\n" + MesajLumoKPVNeexecutabil(Radacina_ + "/program/LumoKPV"));

    // Now the third candidate can run. The two unusable files before it are passed over without a
    // warning, since one program was started.
    Stub("instalat");
    const std::string Inregistrare = Radacina_ + "/inregistrare";
    qputenv("KPV_STUB_RECORD", QByteArray::fromStdString(Inregistrare));
    Mesaje_.Primite.clear();
    F->RzBitBtn5()->click();
    EXPECT_EQ(AsteaptaInregistrarea(Inregistrare), (std::vector<std::string>{Radacina_ + "/instalat", Pi}));
    EXPECT_TRUE(Mesaje_.Primite.empty());
}

// A candidate the system refuses to start: its error is shown, nothing else happens.
TEST_F(FereastraPrincipala, AProgramThatCannotStartIsReportedAsAnError) {
    Unitate("cf1", "1", "Scoala");
    Preluare("cf1/0001", "01.02.2006", "Fara erori", 3);
    const std::string Program = Radacina_ + "/program/LumoKPV";
    Scrie(Program, "nu este un program");
    // With the execute permission the file passes the search, as the next check confirms, but its
    // content is no program, so the failure comes only when the system tries to start it.
    QFile::setPermissions(QString::fromStdString(Program), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    ASSERT_EQ(CautaLumoKPV(), Program);

    auto F = Fereastra_();
    F->VT()->topLevelItem(0)->setSelected(true);
    F->RzBitBtn5()->click();
    ASSERT_EQ(Mesaje_.Primite.size(), 1u);
    // An error, not the warning used when no candidate can be run. Only the presence of a text is
    // checked, not its wording.
    EXPECT_EQ(Mesaje_.Primite[0].Fel, TMessageKind::Error);
    EXPECT_FALSE(Mesaje_.Primite[0].Text.empty());
}

} // namespace

} // namespace kpv
