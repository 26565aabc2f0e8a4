// The keyboard in the main window: a table screen, however it comes up, has the keyboard
// focus on a cell that takes a value, so that a user types at once; a minus sign typed
// there starts a negative amount.
#include "tests/ui/FereastraDeTest.h"
#include "tests/ui/Poze.h"

#include "core/bank/TTabelDate.h"
#include "core/cells/Currency.h"
#include "ui/checks/TFormValideazaFormule.h"
#include "tests/support/EditorDeschis.h"
#include "ui/controls/grid/TVokVGridEditorForm.h"
#include "ui/controls/grid/TVokVirtualGrid.h"
#include "ui/screens/TEcranKPVDoc.h"
#include "ui/screens/TLinieEcranKPV.h"
#include "ui/util/RetinereIntrare.h"
#include "ui/wait/TAsteptatiPutin.h"

#include <QKeyEvent>
#include <QTest>
#include <QWindow>

namespace kpv {

using namespace fereastra_test;

namespace {

class Tastatura : public FereastraPrincipala {
protected:
    void SetUp() override {
        FereastraPrincipala::SetUp();
        PornesteAfisata();
    }

    // Where the window's keys go: its focus widget, which is the grid when the screen has
    // the keyboard.
    QWidget* Tinta() const { return Fereastra_->focusWidget(); }

    // The focus is on the visible screen's grid, on a body cell that takes a value and can be seen.
    void AsteaptaFocusPeCelulaEditabila(const char* Cand) {
        SCOPED_TRACE(Cand);
        TEcranKPVDoc* E = Ecran();
        ASSERT_NE(E, nullptr);
        TVokVirtualGrid* G = E->G();
        EXPECT_EQ(Tinta(), G);
        ASSERT_GE(G->Row(), 1);
        auto* Linie = static_cast<TLinieEcranKPV*>(G->Linii().Items(G->Row() - 1));
        EXPECT_NE(E->CelulaEditabila(Linie, G->Col()), nullptr);
        EXPECT_FALSE(G->CellRect(G->Col(), G->Row()).isEmpty()) << "the focused cell is in view";
    }

    // Types the keys of Text into the window: the first one opens the cell editor, the rest
    // go into it, Enter stores. With Poza, a picture of the window before Enter.
    void Tasteaza(const QString& Text, Qt::KeyboardModifiers Primul = Qt::NoModifier, const char* Poza = nullptr) {
        bool Deschis = false;
        const QString Rest = Text.mid(1);
        editor_test::CandSeDeschideEditorul([this, &Deschis, Rest, Poza](TVokVGridEditorForm& Editor) {
            Deschis = true;
            QWidget* Cifre = Editor.Num().Widget();
            EXPECT_EQ(Editor.focusWidget(), Cifre);
            QTest::keyClicks(Cifre, Rest);
            if (Poza != nullptr)
                poze::Poza(Fereastra_.get(), QString::fromLatin1(Poza));
            QTest::keyClick(Cifre, Qt::Key_Return);
            if (Editor.Deschis()) {
                ADD_FAILURE() << "the editor stays open";
                Editor.Inchide(TVokVGridEditorForm::ModalCancel);
            }
        });
        const QChar C = Text.at(0);
        QTest::keyClick(Tinta(), C == QLatin1Char('-') ? Qt::Key_Minus : static_cast<Qt::Key>(C.unicode()), Primul);
        Pompeaza();
        EXPECT_TRUE(Deschis) << Text.toStdString();
    }

    // A unit, "Scoala 1", made current, and its trial balance opened from the menu.
    void DeschideBalanta() {
        TUnitate& Unitate = AdaugaUnitate("Scoala 1");
        BancaDeDate().SetUnitateCurenta(&Unitate);
        Fereastra_->RefreshUnitsAndMenus(true);
        Meniu("Scoala 1/Balanta sintetica");
        AsteaptaFocusPeCelulaEditabila("opened from the menu");
    }

    // The trial balance shows the account's symbol in its first column.
    static std::string ContulRandului(TVokVirtualGrid* G, int Rand) {
        return G->Coloane().Items(0)->CellText(G->Linii().Items(Rand - 1)).toStdString();
    }

    static Currency Valoare(const std::string& Referinta) {
        return BancaDeDate().CompileazaExpresie(Referinta, "test", false)->Valoare();
    }
};

TEST_F(Tastatura, TheTrialBalanceFromTheMenuTakesKeysAtOnce) {
    DeschideBalanta();
    poze::Poza(Fereastra_.get(), "tastatura_balanta_deschisa");

    TVokVirtualGrid* G = Ecran()->G();
    const int Rand = G->Row();
    const int Coloana = G->Col();
    const std::string Cont = ContulRandului(G, Rand);
    const std::string Celula = "{" + Cont + "/SID@BALANTA@.}";
    ASSERT_EQ(Coloana, 2) << "the first amount column, the debit of the opening balance";

    Tasteaza(QStringLiteral("300,60"));
    EXPECT_EQ(Valoare(Celula), Bani::DinUnitati(300) + 6000);
    EXPECT_EQ(Tinta(), G) << "the focus comes back from the editor";

    // The main keyboard's minus and the keypad's both start a negative amount.
    Tasteaza(QStringLiteral("-50"));
    EXPECT_EQ(Valoare(Celula), Bani::DinUnitati(-50));
    Tasteaza(QStringLiteral("-7"), Qt::KeypadModifier);
    EXPECT_EQ(Valoare(Celula), Bani::DinUnitati(-7));

    // The arrows move at once to the next column: the credit of the opening balance.
    QTest::keyClick(Tinta(), Qt::Key_Right);
    EXPECT_EQ(G->Col(), Coloana + 1);
    Tasteaza(QStringLiteral("-1234,5"), Qt::NoModifier, "tastatura_editor_peste_celula");
    EXPECT_EQ(Valoare("{" + Cont + "/SIC@BALANTA@.}"), -(Bani::DinUnitati(1234) + 5000));
    poze::Poza(Fereastra_.get(), "tastatura_balanta_negativ");
}

TEST_F(Tastatura, AUnitChangeAndAClosedDialogGiveTheKeysBackToTheTable) {
    TUnitate& Unu = AdaugaUnitate("Unu");
    TUnitate& Doi = AdaugaUnitate("Doi");
    BancaDeDate().SetUnitateCurenta(&Unu);
    Fereastra_->RefreshUnitsAndMenus(true);
    Meniu("Unu/Balanta sintetica");
    TEcranKPVDoc* BalantaUnu = Ecran();

    // Picking the other unit in the list: its placeholder, nothing to type; the list keeps the keys.
    Fereastra_->LU()->setFocus();
    Fereastra_->LU()->setCurrentRow(1);
    Pompeaza();
    EXPECT_EQ(BancaDeDate().UnitateCurenta(), &Doi);
    EXPECT_EQ(Ecran(), nullptr);
    EXPECT_EQ(Tinta(), Fereastra_->LU());
    Meniu("Doi/Cod 01 - Bilant");
    ASSERT_NE(Ecran(), nullptr);
    // No cell of the balance sheet takes a value: its first body cell has the focus.
    EXPECT_EQ(Tinta(), Ecran()->G());
    EXPECT_EQ(Ecran()->G()->Row(), 1);
    EXPECT_EQ(Ecran()->G()->Col(), 0);

    // Back to the first unit from the list: its trial balance comes back with the keys.
    Fereastra_->LU()->setFocus();
    Fereastra_->LU()->setCurrentRow(0);
    Pompeaza();
    EXPECT_EQ(Ecran(), BalantaUnu);
    AsteaptaFocusPeCelulaEditabila("back from the other unit");

    // A command's dialog closes: the keys are the table's again.
    CandApareModal<kpv::TFormValideazaFormule>([](kpv::TFormValideazaFormule& D) { D.reject(); });
    Meniu("Unu/Verifica bilant");
    Pompeaza();
    AsteaptaFocusPeCelulaEditabila("after the check window");
    Tasteaza(QStringLiteral("-50"));
    TVokVirtualGrid* G = Ecran()->G();
    const std::string Cont = ContulRandului(G, G->Row());
    EXPECT_EQ(Valoare("{" + Cont + "/SID@BALANTA@.}"), Bani::DinUnitati(-50));
}

// A command whose windows close so that none is left active (as a window manager may do
// after a message over a dialog that then closes itself): the window is active again
// after the command and the keys reach its table.
TEST_F(Tastatura, AfterACommandTheWindowTakesTheKeysAgain) {
    TUnitate& Unitate = AdaugaUnitate("Scoala 1");
    BancaDeDate().SetUnitateCurenta(&Unitate);
    Fereastra_->RefreshUnitsAndMenus(true);
    Meniu("Scoala 1/Balanta sintetica");
    Fereastra_->AddConfiguratorMenuItem(
        "Scoala 1/Fereastra proprie", 1, 1, 1,
        [](QObject*) {
            QWidget Alta;
            Alta.show();
            Alta.activateWindow();
            Pompeaza();
            Alta.hide();
            Pompeaza();
        },
        &Unitate);
    Fereastra_->RebuildActionMenuBar();
    Meniu("Scoala 1/Fereastra proprie");
    Pompeaza();
    EXPECT_EQ(QApplication::activeWindow(), Fereastra_.get());
    AsteaptaFocusPeCelulaEditabila("after the command");
    EXPECT_EQ(QApplication::focusWidget(), Ecran()->G());
}

// The autosave with its wait window, as the program runs it.
class TastaturaCuSalvare : public Tastatura {
protected:
    void SetUp() override {
        FereastraPrincipala::SetUp();
        Profil_.NumeFisierImplicit = "KPVDB";
        InstaleazaAsteptatiPutin();
        PornesteAfisata();
    }
    void TearDown() override {
        SetAsteptatiPutin(nullptr);
        Tastatura::TearDown();
    }
};

// What is typed while the autosave's wait window is up is not lost and does not land a row
// off: it reaches the table after the save, in order, as if typed then.
TEST_F(TastaturaCuSalvare, EntriesTypedDuringAnAutosaveLandInTheirOwnRows) {
    DeschideBalanta();
    TVokVirtualGrid* G = Ecran()->G();
    const int Rand = G->Row();
    const int Coloana = G->Col();
    for (int R = Rand; R <= Rand + 2; ++R)
        ASSERT_NE(Ecran()->CelulaEditabila(static_cast<TLinieEcranKPV*>(G->Linii().Items(R - 1)), Coloana), nullptr)
            << "row " << R;
    const auto Celula = [&](int R) { return "{" + ContulRandului(G, R) + "/SID@BALANTA@.}"; };

    // Fifty edits stored: the next one saves.
    for (int I = 0; I < TLumoKPVMain::AutosaveEditari; ++I)
        Fereastra_->AutoSaveTick();
    const std::string Fisier = BancaDeDate().NumeFisier();
    ASSERT_FALSE(Fisier.empty());

    // While the wait window is up the user goes on typing, as the platform hands the keys to
    // the main window: the next row, "-36" stored, the row after, "4" stored.
    int TasteInAsteptare = -1;
    const QList<std::pair<Qt::Key, Qt::KeyboardModifiers>> Taste = {
        {Qt::Key_Down, Qt::NoModifier}, {Qt::Key_Minus, Qt::NoModifier},  {Qt::Key_3, Qt::NoModifier},
        {Qt::Key_6, Qt::NoModifier},    {Qt::Key_Return, Qt::NoModifier}, {Qt::Key_Down, Qt::NoModifier},
        {Qt::Key_4, Qt::NoModifier},    {Qt::Key_Return, Qt::NoModifier}};
    QTimer Pandeste;
    Pandeste.setInterval(5);
    QObject::connect(&Pandeste, &QTimer::timeout, [&] {
        if (!AsteptatiPutinWindow().isVisible())
            return;
        Pandeste.stop();
        for (const auto& [Cheie, Modificatori] : Taste)
            QTest::keyClick(Fereastra_->windowHandle(), Cheie, Modificatori);
        TasteInAsteptare = IntrareRetinuta();
        EXPECT_EQ(Valoare(Celula(Rand + 1)), 0) << "nothing acts while the save runs";
    });
    Pandeste.start();
    Tasteaza(QStringLiteral("11"));
    for (int I = 0; I < 200 && IntrareRetinuta() > 0; ++I)
        QCoreApplication::processEvents();
    Pompeaza();

    EXPECT_EQ(TasteInAsteptare, 2 * static_cast<int>(Taste.size())) << "each key pressed and released, held";
    EXPECT_EQ(IntrareRetinuta(), 0);
    EXPECT_EQ(Valoare(Celula(Rand)), Bani::DinUnitati(11));
    EXPECT_EQ(Valoare(Celula(Rand + 1)), Bani::DinUnitati(-36));
    EXPECT_EQ(Valoare(Celula(Rand + 2)), Bani::DinUnitati(4));
    EXPECT_EQ(G->Row(), Rand + 2) << "the cursor is not a row off";
    EXPECT_EQ(Tinta(), G) << "the keyboard is the table's again";
    EXPECT_FALSE(AsteptatiPutinWindow().isVisible());
    EXPECT_FALSE(QApplication::focusWidget() && QApplication::focusWidget()->window() == &AsteptatiPutinWindow())
        << "the wait window never takes the keyboard";

    // The autosave wrote the edit that set it off.
    TBancaDeDate Salvata;
    Salvata.IncarcaDinFisier(Fisier);
    ASSERT_EQ(Salvata.Unitati().Count(), 1);
    const TTabelDate* Balanta = Salvata.Unitati().Unitate(0).Tabele().Cauta("BALANTA");
    ASSERT_NE(Balanta, nullptr);
    const TLinieDate* Linie = Balanta->Linii().Cauta(ContulRandului(G, Rand));
    ASSERT_NE(Linie, nullptr);
    EXPECT_EQ(Linie->Valoare(Balanta->IndexColoana("SID")), Bani::DinUnitati(11));
}

} // namespace

} // namespace kpv
