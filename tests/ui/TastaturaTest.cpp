// The keyboard in the main window: a table screen, however it comes up, has the keyboard
// focus on a cell that takes a value, so that a user types at once; a minus sign typed
// there starts a negative amount.
#include "tests/ui/FereastraDeTest.h"
#include "tests/ui/Poze.h"

#include "core/cells/Currency.h"
#include "ui/checks/TFormValideazaFormule.h"
#include "ui/controls/grid/TVokVGridEditorForm.h"
#include "ui/controls/grid/TVokVirtualGrid.h"
#include "ui/screens/TEcranKPVDoc.h"
#include "ui/screens/TLinieEcranKPV.h"

#include <QKeyEvent>
#include <QTest>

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
    // go into it, Enter stores.
    void Tasteaza(const QString& Text, Qt::KeyboardModifiers Primul = Qt::NoModifier) {
        bool Deschis = false;
        const QString Rest = Text.mid(1);
        CandApareModal<TVokVGridEditorForm>([&Deschis, Rest](TVokVGridEditorForm& Editor) {
            Deschis = true;
            QWidget* Cifre = Editor.Num().Widget();
            EXPECT_EQ(Editor.focusWidget(), Cifre);
            QTest::keyClicks(Cifre, Rest);
            QTest::keyClick(Cifre, Qt::Key_Return);
            if (Editor.isVisible()) {
                ADD_FAILURE() << "the editor stays open";
                Editor.done(TVokVGridEditorForm::ModalCancel);
            }
        });
        const QChar C = Text.at(0);
        QTest::keyClick(Tinta(), C == QLatin1Char('-') ? Qt::Key_Minus : static_cast<Qt::Key>(C.unicode()), Primul);
        Pompeaza();
        EXPECT_TRUE(Deschis) << Text.toStdString();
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
    TUnitate& Unitate = AdaugaUnitate("Scoala 1");
    BancaDeDate().SetUnitateCurenta(&Unitate);
    Fereastra_->RefreshUnitsAndMenus(true);
    Meniu("Scoala 1/Balanta sintetica");
    AsteaptaFocusPeCelulaEditabila("opened from the menu");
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
    Tasteaza(QStringLiteral("-1234,5"));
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

} // namespace

} // namespace kpv
