// The formula information dialogs and the two lists of the table screen, over a small
// unit: stored lines A, B and C, D = A + B - C and E = D + A.
#include "ui/formula/TFormatPoza.h"
#include "ui/formula/TFrameInfoFormula.h"
#include "ui/formula/TInfoFormula1.h"
#include "ui/formula/TListaCoduriDoc.h"
#include "ui/formula/TListaFuncPtDoc.h"

#include "core/bank/TBancaDeDate.h"
#include "core/bank/TUnitate.h"
#include "core/doclink/TDXBLink.h"
#include "core/templates/TSablonTabelDate.h"
#include "tests/ui/MesajeDeTest.h"
#include "tests/ui/PozeDeTest.h"
#include "ui/controls/grid/TVokVirtualGrid.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSet>
#include <QTimer>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace kpv {

namespace {

// Turns whole units into the scaled integer form of Currency: Lei(400) is shown as "400,00".
constexpr Currency Lei(std::int64_t N) { return N * Bani::Scala; }

// Built on the first call and kept for the rest of the run, so the returned reference stays valid
// for whichever test uses it. Lines given without a formula are stored values; D and E are
// computed.
const TSablonTabelDate& Sablon() {
    static const auto* S = [] {
        auto* Nou = new TSablonTabelDate;
        Nou->AdaugaColoana("S", "Suma");
        Nou->AdaugaLinie("A", "Venituri");
        Nou->AdaugaLinie("B", "Subventii");
        Nou->AdaugaLinie("C", "Cheltuieli");
        Nou->AdaugaLinie("D", "Rezultat", "{A}+{B}-{C}");
        Nou->AdaugaLinie("E", "Control", "{D}+{A}");
        return Nou;
    }();
    return *S;
}

void Salveaza(QWidget& W, const QString& Nume) { SalveazaPoza(W, QStringLiteral("formula"), Nume); }

// Runs Pas inside the modal loop of whatever dialog is up next.
void CandApare(std::function<void(TInfoFormula1&)> Pas) {
    // Fires once, in the next event loop to run, so CandApare must be called just before the call
    // or click that opens the dialog. Pas is moved into the timer's lambda because it runs after
    // CandApare has returned; what it captured by reference must still be alive then.
    QTimer::singleShot(0, [Pas = std::move(Pas)] {
        auto* Dialog = qobject_cast<TInfoFormula1*>(QApplication::activeModalWidget());
        ASSERT_NE(Dialog, nullptr);
        Pas(*Dialog);
    });
}

} // namespace

// Gives each test a fresh bank with one unit and its table T, where A = 1000, B = 250 and C = 400.
// That makes D = 1000 + 250 - 400 = 850 and E = 850 + 1000 = 1850.
class InfoFormula : public ::testing::Test {
protected:
    void SetUp() override {
        TBancaDeDate& Banca = ReseteazaBancaDeDate();
        auto Noua = std::make_unique<TUnitate>(&Banca);
        Noua->SetCod("0001");
        // The bank takes ownership here and Noua is left empty, so the unit is used through the
        // returned reference from now on.
        TUnitate& Unitate = Banca.Unitati().Adauga(std::move(Noua));
        Unitate.AdaugaTabelDinSablon("T", Sablon(), "Contul de rezultat");
        // The references below give line, column and table but not the unit's code, so the unit is
        // made current before they are compiled.
        Banca.SetUnitateCurenta(&Unitate);
        Celula("{A/S@T@.}")->SetValoare(Lei(1000));
        Celula("{B/S@T@.}")->SetValoare(Lei(250));
        Celula("{C/S@T@.}")->SetValoare(Lei(400));
    }
    void TearDown() override { ReseteazaBancaDeDate(); }

    // Compiling the same reference again reaches the same stored value, which lets the tests check
    // through a new call what a dialog has written. The second argument matters too: it is the
    // text shown for a term that has no description of its own.
    static PCelulaDate Celula(const std::string& Formula) {
        return BancaDeDate().CompileazaExpresie(Formula, "Formula de proba", false);
    }
    // The cast is unchecked: it relies on the frame's grid holding TLinieInfoFormula lines, and
    // Index must be a valid line.
    static TLinieInfoFormula& Linie(const TFrameInfoFormula& Frame, int Index) {
        return *static_cast<TLinieInfoFormula*>(Frame.G()->Linii().Items(Index));
    }
    static QStringList Texte(const TFrameInfoFormula& Frame) {
        QStringList T;
        for (int I = 0; I < Frame.G()->Linii().Count(); ++I)
            T << Linie(Frame, I).Text;
        return T;
    }
    // Focuses line Index of the dialog's terms.
    static void Selecteaza(TInfoFormula1& Dialog, int Index) {
        // MoveCurrent counts the rows of lines from 1, while Index counts from 0, hence the + 1.
        Dialog.F1()->G()->MoveCurrent(1, Index + 1, true, true);
    }
};

TEST_F(InfoFormula, TheFrameListsTheTermsAndAChangedStoredTermUpdatesTheResult) {
    TFrameInfoFormula Frame;
    Frame.AfiseazaFormula(Celula("{D/S@T@.}"));
    // 1000 + 250 - 400, from the values stored in SetUp.
    EXPECT_EQ(Frame.Label2()->text(), "850,00");
    EXPECT_EQ(Texte(Frame),
              (QStringList{"+ Contul de rezultat, linia A, coloana Suma", "+ Contul de rezultat, linia B, coloana Suma",
                           "- Contul de rezultat, linia C, coloana Suma"}));
    TVokVirtualGrid& G = *Frame.G();
    ASSERT_EQ(G.Coloane().Count(), 2);
    EXPECT_EQ(G.Coloane().Items(0)->NumeColoana(), "Descriere");
    EXPECT_EQ(G.Coloane().Items(1)->NumeColoana(), "Valoare");
    EXPECT_EQ(G.Coloane().Items(1)->TipDeDate(), atCurrency);
    EXPECT_EQ(G.Coloane().Items(1)->CellText(G.Linii().Items(2)), "400,00");

    // The flag starts at the opposite of the expected answer before each call, so a handler that
    // leaves it untouched fails the check.
    bool PotEdita = true;
    G.OnPotEdita(G.Linii().Items(1), 0, PotEdita);
    EXPECT_FALSE(PotEdita) << "the description";
    PotEdita = false;
    G.OnPotEdita(G.Linii().Items(1), 1, PotEdita);
    EXPECT_TRUE(PotEdita) << "a stored term's value";

    TVokValoareDate V;
    V.SetCurrency(Lei(300));
    // Writes through the grid, as an edit would. B goes from 250 to 300, so D becomes 1000 + 300 -
    // 400 = 900.
    G.SetCellValue(G.Linii().Items(1), 1, V);
    EXPECT_EQ(Celula("{B/S@T@.}")->Valoare(), Lei(300)) << "the statement itself changes";
    EXPECT_EQ(Frame.Label2()->text(), "900,00");

    // A computed term keeps its value and shows the read-only background.
    Frame.AfiseazaFormula(Celula("{E/S@T@.}"));
    // D is itself computed, and its text takes another form than that of the stored line A.
    EXPECT_EQ(Texte(Frame), (QStringList{"+ Suma: T.Rezultat", "+ Contul de rezultat, linia A, coloana Suma"}));
    PotEdita = true;
    G.OnPotEdita(G.Linii().Items(0), 1, PotEdita);
    EXPECT_FALSE(PotEdita);
    // V still holds 300. Had the computed term accepted it, the result would be 300 + 1000 = 1300;
    // it stays at 900 + 1000 = 1900.
    G.SetCellValue(G.Linii().Items(0), 1, V);
    EXPECT_EQ(Frame.Label2()->text(), "1.900,00");
    // The background is set back to clWindow before each call, so that a colour left by the
    // previous call cannot pass for the answer. The computed value and the description get the
    // read-only colour; the value of the stored term keeps clWindow.
    TColor Fundal = clWindow;
    TFontVokCuloriColoana Font;
    G.OnFormatCell(G.Linii().Items(0), 1, Fundal, Font);
    EXPECT_EQ(Fundal, TColor(0xDCFAF3));
    Fundal = clWindow;
    G.OnFormatCell(G.Linii().Items(1), 1, Fundal, Font);
    EXPECT_EQ(Fundal, clWindow);
    Fundal = clWindow;
    G.OnFormatCell(G.Linii().Items(1), 0, Fundal, Font);
    EXPECT_EQ(Fundal, TColor(0xDCFAF3));
}

TEST_F(InfoFormula, SignsHaveNoCellAndAnUnreadableTermShowsAnError) {
    TFrameInfoFormula Frame;
    Frame.AfiseazaFormula(Celula("2*({A/S@T@.}+{B/S@T@.})"));
    // The factor is listed as lines of its own and not merged into the terms, so the first term
    // with a stored value is at index 3.
    EXPECT_EQ(Texte(Frame), (QStringList{"(", "2", "*", "+ Contul de rezultat, linia A, coloana Suma",
                                         "+ Contul de rezultat, linia B, coloana Suma", ")"}));
    EXPECT_EQ(Linie(Frame, 0).Celula, nullptr);
    // A line without a cell still shows "0,00", so the value column cannot tell a sign from a zero
    // amount; the null Celula can.
    EXPECT_EQ(Frame.G()->Coloane().Items(1)->CellText(Frame.G()->Linii().Items(0)), "0,00");
    Frame.G()->MoveCurrent(1, 1, true, true);
    EXPECT_EQ(Frame.CelulaSelectata(), nullptr);
    Frame.G()->MoveCurrent(1, 4, true, true);
    EXPECT_EQ(Frame.CelulaSelectata(), Linie(Frame, 3).Celula);

    // C - C is 0, so the quotient divides by zero and the error spreads to the whole result. The
    // quotient is listed as one term under the text passed to Celula, while A beside it still
    // shows its 1000.
    Frame.AfiseazaFormula(Celula("{A/S@T@.}+{B/S@T@.}/({C/S@T@.}-{C/S@T@.})"));
    EXPECT_EQ(Frame.Label2()->text(), "#EROARE");
    QStringList Valori;
    for (int I = 0; I < Frame.G()->Linii().Count(); ++I)
        Valori << Frame.G()->Coloane().Items(1)->CellText(Frame.G()->Linii().Items(I));
    EXPECT_EQ(Texte(Frame), (QStringList{"+ Contul de rezultat, linia A, coloana Suma", "+ Formula de proba"}));
    EXPECT_EQ(Valori, (QStringList{"1.000,00", "#EROARE"}));
}

TEST_F(InfoFormula, ExplicatiiWithoutATermAsksForOne) {
    TMesajeDeTest Mesaje;
    TInfoFormula1 Dialog;
    Dialog.SetMesaje(&Mesaje);
    // Queued before Afiseaza at the end of the test, which blocks until this step has pressed Ok.
    CandApare([&](TInfoFormula1& D) {
        EXPECT_EQ(&D, &Dialog);
        EXPECT_EQ(D.windowTitle(), "Informatii formula");
        EXPECT_FALSE(D.RzBitBtn2()->isVisible()) << "\"Inapoi\" only in a nested dialog";
        EXPECT_EQ(D.F1()->G()->Coloane().Items(0)->Width(), 400);
        Selecteaza(D, 0); // "("
        D.RzBitBtn1()->click();
        // The request for a formula comes once and the dialog stays up, so the user can select
        // another line and try again.
        ASSERT_EQ(Mesaje.Primite.size(), 1u);
        EXPECT_EQ(Mesaje.Primite[0].Text, "Va rog selectati o formula");
        EXPECT_TRUE(D.isVisible());
        D.Ok()->click();
    });
    EXPECT_EQ(Dialog.Afiseaza(Celula("2*{A/S@T@.}")), ResultOk);
}

// The steps are nested like the dialogs. A click on RzBitBtn1 returns only when the deeper dialog
// has closed, so the code after a click sees the state on the way back, and the step for the
// deeper dialog must be queued before that click.
TEST_F(InfoFormula, OkAtAnyDepthClosesTheChainAndInapoiGoesBackOneLevel) {
    TInfoFormula1 Dialog;
    std::vector<QString> Pasi;
    CandApare([&](TInfoFormula1& Primul) {
        Primul.resize(720, 300);
        Salveaza(Primul, QStringLiteral("info_formula_level1.png"));
        Selecteaza(Primul, 0); // D, computed
        CandApare([&](TInfoFormula1& AlDoilea) {
            EXPECT_NE(&AlDoilea, &Primul);
            EXPECT_FALSE(Primul.isVisible()) << "the outer dialog hides";
            EXPECT_TRUE(AlDoilea.RzBitBtn2()->isVisible());
            EXPECT_EQ(AlDoilea.F1()->Label2()->text(), "850,00");
            AlDoilea.resize(720, 300);
            Salveaza(AlDoilea, QStringLiteral("info_formula_level2.png"));
            Selecteaza(AlDoilea, 2); // C, stored
            CandApare([&](TInfoFormula1& AlTreilea) {
                EXPECT_FALSE(AlDoilea.isVisible());
                // A stored value has no terms to take apart, so its dialog lists one line, the
                // value itself, which can be edited there.
                EXPECT_EQ(AlTreilea.F1()->G()->Linii().Count(), 1);
                AlTreilea.resize(720, 300);
                Salveaza(AlTreilea, QStringLiteral("info_formula_level3.png"));
                // Changing the value three levels down reaches the outer results.
                TVokValoareDate V;
                V.SetCurrency(Lei(100));
                // C goes from 400 to 100, so D becomes 1000 + 250 - 100 = 1150, which the second
                // dialog must show once it is back. The change lasts for the rest of the test: E
                // is then 1150 + 1000 = 2150.
                AlTreilea.F1()->G()->SetCellValue(AlTreilea.F1()->G()->Linii().Items(0), 1, V);
                Pasi.push_back("Inapoi din 3");
                AlTreilea.RzBitBtn2()->click();
            });
            AlDoilea.RzBitBtn1()->click();
            Pasi.push_back("inapoi la 2");
            EXPECT_TRUE(AlDoilea.isVisible());
            EXPECT_EQ(AlDoilea.F1()->Label2()->text(), "1.150,00");
            // Goes down again from the same second dialog, this time through line A, to leave by
            // Ok and not by going back.
            Selecteaza(AlDoilea, 0);
            CandApare([&](TInfoFormula1& AlTreilea) {
                Pasi.push_back("Ok din 3");
                AlTreilea.Ok()->click();
            });
            AlDoilea.RzBitBtn1()->click();
            EXPECT_FALSE(AlDoilea.isVisible()) << "Ok three levels down closed the second too";
        });
        // Returns when the whole chain below has ended; by then Ok at the third level has closed
        // this dialog as well.
        Primul.RzBitBtn1()->click();
        EXPECT_FALSE(Primul.isVisible());
    });
    EXPECT_EQ(Dialog.Afiseaza(Celula("{E/S@T@.}")), ResultOk);
    // The order shows that going back resumed the second dialog before the third level was opened
    // again.
    EXPECT_EQ(Pasi, (std::vector<QString>{"Inapoi din 3", "inapoi la 2", "Ok din 3"}));
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);

    // "Inapoi" at the second level returns to the first, which stays up until its own Ok.
    CandApare([&](TInfoFormula1& Primul) {
        Selecteaza(Primul, 0);
        // RzBitBtn2 leads back one level, so the first dialog must be visible again after the
        // click that follows.
        CandApare([&](TInfoFormula1& AlDoilea) { AlDoilea.RzBitBtn2()->click(); });
        Primul.RzBitBtn1()->click();
        EXPECT_TRUE(Primul.isVisible());
        EXPECT_EQ(Primul.F1()->Label2()->text(), "2.150,00");
        Primul.close(); // the close box: closed, but not by "Inapoi"
    });
    // Closing the outermost dialog by its close box is a cancel for the caller.
    EXPECT_EQ(Dialog.Afiseaza(Celula("{E/S@T@.}")), ResultCancel);

    // A nested dialog closed by its close box closes the chain like "Ok".
    CandApare([&](TInfoFormula1& Primul) {
        Selecteaza(Primul, 0);
        CandApare([&](TInfoFormula1& AlDoilea) { AlDoilea.close(); });
        Primul.RzBitBtn1()->click();
    });
    // Here the close box was that of the nested dialog, and the caller gets ResultOk, not the
    // ResultCancel that the outermost close box gives.
    EXPECT_EQ(Dialog.Afiseaza(Celula("{E/S@T@.}")), ResultOk);
}

TEST_F(InfoFormula, FormatPozaAnswersYesNoOrCancel) {
    // Buton picks the button to press; a null result makes the test call reject() instead, which
    // is what Esc does in a Qt dialog.
    struct Caz {
        std::function<QPushButton*(TFormatPoza&)> Buton;
        int Rezultat;
    };
    const std::vector<Caz> Cazuri = {
        {[](TFormatPoza& F) { return F.RzBitBtn2(); }, ResultYes},
        {[](TFormatPoza& F) { return F.RzBitBtn1(); }, ResultNo},
        {[](TFormatPoza& F) { return F.RzBitBtn3(); }, ResultCancel},
        {[](TFormatPoza&) { return nullptr; }, ResultCancel}, // Esc
    };
    for (const Caz& C : Cazuri) {
        TFormatPoza Dialog;
        // Queued before exec(), which blocks; the lambda then runs inside the loop of that dialog.
        QTimer::singleShot(0, [&] {
            if (QPushButton* B = C.Buton(Dialog))
                B->click();
            else
                Dialog.reject();
        });
        EXPECT_EQ(Dialog.exec(), C.Rezultat);
    }
    TFormatPoza Dialog;
    EXPECT_EQ(Dialog.windowTitle(), "Format \"poza\"");
    // With the table above, the texts fix the meaning of the answers: the ordinary table is
    // ResultNo, the picture is ResultYes, and giving up is ResultCancel.
    EXPECT_EQ(Dialog.RzBitBtn1()->text(), "Format tabel obisnuit");
    EXPECT_EQ(Dialog.RzBitBtn2()->text(), "Format poza");
    EXPECT_EQ(Dialog.RzBitBtn3()->text(), "Renunt");
    // There is no close box in the title bar, though reject() still ends the dialog with
    // ResultCancel.
    EXPECT_FALSE(Dialog.windowFlags().testFlag(Qt::WindowCloseButtonHint));
    Dialog.show();
    Salveaza(Dialog, QStringLiteral("format_poza.png"));
}

TEST_F(InfoFormula, TheFunctionListShowsTheHelpOfTheSelectedFunction) {
    TDXBLink Link;
    Link.Functii().Adauga("ln_cod", "Codul liniei curente", {});
    Link.Functii().Adauga("Zero", "Valoarea 0 daca argumentul este zero", {});
    TListaFuncPtDoc Dialog;
    // The dialog is given a plain pointer into Link, so Link is declared first and outlives it.
    // The pointer must be set before Completeaza fills the list.
    Dialog.Functii = &Link.Functii();
    Dialog.Completeaza();
    // Two functions were added but three are listed: data_reff is there without being added here.
    // "Zero" is listed in lower case.
    ASSERT_EQ(Dialog.LB()->count(), 3);
    EXPECT_EQ(Dialog.LB()->item(0)->text(), "data_reff");
    EXPECT_EQ(Dialog.LB()->item(2)->text(), "zero");
    EXPECT_EQ(Dialog.M()->toPlainText(), "");
    Dialog.LB()->setCurrentRow(1);
    EXPECT_EQ(Dialog.M()->toPlainText(), "Codul liniei curente");
    EXPECT_TRUE(Dialog.M()->isReadOnly());
    Dialog.LB()->setCurrentRow(0);
    EXPECT_EQ(Dialog.M()->toPlainText().toStdString(), TDXBLink::AjutorDataReff);
    Dialog.show();
    Salveaza(Dialog, QStringLiteral("lista_functii.png"));
    // Row -1 clears the selection, and the help must become empty instead of keeping the text of
    // the last function.
    Dialog.LB()->setCurrentRow(-1);
    EXPECT_EQ(Dialog.M()->toPlainText(), "");
    QTimer::singleShot(0, [&] { Dialog.RzBitBtn1()->click(); });
    EXPECT_EQ(Dialog.exec(), ResultOk);
}

TEST_F(InfoFormula, TheCodeListShowsCodesAndTextsAndPrintsItsGrid) {
    TListaCoduriDoc Dialog;
    // The lines are added between BeginUpdate and EndUpdate, and the grid is read after the pair
    // is closed.
    Dialog.G()->BeginUpdate();
    Dialog.AdaugaLinie("01", "Venituri din activitatea de baza");
    Dialog.AdaugaLinie("0201", "Subventii pentru institutii publice");
    Dialog.G()->EndUpdate();
    TVokVirtualGrid& G = *Dialog.G();
    EXPECT_EQ(Dialog.windowTitle(), "Lista cu codurile disponibile pentru acest document");
    ASSERT_EQ(G.Linii().Count(), 2);
    EXPECT_EQ(G.Coloane().Items(0)->CellText(G.Linii().Items(1)), "0201");
    EXPECT_EQ(G.Coloane().Items(1)->CellText(G.Linii().Items(1)), "Subventii pentru institutii publice");
    TVokValoareDate V;
    G.OnGetCellValue(G.Linii().Items(0), 2, V);
    EXPECT_EQ(V.GetString(), "??");
    bool PotEdita = true;
    G.OnPotEdita(G.Linii().Items(0), 1, PotEdita);
    EXPECT_FALSE(PotEdita);

    int Tiparite = 0;
    // The hook is shared state outside the dialog and its lambda refers to locals of this test, so
    // it is cleared right after the click, before those locals go away.
    GridPrintHook() = [&](TVokVirtualGrid& Tiparita) {
        EXPECT_EQ(&Tiparita, &G);
        ++Tiparite;
    };
    Dialog.RzBitBtn2()->click();
    GridPrintHook() = nullptr;
    EXPECT_EQ(Tiparite, 1);

    Dialog.show();
    Salveaza(Dialog, QStringLiteral("lista_coduri.png"));
    // The dialog was shown without blocking for the picture; exec() now runs it as modal, with the
    // closing click queued beforehand.
    QTimer::singleShot(0, [&] { Dialog.RzBitBtn1()->click(); });
    EXPECT_EQ(Dialog.exec(), ResultOk);
}

} // namespace kpv
