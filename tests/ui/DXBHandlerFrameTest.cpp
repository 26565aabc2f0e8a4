// The frame that prints a DXB print variant: its grid filled from the evaluation, texts
// through the parameters, the problems page and the question before printing.
#include "ui/documents/TDXBHandlerFrame.h"

#include "tests/ui/PozeDeTest.h"
#include "ui/controls/grid/TVokVirtualGrid.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>

namespace kpv {

namespace {

// Builds the variant used by all the tests here: a text column, an amount column and three rows
// coded 1, 0 and 2. The tests change single formulas in it, so each call returns a fresh variant
// that the frame then takes over.
std::unique_ptr<TDocumentFormatDXB> Varianta() {
    auto D = std::make_unique<TDocumentFormatDXB>();
    auto& Text = D->Coloane.Adauga(std::make_unique<TColoanaDXB>());
    Text.Titlu = "Denumire";
    Text.Umbrela1 = "Indicatori";
    Text.Latime = 260;
    Text.MultiLinie = true;
    auto& Suma = D->Coloane.Adauga(std::make_unique<TColoanaDXB>());
    Suma.Titlu = "Suma";
    Suma.Latime = 90;
    Suma.Format.ModAliniere = 2;
    Suma.Format.ModBold = 1;
    // The rows with "!1" take their amount from this column formula, with their own code in place
    // of %cod%: row 1 becomes v(1), which gives 1000 and shows as "1.000", and row 0 becomes v(0),
    // which gives zero. Row 2 has a formula of its own, 2 * 750, shown as "1.500".
    Suma.Formula1 = "v(%cod%)";
    const std::vector<std::pair<std::string, std::string>> Randuri = {{"1", "=!1"}, {"0", "!1"}, {"2", "2 * 750"}};
    for (const auto& [Cod, Formula] : Randuri) {
        auto& L = D->Linii.Adauga(std::make_unique<TLinieDXB>());
        L.Cod = Cod;
        L.Celule.Adauga(std::make_unique<TCelulaDXB>()).Text = "Rand " + Cod;
        L.Celule.Adauga(std::make_unique<TCelulaDXB>()).Formula = Formula;
    }
    // The row adds italic and a size to the bold set on the amount column, so the cell where they
    // meet shows whether both formats are merged.
    D->Linii.Linie(2).Format.ModItalic = 1;
    D->Linii.Linie(2).Format.ModDimensiune = 1;
    D->Linii.Linie(2).Format.Dimensiune = 3;
    D->AntetLinia1 = "%antet3_L1%";
    // Written in capitals although the parameter is "antet3_L2", so names have to match regardless
    // of case. The brackets stay behind as proof that the placeholder was replaced by an empty
    // text.
    D->AntetLinia2 = "[%ANTET3_L2%]";
    D->TitluMare = "Cont de executie";
    D->Semnatura1Functie = "Primar";
    D->Semnatura1Nume = "%primar%";
    D->PrintPortrait = true;
    return D;
}

TDocParams Parametri() {
    TDocParams P;
    P.SetParametru("antet3_L1", "Primaria Exemplu");
    P.SetParametru("antet3_L2", "");
    P.SetParametru("primar", "Ion Ionescu");
    // This is what drops row 0, whose amount is zero, and leaves two of the three rows in the
    // grid.
    P.ModAfisare.AfiseazaLiniiZero = false;
    // Returning false tells the evaluator that the name is unknown here; "v" is the one function
    // these variants can call.
    P.CautaFunctie = [](const std::string& Nume, TProcFunctieDXB& F) {
        if (Nume != "v")
            return false;
        // Both at() and std::get throw, so a call with no argument or with one that isn't an
        // amount ends in an exception instead of a wrong number.
        F = [](const std::vector<TValoareDXB>& A, Currency& R) { R = std::get<Currency>(A.at(0)) * 1000; };
        return true;
    };
    return P;
}

// Reads the cell through the grid's own value call, so the tests compare the displayed text and
// not the evaluated number.
QString Celula(TVokVirtualGrid& G, int Linie, int Coloana) {
    TVokValoareDate V;
    G.GetCellValue(G.Linii().Items(Linie), Coloana, V);
    return V.GetString();
}

// Counts the grids handed to the print hook, with the texts they held.
struct TTiparireInregistrata {
    TTiparireInregistrata() {
        // The hook is global and captures this object, so the object must stay where it is while
        // it is installed. The destructor empties the hook, so two recorders must not be alive
        // together.
        GridPrintHook() = [this](TVokVirtualGrid& G) {
            Texte.push_back(G.AntetLinia1 + QStringLiteral(" | ") + Celula(G, 0, 1));
        };
    }
    ~TTiparireInregistrata() { GridPrintHook() = nullptr; }
    std::vector<QString> Texte;
};

TEST(DXBHandlerFrame, TheEvaluationFillsTheGridAndItsTexts) {
    TDXBHandlerFrame F;
    F.IncarcaDocument(Parametri(), Varianta());
    TVokVirtualGrid& G = *F.G();

    ASSERT_EQ(G.Coloane().Count(), 2);
    EXPECT_EQ(G.Coloane().Items(0)->NumeColoana(), QStringLiteral("Denumire"));
    EXPECT_EQ(G.Coloane().Items(0)->Umbrela1(), QStringLiteral("Indicatori"));
    EXPECT_TRUE(G.Coloane().Items(0)->AllowMultiLineGridPrint);
    EXPECT_EQ(G.Coloane().Items(0)->Stil(1).Aliniere(), Qt::AlignLeft);
    EXPECT_EQ(G.Coloane().Items(1)->Stil(1).Aliniere(), Qt::AlignRight);
    EXPECT_EQ(G.Coloane().Items(1)->TipDeDate(), atString);

    // The row whose amount is zero is left out.
    ASSERT_EQ(G.Linii().Count(), 2);
    EXPECT_EQ(Celula(G, 0, 0), QStringLiteral("Rand 1"));
    EXPECT_EQ(Celula(G, 0, 1), QStringLiteral("1.000"));
    EXPECT_EQ(Celula(G, 1, 1), QStringLiteral("1.500"));

    // An empty parameter empties its placeholder.
    EXPECT_EQ(G.AntetLinia1, QStringLiteral("Primaria Exemplu"));
    EXPECT_EQ(G.AntetLinia2, QStringLiteral("[]"));
    EXPECT_EQ(G.InfoSemnaturi_nume1, QStringLiteral("Ion Ionescu"));
    EXPECT_EQ(G.TitluMare, QStringLiteral("Cont de executie"));
    EXPECT_TRUE(G.PrintPortrait);

    TColor Fundal = clWhite;
    TFontVokCuloriColoana Font;
    G.OnFormatCell(G.Linii().Items(1), 1, Fundal, Font);
    EXPECT_EQ(Font.Name, QStringLiteral("Arial"));
    EXPECT_EQ(Font.Size, 12);
    EXPECT_TRUE(Font.Bold);
    EXPECT_TRUE(Font.Italic);
    EXPECT_EQ(Fundal, clWhite);

    EXPECT_FALSE(F.RzPageControl1()->tabBar()->isVisible());
    EXPECT_TRUE(F.ERR()->toPlainText().isEmpty());
}

TEST(DXBHandlerFrame, AVariantWithProblemsAsksBeforeItPrints) {
    auto D = Varianta();
    // The division operator is unknown to the evaluator. The cell then shows -1.234, the problem
    // is listed on the second page, and the document can still be printed after a confirmation.
    D->Linii.Linie(0).Celule.Celula(1).Formula = "7 / 2";
    TDXBHandlerFrame F;
    F.IncarcaDocument(Parametri(), std::move(D));
    EXPECT_EQ(Celula(*F.G(), 0, 1), QStringLiteral("-1.234"));
    EXPECT_EQ(F.RzPageControl1()->count(), 2);
    EXPECT_EQ(F.RzPageControl1()->currentIndex(), 0);
    // The frame isn't shown in this test, so isVisible would be false in any case; isHidden tells
    // whether the tab bar itself was hidden.
    EXPECT_FALSE(F.RzPageControl1()->tabBar()->isHidden());
    EXPECT_TRUE(F.ERR()->toPlainText().contains(QStringLiteral("Nu cunosc operatorul \"/\"")));

    TTiparireInregistrata Tiparire;
    std::vector<QString> Intrebari;
    bool Raspuns = false;
    // Takes the place of the question dialog. The same frame is asked twice, first answering no
    // and then yes, and the single recorded print proves that the refusal stopped before the hook.
    F.ConfirmaProbleme = [&](const QString& Text) {
        Intrebari.push_back(Text);
        return Raspuns;
    };
    EXPECT_FALSE(F.Tipareste());
    EXPECT_TRUE(Tiparire.Texte.empty());
    Raspuns = true;
    EXPECT_TRUE(F.Tipareste());
    ASSERT_EQ(Intrebari.size(), 2u);
    EXPECT_EQ(Intrebari[0], F.ERR()->toPlainText());
    EXPECT_EQ(Tiparire.Texte, (std::vector<QString>{QStringLiteral("Primaria Exemplu | -1.234")}));
}

TEST(DXBHandlerFrame, AVariantWithoutProblemsPrintsAtOnce) {
    TDXBHandlerFrame F;
    F.IncarcaDocument(Parametri(), Varianta());
    bool Intrebat = false;
    // Notes the question and answers yes in one expression, so a needless question is caught by
    // Intrebat and not by a missing print.
    F.ConfirmaProbleme = [&](const QString&) { return Intrebat = true; };
    TTiparireInregistrata Tiparire;
    F.RzBitBtn1()->click();
    EXPECT_FALSE(Intrebat);
    EXPECT_EQ(Tiparire.Texte, (std::vector<QString>{QStringLiteral("Primaria Exemplu | 1.000")}));
}

TEST(DXBHandlerFrame, ProblemsQuestionPicture) {
    auto D = Varianta();
    D->Linii.Linie(0).Celule.Celula(1).Formula = "7 / 2";
    D->Linii.Linie(2).Celule.Celula(1).Formula = "true";
    TDXBHandlerFrame F;
    F.IncarcaDocument(Parametri(), std::move(D));
    F.resize(700, 300);
    F.RzPageControl1()->setCurrentIndex(1);
    SalveazaPoza(F, QStringLiteral("dxb"), QStringLiteral("frame_probleme.png"));

    bool Vazut = false;
    // Has to be queued before Tipareste, which blocks in its question. ConfirmaProbleme is left
    // unset here, so the frame's own dialog appears and this lambda has to answer it.
    QTimer::singleShot(50, [&] {
        auto* Dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(Dialog, nullptr);
        Vazut = true;
        EXPECT_EQ(Dialog->windowTitle(), QStringLiteral("Probleme"));
        SalveazaPoza(*Dialog, QStringLiteral("dxb"), QStringLiteral("intrebare_probleme.png"));
        Dialog->findChild<QPushButton*>(QStringLiteral("TiparesteOricum"))->click();
    });
    TTiparireInregistrata Tiparire;
    EXPECT_TRUE(F.Tipareste());
    EXPECT_TRUE(Vazut);
    EXPECT_EQ(Tiparire.Texte.size(), 1u);
}

} // namespace

} // namespace kpv
