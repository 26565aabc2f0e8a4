// The main window's screens and documents: the screen cache, "Nou", "Deschide", the close
// question, the autosave, the start-up file, the diskette copy and adding units.
#include "tests/ui/FereastraDeTest.h"

#include "core/cells/Currency.h"
#include "core/filesystem/Diskette.h"
#include "ui/budget/TAddClassFunc.h"
#include "ui/controls/grid/TVokVirtualGrid.h"
#include "ui/controls/grid/TVokVirtualGridLine.h"
#include "ui/main/CarligeLumoKPV.h"
#include "ui/units/TEdUnitate.h"

#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QMouseEvent>
#include <QSplitter>
#include <QComboBox>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

namespace kpv {

using namespace fereastra_test;

namespace {

// A file that is missing or cannot be opened reads as empty.
QByteArray Continut(const std::string& Cale) {
    QFile F(QString::fromStdString(Cale));
    return F.open(QIODevice::ReadOnly) ? F.readAll() : QByteArray();
}

bool Exista(const std::string& Cale) { return QFileInfo::exists(QString::fromStdString(Cale)); }

class Documente : public FereastraPrincipala {
protected:
    // The result of the cast is dereferenced unchecked, so the unit must already have its tag from
    // the window.
    TUiUnitTag& Tag(TUnitate& U) { return *qobject_cast<TUiUnitTag*>(U.EtichetaUI.data()); }
    // Finds the one screen on show and fails the test if there are two; null means none. It asks
    // isHidden rather than isVisible, because many tests never show the main window, and a child
    // of an unshown window is never visible. Only direct children count, so a screen nested in
    // another is not mistaken for a second one.
    TEcranKPV* Vizibil() const {
        TEcranKPV* Gasit = nullptr;
        int Numar = 0;
        for (TEcranKPV* E : Fereastra_->SuportEcran()->findChildren<TEcranKPV*>(Qt::FindDirectChildrenOnly))
            if (!E->isHidden()) {
                Gasit = E;
                ++Numar;
            }
        EXPECT_LE(Numar, 1);
        return Gasit;
    }
    // Runs a command by its menu path and then the pending events. The lookup is done anew on each
    // call, so it follows menus that are rebuilt between commands.
    void Ruleaza(const QString& CaleMeniu) {
        kpv::TElementMeniu* E = Element(CaleMeniu);
        ASSERT_NE(E, nullptr) << CaleMeniu.toStdString();
        Fereastra_->Executa(*E);
        Pompeaza();
    }
};

TEST_F(Documente, FreshWindowShowsThePlaceholder) {
    Porneste();
    // 34 is the length of the expected text, so whatever follows it in the title is left open.
    EXPECT_EQ(Fereastra_->windowTitle().left(34), "Dare de seama Trim 1 - 2006, buget");
    ASSERT_NE(Fereastra_->Implicit(), nullptr);
    EXPECT_EQ(Vizibil(), Fereastra_->Implicit());
    EXPECT_EQ(Fereastra_->Implicit()->Info(), "Va rugam selectati o unitate");
    EXPECT_EQ(Fereastra_->RzSplitter1()->sizes().value(0), 0);
    EXPECT_FALSE(BancaDeDate().Modificat());

    // A click on the splitter's bar opens the unit list to its width, a second closes it.
    Fereastra_->show();
    // Handle 1 is the bar between the first two panes; Qt keeps handle 0 hidden.
    QSplitterHandle* Bara = Fereastra_->RzSplitter1()->handle(1);
    const auto Clic = [Bara] {
        const QPointF Punct(Bara->rect().center());
        for (const QEvent::Type Tip : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
            // The last button argument is the state after the event: the left button is down after
            // the press, none after the release.
            QMouseEvent E(Tip, Punct, Bara->mapToGlobal(Punct), Qt::LeftButton,
                          Tip == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
            QApplication::sendEvent(Bara, &E);
        }
    };
    Clic();
    EXPECT_EQ(Fereastra_->RzSplitter1()->sizes().value(0), 133);
    Clic();
    EXPECT_EQ(Fereastra_->RzSplitter1()->sizes().value(0), 0);
}

TEST_F(Documente, ScreenCache) {
    Porneste();
    TUnitate& Unu = AdaugaUnitate("Unu");
    TUnitate& Doi = AdaugaUnitate("Doi");
    // Selecting a row in the list is what makes the window show that unit's screen, just as a
    // click would.
    Fereastra_->LU()->setCurrentRow(0);
    EXPECT_EQ(static_cast<TEcranKPV*>(Tag(Unu).Implicit), Vizibil());
    EXPECT_EQ(Tag(Unu).Implicit->Info(), "Unitatea Unu");

    Ruleaza("Unu/Balanta sintetica");
    // QPointer turns null when the screen is deleted, so the test can later ask whether it was
    // freed without touching dead memory.
    QPointer<TEcranKPVDoc> Primul = Tag(Unu).Ecran;
    ASSERT_FALSE(Primul.isNull());
    // Counts the grid lines whose cell in column 2 is editable. Above zero for a live screen, it
    // must fall to zero once the screen is cached.
    const auto Legate = [](TEcranKPVDoc* E) {
        int N = 0;
        for (int I = 0; I < E->G()->Linii().Count(); ++I)
            N += E->CelulaEditabila(E->G()->Linii().Items(I), 2) != nullptr ? 1 : 0;
        return N;
    };
    EXPECT_GT(Legate(Primul), 0);
    EXPECT_EQ(Vizibil(), Primul.data());
    EXPECT_TRUE(Primul->Permanent);
    EXPECT_EQ(Primul->Unitate, &Unu);
    EXPECT_EQ(BancaDeDate().UnitateCurenta(), &Unu);

    // A second table for the unit hides the first, which enters the cache.
    Ruleaza("Unu/Cod 01 - Bilant");
    QPointer<TEcranKPVDoc> AlDoilea = Tag(Unu).Ecran;
    EXPECT_NE(AlDoilea.data(), Primul.data());
    EXPECT_FALSE(Primul->Permanent);
    EXPECT_TRUE(Primul->isHidden());
    ASSERT_EQ(Fereastra_->CacheEcrane().Count(), 1);
    // The life counts screen changes still to come. The change that put the screen in the cache is
    // not deducted: it enters with 2, has 1 after the switch to the second unit, and is freed on
    // the switch back.
    EXPECT_EQ(Primul->ViataInCache, 2);
    EXPECT_EQ(Legate(Primul), 0) << "a cached screen holds no cell of the bank";

    // The second screen change after that frees it; the unit's screen stays while another
    // unit is shown.
    Fereastra_->LU()->setCurrentRow(1);
    EXPECT_EQ(static_cast<TEcranKPV*>(Tag(Doi).Implicit), Vizibil());
    // Fatal on purpose: the next line reads the screen through this pointer.
    ASSERT_FALSE(Primul.isNull());
    EXPECT_EQ(Primul->ViataInCache, 1);
    Fereastra_->LU()->setCurrentRow(0);
    EXPECT_TRUE(Primul.isNull());
    EXPECT_EQ(Fereastra_->CacheEcrane().Count(), 0);
    EXPECT_EQ(Vizibil(), AlDoilea.data());

    // A screen of all units is never kept.
    Ruleaza("Total unitati/Balanta sintetica");
    TEcranKPV* Total = Vizibil();
    ASSERT_NE(Total, nullptr);
    // A screen without a unit belongs to all of them, and opening it leaves the current unit as it
    // was.
    EXPECT_EQ(Total->Unitate, nullptr);
    EXPECT_FALSE(Total->Permanent);
    EXPECT_EQ(BancaDeDate().UnitateCurenta(), &Unu);

    // A unit's screen replaced while another unit is shown goes to the cache at once.
    Fereastra_->LU()->setCurrentRow(1);
    // The second table is still the first unit's screen here, though the other unit is on show.
    // The command below replaces it, and this pointer then watches the replaced screen until it is
    // freed.
    QPointer<TEcranKPVDoc> AlTreilea = AlDoilea;
    Ruleaza("Unu/Balanta sintetica");
    // IndexDe gives a position, so zero or more means the screen is in the cache.
    EXPECT_GE(Fereastra_->CacheEcrane().IndexDe(AlTreilea), 0);

    // "Nou" frees every screen and empties the cache; later screen changes free nothing twice.
    Mesaje_.Raspuns = kpv::ResultNo;
    Ruleaza("Fisier/Nou");
    EXPECT_EQ(Fereastra_->CacheEcrane().Count(), 0);
    EXPECT_TRUE(AlTreilea.isNull());
    // The one screen left is the placeholder, which is not freed with the others.
    EXPECT_EQ(Fereastra_->SuportEcran()->findChildren<TEcranKPV*>(Qt::FindDirectChildrenOnly).size(), 1);
    EXPECT_EQ(Vizibil(), Fereastra_->Implicit());
    EXPECT_EQ(BancaDeDate().Unitati().Count(), 0);
    EXPECT_EQ(Fereastra_->LU()->count(), 0);
    AdaugaUnitate("Trei");
    Fereastra_->LU()->setCurrentRow(0);
    Ruleaza("Trei/Balanta sintetica");
    Ruleaza("Trei/Cod 01 - Bilant");
    // Two selection changes use up the two steps of the screen just cached: leaving the unit takes
    // it to 1, coming back frees it. Pointers left over from before the command would be freed a
    // second time here.
    Fereastra_->LU()->setCurrentRow(-1);
    Fereastra_->LU()->setCurrentRow(0);
    EXPECT_EQ(Fereastra_->CacheEcrane().Count(), 0);
}

TEST_F(Documente, CloseQuestion) {
    Porneste();
    // Unchanged: closing asks nothing.
    EXPECT_TRUE(Fereastra_->CanCloseDocument());
    // An empty list of messages shows that no question was asked, not merely that closing was
    // allowed.
    EXPECT_TRUE(Mesaje_.Primite.empty());

    AdaugaUnitate("Unu");
    ASSERT_TRUE(BancaDeDate().Modificat());
    const std::string Intrebarea =
        "Documentul a fost modificat.\r\nDoriti sa salvati documentul inainte de a-l inchide?";
    struct Caz {
        int Raspuns;
        std::string Fisier;
        bool Rezultat;
        bool Salvat;
    };
    // The order matters. Cancel, No and a save given no file name all leave the statement
    // modified, so the next case is asked again. The successful save comes last, since after it
    // there would be no question to count.
    for (const Caz& C : {Caz{kpv::ResultCancel, "", false, false}, Caz{kpv::ResultNo, "", true, false},
                         Caz{kpv::ResultYes, "", false, false}, Caz{kpv::ResultYes, "nou.kpv106", true, true}}) {
        SCOPED_TRACE(C.Raspuns);
        Mesaje_.Primite.clear();
        Mesaje_.Raspunsuri = {C.Raspuns};
        // An empty path plays the user cancelling the save dialog; closing is then refused
        // although the answer was Yes.
        FisierDeSalvat_ = C.Fisier.empty() ? "" : Cale(C.Fisier);
        EXPECT_EQ(Fereastra_->CanCloseDocument(), C.Rezultat);
        ASSERT_EQ(Mesaje_.Primite.size(), 1u);
        EXPECT_EQ(Mesaje_.Primite[0].Text, Intrebarea);
        EXPECT_EQ(Mesaje_.Primite[0].Butoane, unsigned(kpv::ButtonYes | kpv::ButtonNo | kpv::ButtonCancel));
        EXPECT_EQ(Exista(Cale("nou.kpv106")), C.Salvat);
    }
    EXPECT_EQ(BancaDeDate().NumeFisier(), Cale("nou.kpv106"));
    EXPECT_EQ(Fereastra_->windowTitle(), "nou.kpv106");
    EXPECT_FALSE(BancaDeDate().Modificat());
}

TEST_F(Documente, WithADefaultFileClosingSavesSilentlyEvenWhenUnchanged) {
    // The profile has to be set before the start, because the window takes the file name from it
    // then.
    Profil_.NumeFisierImplicit = "KPVDB";
    Porneste();
    const std::string Implicit = kpv::JoinPath(kpv::DataDir(), "KPVDB.kpv106");
    EXPECT_EQ(BancaDeDate().NumeFisier(), Implicit);
    // Starting only takes over the name; the file first appears when closing saves, even with
    // nothing changed.
    EXPECT_FALSE(Exista(Implicit));
    EXPECT_TRUE(Fereastra_->CanCloseDocument());
    EXPECT_TRUE(Exista(Implicit));

    AdaugaUnitate("Unu");
    Fereastra_->close();
    EXPECT_FALSE(Fereastra_->isVisible());
    // Both the added unit and the close went through without a question, because the statement has
    // a default file to be saved to.
    EXPECT_TRUE(Mesaje_.Primite.empty());
    EXPECT_FALSE(BancaDeDate().Modificat());

    // The next start opens it.
    Fereastra_.reset();
    ReseteazaBancaDeDate();
    Porneste();
    ASSERT_EQ(BancaDeDate().Unitati().Count(), 1);
    EXPECT_EQ(BancaDeDate().Unitati().Unitate(0).Denumire, "Unu");
    EXPECT_EQ(Fereastra_->LU()->count(), 1);
}

// Started on a default file of two units, the window draws its menu bar once for the
// statement it loaded (after the empty one of its constructor), with every unit's menu.
TEST_F(Documente, StartUpDrawsTheMenuBarOnceForTheLoadedStatement) {
    Profil_.NumeFisierImplicit = "KPVDB";
    const std::string Implicit = kpv::JoinPath(kpv::DataDir(), "KPVDB.kpv106");
    {
        // A bank of its own, gone at the end of the block, so the window can know these units only
        // from the file.
        TBancaDeDate Banca;
        for (const char* Nume : {"Scoala 1", "Scoala 2"}) {
            auto U = std::make_unique<TUnitate>(&Banca);
            // The count is taken before the unit is added, so the codes are 1000 and 1001.
            U->SetCod(std::to_string(1000 + Banca.Unitati().Count()));
            U->Denumire = Nume;
            // The bank takes ownership; U is empty afterwards and must not be used.
            Banca.Unitati().Adauga(std::move(U));
        }
        Banca.AplicaConfiguratoarele();
        Banca.SalveazaInFisier(Implicit);
    }
    Porneste();
    // One drawing comes from the constructor and one from the load. A third would mean the bar was
    // rebuilt without need during the start.
    EXPECT_EQ(Fereastra_->DesenariBara(), 2);
    EXPECT_EQ(MeniuriSus(), (QStringList{"Fisier", "Configurare", "Scoala 1", "Scoala 2", "Total unitati", "Ajutor"}));
    EXPECT_NE(Actiune("Scoala 2/Balanta sintetica"), nullptr);
    EXPECT_EQ(BancaDeDate().Unitati().Count(), 2);

    // Shown and activated, the unit list takes the focus without picking a unit: no unit
    // is opened that the user did not click, and the bar is not drawn again.
    Fereastra_->show();
    // Showing and activating each need their events processed before the focus can be checked.
    Pompeaza();
    Fereastra_->activateWindow();
    Pompeaza();
    EXPECT_TRUE(Fereastra_->LU()->hasFocus());
    EXPECT_EQ(Fereastra_->LU()->currentRow(), -1);
    EXPECT_EQ(BancaDeDate().UnitateCurenta(), nullptr);
    EXPECT_EQ(Fereastra_->DesenariBara(), 2);
    EXPECT_EQ(Vizibil(), Fereastra_->Implicit());
    SalveazaPoza(*Fereastra_, QStringLiteral("main"), QStringLiteral("pornire-doua-unitati.png"));
    // A unit picked in the list still opens it.
    Fereastra_->LU()->setCurrentRow(1);
    EXPECT_EQ(BancaDeDate().UnitateCurenta(), &BancaDeDate().Unitati().Unitate(1));
    // Opening a unit costs exactly one more drawing, from 2 to 3.
    EXPECT_EQ(Fereastra_->DesenariBara(), 3);

    // Without a file to load, FormCreate draws the bar its profile shapes, once.
    Fereastra_.reset();
    ReseteazaBancaDeDate();
    Profil_.NumeFisierImplicit.clear();
    Porneste();
    // The count belongs to the window and the old one is gone, so it starts again: the
    // constructor's drawing plus the one in FormCreate.
    EXPECT_EQ(Fereastra_->DesenariBara(), 2);
    EXPECT_EQ(MeniuriSus(), (QStringList{"Fisier", "Configurare", "Total unitati", "Ajutor"}));
}

// A damaged default file: the start shows the error with the path and opens empty; nothing
// that follows (edits, autosave, closing) writes over the file.
TEST_F(Documente, FailedStartUpLoadNeverOverwritesTheFile) {
    Profil_.NumeFisierImplicit = "KPVDB";
    const std::string Implicit = kpv::JoinPath(kpv::DataDir(), "KPVDB.kpv106");
    {
        QFile F(QString::fromStdString(Implicit));
        ASSERT_TRUE(F.open(QIODevice::WriteOnly));
        F.write("nu este o dare de seama");
    }
    // Kept for a byte by byte comparison at the end; the message alone would not show that the
    // file was left untouched.
    const QByteArray Inainte = Continut(Implicit);
    Porneste();
    ASSERT_EQ(Mesaje_.Primite.size(), 1u);
    EXPECT_EQ(Mesaje_.Primite[0].Fel, kpv::TMessageKind::Error);
    EXPECT_NE(Mesaje_.Primite[0].Text.find(Implicit), std::string::npos) << Mesaje_.Primite[0].Text;
    // The statement loses its name after the failed load, so neither autosave nor closing has a
    // path to write to.
    EXPECT_EQ(BancaDeDate().NumeFisier(), "");
    EXPECT_EQ(BancaDeDate().Unitati().Count(), 0);
    EXPECT_TRUE(Fereastra_->isEnabled());

    AdaugaUnitate("Unu");
    // Sixty edits pass the limit of fifty, so an autosave does come due and has to find no file
    // name.
    for (int I = 0; I < 60; ++I)
        Fereastra_->AutoSaveTick();
    // The added unit makes the statement modified and closing asks; No avoids the save dialog.
    Mesaje_.Raspunsuri = {kpv::ResultNo};
    Fereastra_->close();
    EXPECT_EQ(Continut(Implicit), Inainte);
}

TEST_F(Documente, Autosave) {
    Profil_.NumeFisierImplicit = "KPVDB";
    Porneste();
    // A copy, because the name in the bank is cleared later while this path is still checked.
    const std::string Fisier = BancaDeDate().NumeFisier();
    // Removes the file after looking for it, so each call tells whether a save happened since the
    // call before.
    const auto Salvat = [&] {
        const bool Da = Exista(Fisier);
        QFile::remove(QString::fromStdString(Fisier));
        return Da;
    };
    // Acum_ is the clock the window reads; the test moves it by hand and never waits.
    const QDateTime Start = Acum_;
    for (int I = 1; I <= 50; ++I)
        Fereastra_->AutoSaveTick();
    EXPECT_FALSE(Salvat()); // the 50th edit does not save
    Acum_ = Start.addSecs(60);
    Fereastra_->AutoSaveTick(); // the 51st does
    EXPECT_TRUE(Salvat());
    EXPECT_EQ(Fereastra_->ContorEditari(), 0);
    EXPECT_EQ(Fereastra_->UltimaSalvareAutomata(), Acum_);
    // An autosave also leaves a copy in the 10minute folder. Its name starts with the date and
    // minute of the clock, ending in 0901 after the 60 seconds added above.
    EXPECT_TRUE(Exista(kpv::JoinPath(kpv::DataDir(), "10minute/200604100901KPVDB.kpv106")));

    // A quiet spell: the first edit ten minutes after the last autosave saves.
    Acum_ = Acum_.addSecs(10 * 60 - 1);
    Fereastra_->AutoSaveTick();
    EXPECT_FALSE(Salvat());
    Acum_ = Acum_.addSecs(1);
    Fereastra_->AutoSaveTick();
    EXPECT_TRUE(Salvat());
    EXPECT_EQ(Fereastra_->ContorEditari(), 0);
    // Hours later, still.
    Acum_ = Acum_.addSecs(5 * 3600);
    Fereastra_->AutoSaveTick();
    EXPECT_TRUE(Salvat());

    // Without a file name nothing is written, but the counting starts again.
    BancaDeDate().SetNumeFisier("");
    // The clock has not moved since the last save, so only the number of edits can trigger this
    // one. The 51st resets the counter even though there is nothing to write to.
    for (int I = 0; I < 51; ++I)
        Fereastra_->AutoSaveTick();
    EXPECT_EQ(Fereastra_->ContorEditari(), 0);
    EXPECT_FALSE(Salvat());
}

TEST_F(Documente, OpenShowsTheLoadErrorOverARefreshedWindow) {
    Porneste();
    AdaugaUnitate("Vechea unitate");
    FisierDeSalvat_ = Cale("vechi.kpv106");
    // Saving clears the modified state, so the open command below has nothing to ask and the load
    // error is the only message.
    ASSERT_TRUE(Fereastra_->SaveDocumentAs());
    {
        QFile F(QString::fromStdString(Cale("stricat.kpv106")));
        ASSERT_TRUE(F.open(QIODevice::WriteOnly));
        F.write("stricat");
    }
    FisierDeDeschis_ = Cale("stricat.kpv106");
    // Starts as true, so the test also fails if the hook is never called.
    bool MeniulVechiLaEroare = true;
    // Runs while the error is being shown, and so sees the menu at that moment rather than after
    // the command has ended.
    Mesaje_.LaIntrebare = [&](const TMesajPrimit&) {
        MeniulVechiLaEroare = Fereastra_->MainMenu1().Cauta(u"Vechea unitate") != nullptr;
    };
    Ruleaza("Fisier/Deschide");
    ASSERT_EQ(Mesaje_.Primite.size(), 1u);
    EXPECT_EQ(Mesaje_.Primite[0].Fel, kpv::TMessageKind::Error);
    EXPECT_FALSE(MeniulVechiLaEroare);
    // The damaged file's name is not kept, so a later save cannot go over it.
    EXPECT_EQ(BancaDeDate().NumeFisier(), "");
    EXPECT_EQ(Fereastra_->LU()->count(), 0);

    // A good file opens with its name as caption.
    Mesaje_.LaIntrebare = nullptr;
    FisierDeDeschis_ = Cale("vechi.kpv106");
    Ruleaza("Fisier/Deschide");
    EXPECT_EQ(BancaDeDate().NumeFisier(), Cale("vechi.kpv106"));
    EXPECT_EQ(Fereastra_->windowTitle(), "vechi.kpv106");
    EXPECT_EQ(Fereastra_->LU()->count(), 1);
}

// The diskette gets the statement as it is now, saved first.
TEST_F(Documente, DisketteCopySavesFirst) {
    Porneste();
    QDir().mkpath(Dosar_.filePath("A"));
    // The setting makes a plain folder play the diskette.
    QSettings().setValue(QStringLiteral("diskette/path"), Dosar_.filePath("A"));
    TUnitate& Unu = AdaugaUnitate("Unu");
    FisierDeSalvat_ = Cale("situatii.kpv106");
    ASSERT_TRUE(Fereastra_->SaveDocumentAs());
    // Changed after the save, so the file on disk still lacks the name; only a copy made after a
    // new save can contain it.
    Unu.Director = "Ion Popescu";
    BancaDeDate().SetModificat(true);

    Mesaje_.Raspuns = kpv::ResultOk; // "Introduceti o discheta in unitate."
    Ruleaza("Fisier/Copiaza pe discheta");
    // The folder of the setting is named under the message.
    EXPECT_TRUE(Mesaje_.AIntrebat("Copierea pe discheta s-a finalizat cu succes.\r\nDischeta este dosarul \"" +
                                  Dosar_.filePath("A").toStdString() + "\"."));
    EXPECT_FALSE(BancaDeDate().Modificat());

    // The copy is read back into a second bank, since the one in memory has the name in either
    // case.
    TBancaDeDate Copia;
    Copia.IncarcaDinFisier(Dosar_.filePath("A/situatii.kpv106").toStdString());
    ASSERT_EQ(Copia.Unitati().Count(), 1);
    EXPECT_EQ(Copia.Unitati().Unitate(0).Director, "Ion Popescu");

    // Cancelling the save of an unnamed statement ends the command.
    Mesaje_.Primite.clear();
    BancaDeDate().SetNumeFisier("");
    // With no file name the command has to ask for one, and the empty path cancels it. It ends
    // before the question about inserting the diskette.
    FisierDeSalvat_.clear();
    Ruleaza("Fisier/Copiaza pe discheta");
    EXPECT_TRUE(Mesaje_.Primite.empty());
}

TEST_F(Documente, CorrelationErrorsAskBeforeTheDisketteCopy) {
    Porneste();
    QSettings().setValue(QStringLiteral("diskette/path"), Dosar_.filePath("A"));
    QDir().mkpath(Dosar_.filePath("A"));
    TUnitate& Unu = AdaugaUnitate("Unu");
    AdaugaUnitate("Doi");
    // Cash in the trial balance that the treasury flow does not show.
    BancaDeDate().SetUnitateCurenta(&Unu);
    // The expression is resolved against the current unit, which is why one is chosen before this
    // line and cleared after it.
    BancaDeDate().CompileazaExpresie("{5121/SID@BALANTA@.}", "Test", false)->SetValoare(Bani::DinUnitati(100));
    BancaDeDate().SetUnitateCurenta(nullptr);
    FisierDeSalvat_ = Cale("situatii.kpv106");

    // Refusing stops only the copy. The statement had no file yet and was saved before the check,
    // so its own file exists while the diskette folder stays empty.
    Mesaje_.Raspunsuri = {kpv::ResultNo};
    Ruleaza("Fisier/Copiaza pe discheta");
    ASSERT_EQ(Mesaje_.Primite.size(), 1u);
    EXPECT_EQ(Mesaje_.Primite[0].Text,
              "Exista erori la corelatii!\r\nSigur doriti sa transferati situatiile "
              "financiare pe discheta, ignorand corelatiile eronate?");
    EXPECT_EQ(Mesaje_.Primite[0].Butoane, unsigned(kpv::ButtonYes | kpv::ButtonNo));
    EXPECT_FALSE(Exista(Dosar_.filePath("A/situatii.kpv106").toStdString()));
    EXPECT_TRUE(Exista(Cale("situatii.kpv106")));
    // Checking the units one after another must leave the current unit as it was before, here
    // none.
    EXPECT_EQ(BancaDeDate().UnitateCurenta(), nullptr);

    Mesaje_.Primite.clear();
    // Used in order: Yes to ignore the errors, then Ok once the diskette is in.
    Mesaje_.Raspunsuri = {kpv::ResultYes, kpv::ResultOk};
    Ruleaza("Fisier/Copiaza pe discheta");
    EXPECT_TRUE(Exista(Dosar_.filePath("A/situatii.kpv106").toStdString()));
}

TEST_F(Documente, AddUnitWithTheFreeEditor) {
    Porneste();
    TUnitate& Existenta = AdaugaUnitate("Prima");
    BancaDeDate().SetUnitateCurenta(&Existenta);
    for (const char* Nume : {"Scoala 1", "Scoala 2"}) {
        // Registered before the command, because the modal dialog blocks it until something closes
        // the dialog from inside.
        CandApareModal<kpv::TEdUnitate>([Nume](kpv::TEdUnitate& D) {
            EXPECT_EQ(D.windowTitle(), "Unitate");
            D.Edit1()->setText(QString::fromLatin1(Nume));
            D.Edit2()->setText(QStringLiteral("RO123"));
            D.Edit7()->setText(QStringLiteral("Director"));
            D.Edit8()->setText(QStringLiteral("Contabil"));
            D.Edit4()->setText(QStringLiteral("Antet 1"));
            D.Ok()->click();
        });
        Ruleaza("Configurare/Adauga unitate");
    }
    ASSERT_EQ(BancaDeDate().Unitati().Count(), 3);
    const TUnitate& A = BancaDeDate().Unitati().Unitate(1);
    // Codes given by the editor start at 0000 and go up by one, in the order the units were added.
    EXPECT_EQ(A.Cod(), "0000");
    EXPECT_EQ(BancaDeDate().Unitati().Unitate(2).Cod(), "0001");
    EXPECT_EQ(A.Denumire, "Scoala 1");
    EXPECT_EQ(A.CodFiscal, "RO123");
    EXPECT_EQ(A.Antet1, "Antet 1");
    EXPECT_EQ(A.Director, "Director");
    EXPECT_EQ(A.SefFinanciar, "Contabil");
    // Adding units does not move the user away from the unit being worked on.
    EXPECT_EQ(BancaDeDate().UnitateCurenta(), &Existenta);
    EXPECT_EQ(Fereastra_->LU()->count(), 3);
    EXPECT_NE(Fereastra_->MainMenu1().Cauta(u"Scoala 2"), nullptr);

    CandApareModal<kpv::TEdUnitate>([](kpv::TEdUnitate& D) { D.Renunt()->click(); });
    Ruleaza("Configurare/Adauga unitate");
    EXPECT_EQ(BancaDeDate().Unitati().Count(), 3);
}

TEST_F(Documente, HeaderTextsAndBudgetActivitiesThroughTheUnitsMenu) {
    // A fiscal code and a name separated by a tab. The unit below matches this entry, so its name
    // and code are fixed and only the other texts can be edited.
    Profil_.ListaCodFiscal = {"4221736\tScoala 1"};
    Porneste();
    TUnitate& Unu = AdaugaUnitate("Scoala 1");
    Unu.CodFiscal = "4221736";
    // Cleared so that the modified state found after the dialog can only come from it.
    BancaDeDate().SetModificat(false);
    bool Blocate = false;
    CandApareModal<kpv::TEdUnitate>([&Blocate](kpv::TEdUnitate& D) {
        EXPECT_EQ(D.Edit1()->text(), "Scoala 1");
        // Stored and checked after the command, so the test also fails if the dialog never
        // appears.
        Blocate = !D.Edit1()->isEnabled() && !D.Edit2()->isEnabled();
        D.Edit7()->setText(QStringLiteral("Maria Ionescu"));
        D.Ok()->click();
    });
    Ruleaza("Scoala 1/Antet si semnaturi");
    EXPECT_TRUE(Blocate);
    EXPECT_EQ(Unu.Director, "Maria Ionescu");
    EXPECT_TRUE(BancaDeDate().Modificat());

    // The budget command refreshes the window itself while it runs; its new menu follows.
    const int Inainte = Element("Scoala 1")->Count();
    CandApareModal<kpv::TAddClassFunc>([](kpv::TAddClassFunc& D) {
        D.sf_list()->setCurrentIndex(0);
        // Selects the first item whose image index is 0, at whatever depth it lies in the tree.
        for (QTreeWidgetItemIterator It(D.VT()); *It; ++It)
            if (D.VTGetImageIndex(**It) == 0) {
                D.VT()->setCurrentItem(*It);
                break;
            }
        D.RzBitBtn1()->click();
    });
    Ruleaza("Scoala 1/Adauga activitate buget");
    EXPECT_TRUE(Mesaje_.AIntrebat("Am adaugat clasificatia functionala specificata"));
    // The element is looked up again because the command rebuilds the menus; only the earlier
    // count is kept, not a pointer.
    EXPECT_GT(Element("Scoala 1")->Count(), Inainte);
}

TEST_F(Documente, CommandsLeftToOtherDialogs) {
    Profil_.EMAIL = "centru@example.com";
    Porneste();
    int Transmiteri = 0;
    // The hooks are shared by the whole program, not owned by the window. The menu command only
    // calls them, so a counter is enough to show it got there.
    kpv::CarligeLumoKPV().TransmiteBazaDeDate = [&](QWidget*) { ++Transmiteri; };
    Ruleaza("Fisier/Transmite baza de date prin eMail");
    EXPECT_EQ(Transmiteri, 1);
    EXPECT_TRUE(Mesaje_.Primite.empty()) << "no unit, no failed check, no question";
    int Mesaj = 0;
    kpv::CarligeLumoKPV().TransmiteMesaj = [&](QWidget* P) {
        // The hook receives the main window, so that its dialog can have a parent.
        EXPECT_EQ(P, Fereastra_.get());
        ++Mesaj;
    };
    kpv::CarligeLumoKPV().VerificaVersiune = [](QWidget*) { return int(kpv::ResultAbort); };
    // Shown first, since the last check takes a window that is no longer visible as proof that it
    // was closed.
    Fereastra_->show();
    Ruleaza("Ajutor/Transmite un mesaj catre Brevok SOFT");
    EXPECT_EQ(Mesaj, 1);
    Ruleaza("Fisier/Preluare situatii financiare din discheta pentru finante");
    ASSERT_EQ(Mesaje_.Primite.size(), 1u);
    EXPECT_EQ(Mesaje_.Primite[0].Text,
              "Aceasta comanda este disponibila exclusiv pentru centralizare la finante la "
              "judet\n\r");
    // Abort from the version dialog closes the window, through the close question.
    Ruleaza("Ajutor/Exista o versiune mai noua a programului?");
    EXPECT_FALSE(Fereastra_->isVisible());
    // The hooks capture local variables of this test and would outlive them, so they are emptied
    // before it ends.
    kpv::CarligeLumoKPV() = {};
}

TEST_F(Documente, RoundingAsksFirst) {
    Porneste();
    AdaugaUnitate("Unu");
    // With No, the question has to be the only message, and no dialog may still be open when the
    // call returns.
    Mesaje_.Raspunsuri = {kpv::ResultNo};
    Fereastra_->Rotunjestevalorile();
    ASSERT_EQ(Mesaje_.Primite.size(), 1u);
    EXPECT_EQ(Mesaje_.Primite[0].Text, "Sigur doriti sa rotunjiti toate valorile din program?");
    EXPECT_EQ(Mesaje_.Primite[0].Butoane, unsigned(kpv::ButtonYes | kpv::ButtonNo));
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

} // namespace

} // namespace kpv
