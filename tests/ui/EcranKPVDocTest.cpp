// The table screen over real units: a small hand-made table for the screen's own rules,
// and the balance configurator's trial balance and balance sheet for the road a user takes.
#include "ui/screens/TEcranKPVDoc.h"

#include "config/balance/TConfiguratorBalanta.h"
#include "config/balance/TListaConturiBalanta.h"
#include "core/bank/TBancaDeDate.h"
#include "support/Asteptari.h"
#include "tests/config/support/FereastraPrincipalaFalsa.h"
#include "core/bank/TUnitate.h"
#include "core/cells/HelperRotunjiri.h"
#include "core/doclink/TDXBLink.h"
#include "core/formula/TListaImp_1_FuncHookPair.h"
#include "core/formula/TManagerFuncHook.h"
#include "core/templates/TSablonTabelDate.h"
#include "core/templates/TTabelGUI.h"
#include "tests/support/LiniiTabelGui.h"
#include "tests/ui/MesajeDeTest.h"
#include "tests/ui/PozeDeTest.h"
#include "ui/controls/grid/TVokVirtualGrid.h"
#include "tests/support/EditorDeschis.h"
#include "ui/controls/grid/TVokVGridEditorForm.h"
#include "ui/controls/grid/VokKeys.h"
#include "ui/formula/TFrameInfoFormula.h"
#include "ui/formula/TInfoFormula1.h"
#include "ui/screens/ILumoKPVMain.h"
#include "ui/screens/TEcranImplicitKPV.h"
#include "ui/screens/TLinieEcranKPV.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>

#include <QLocale>
#include <QSet>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

namespace kpv {

namespace {

// Currency counts ten-thousandths: 5000 is 0,50 in the tests below and Lei(7) is 70000. Raw
// numbers are used where a test needs a fraction.
constexpr Currency Lei(std::int64_t N) { return N * Bani::Scala; }

// Counts the values the screens store, as the main window's autosave would.
class TFereastraFalsa : public ILumoKPVMain {
public:
    // Registers itself as the program's main window for its own lifetime and leaves none behind,
    // so a test creates it before the writes it wants counted.
    TFereastraFalsa() { SetLumoKPVMain(this); }
    ~TFereastraFalsa() override { SetLumoKPVMain(nullptr); }
    void AutoSaveTick() override { ++Tickuri; }
    int Tickuri = 0;
};

// Table T: stored columns S and B, lines 01 and 02 stored, 03 = 01 + 02. Table X: line 10
// of column S is a cross reference to T 01/S, which passes writes on.
const TSablonTabelDate& SablonT() {
    // Built on first use and kept for the whole run, so the units made by the different tests can
    // share one template.
    static const auto* Sablon = [] {
        auto* S = new TSablonTabelDate;
        S->AdaugaColoana("S", "Suma");
        S->AdaugaColoana("B", "Bifa");
        S->AdaugaLinie("01", "Primul");
        S->AdaugaLinie("02", "Al doilea");
        // The formula belongs to the line, so it holds in both columns: 03/S and 03/B are
        // computed, and neither may be typed into.
        S->AdaugaLinie("03", "Total", "{01}+{02}");
        return S;
    }();
    return *Sablon;
}

const TSablonTabelDate& SablonX() {
    static const auto* Sablon = [] {
        auto* S = new TSablonTabelDate;
        S->AdaugaColoana("S", "Suma");
        S->AdaugaLinie("10", "Preluat");
        S->AdaugaReferintaIncrucisata("10", "S", "{01/S@T@}");
        return S;
    }();
    return *Sablon;
}

// One configurator serves all the balance tests; what differs from test to test is the unit it is
// applied to.
TConfiguratorBalanta& ConfiguratorBalanta() {
    static TConfiguratorBalanta Configurator;
    return Configurator;
}

// Columns: Denumire (text), Suma (amount), Bifa (check mark), Dublu (amount).
std::unique_ptr<TTabelGUI> Definitie(const std::vector<std::vector<std::string>>& Linii) {
    // AntetLinia1 is set here so that the tests can tell the layout's own header from the unit's,
    // which replaces it when a unit is current.
    auto D = std::make_unique<TTabelGUI>();
    D->TitluMare = "TABEL DE PROBA";
    D->TitluMic = "la 31 martie 2006";
    D->AntetLinia1 = "Antetul definitiei";
    D->AdaugaColoana("Denumire", 200, TipColoanaText);
    D->AdaugaColoana("Suma", 110, TipColoanaSuma, "Valori");
    D->AdaugaColoana("Bifa", 60, TipColoanaBifa);
    D->AdaugaColoana("Dublu", 110, TipColoanaSuma, "Valori");
    AdaugaLinii(*D, Linii);
    return D;
}

const std::vector<std::vector<std::string>> LiniiMici = {
    {"0.1", "Primul", "{01/S@T@.}", "{01/B@T@.}", "in_doc('02',1)*2"},
    {"02", "Al doilea", "{02/S@T@.}", "{02/B@T@.}", "0"},
    {"03", "Total", "{03/S@T@.}", "{03/B@T@.}", "in_doc('03',1)"},
    {"04", "Negativ", "-{01/S@T@.}", "{03/B@T@.}", "0"},
    {"05", "Preluat", "{10/S@X@.}", "{01/B@T@.}", "0"},
};

class EcranKPVDoc : public ::testing::Test {
protected:
    // The bank is emptied first, so nothing from an earlier test remains. The unit has to be in
    // the bank with its tables added before PuneLei can resolve a reference to 0001.
    void SetUp() override {
        TBancaDeDate& Banca = ReseteazaBancaDeDate();
        auto Noua = std::make_unique<TUnitate>(&Banca);
        Noua->SetCod("0001");
        Noua->Denumire = "Scoala nr. 1";
        Noua->CodFiscal = "1234567";
        Noua->Director = "Ion Popescu";
        Noua->SefFinanciar = "Maria Ionescu";
        Noua->Antet1 = "Primaria Orasului";
        Noua->Antet2 = "Scoala nr. 1";
        Noua->Antet3 = "Str. Florilor 1";
        Unitate_ = &Banca.Unitati().Adauga(std::move(Noua));
        Unitate_->AdaugaTabelDinSablon("T", SablonT(), "Tabel T");
        Unitate_->AdaugaTabelDinSablon("X", SablonX(), "Tabel X");
        Banca.SetUnitateCurenta(Unitate_);
        PuneLei("{01/S@T@0001}", 1234);
        PuneLei("{02/S@T@0001}", 100);
        Ecran_.SetMesaje(&Mesaje_);
        Ecran_.resize(700, 330);
    }
    // The screen is a member and is destroyed after TearDown, so its cells must be unbound before
    // the bank they point into is reset. The clipboard outlives the test too and would otherwise
    // hand its text to the next one.
    void TearDown() override {
        Ecran_.DezlegaCelulele();
        ReseteazaBancaDeDate();
        QApplication::clipboard()->clear();
    }

    // Resolves the reference in the bank at each call, so a test reads and writes the stored data
    // without passing through the screen.
    static PCelulaDate Celula(const std::string& Referinta) {
        return BancaDeDate().CompileazaExpresie(Referinta, "test", false);
    }
    static void Pune(const std::string& Referinta, Currency Valoare) { Celula(Referinta)->SetValoare(Valoare); }
    static void PuneLei(const std::string& Referinta, std::int64_t N) { Pune(Referinta, Lei(N)); }
    static Currency Citeste(const std::string& Referinta) { return Celula(Referinta)->Valoare(); }

    void Incarca(const std::vector<std::vector<std::string>>& Linii = LiniiMici) {
        Def_ = Definitie(Linii);
        Ecran_.IncarcaTabel(*Def_, std::make_unique<TDXBLink>());
    }

    // The cast holds because the screen fills its grid with TLinieEcranKPV lines; the index counts
    // data lines from 0.
    TLinieEcranKPV* Linie(int Index) const { return static_cast<TLinieEcranKPV*>(Ecran_.G()->Linii().Items(Index)); }
    QString TextCelula(int Index, int Coloana) const {
        return Ecran_.G()->Coloane().Items(Coloana)->CellText(Linie(Index));
    }
    // Types a value as the popup editor hands it over.
    void Scrie(int Index, int Coloana, Currency Valoare) {
        // Goes straight to SetCellValue without asking OnPotEdita, so the tests can show that the
        // write itself is refused where a cell isn't editable.
        TVokValoareDate V;
        V.SetCurrency(Valoare);
        Ecran_.G()->SetCellValue(Linie(Index), Coloana, V);
    }
    // What the grid asks before it opens its editor.
    bool DeschideEditorul(int Index, int Coloana) {
        // Starts as true, and the screen's handler turns it to false to keep the editor closed. On
        // a stored check mark the question has an effect: it flips the mark.
        bool PotEdita = true;
        Ecran_.G()->OnPotEdita(Linie(Index), Coloana, PotEdita);
        return PotEdita;
    }
    void Format(int Index, int Coloana, TColor& Fundal, TFontVokCuloriColoana& Font) {
        // The handler gets the plain window colour, so a background that comes back unchanged
        // means a stored cell.
        Fundal = clWindow;
        Ecran_.G()->OnFormatCell(Linie(Index), Coloana, Fundal, Font);
    }

    TUnitate* Unitate_ = nullptr;
    std::unique_ptr<TTabelGUI> Def_;
    // Stands before Ecran_, which was given its address, so the screen is destroyed first.
    TMesajeDeTest Mesaje_;
    TEcranKPVDoc Ecran_;
};

void Salveaza(QWidget& W, const QString& Nume) { SalveazaPoza(W, QStringLiteral("screens"), Nume); }

} // namespace

// ---- building the screen ----------------------------------------------------------------

TEST_F(EcranKPVDoc, BuildsColumnsLinesAndTextsFromTheLayoutAndTheCurrentUnit) {
    // Loading registers the "in_doc" functions for its own formulas. The count taken here shows
    // that they are removed again, because a list left behind would answer formulas compiled
    // elsewhere.
    const int Liste = ManagerFuncHook().NumarListe();
    Incarca();
    EXPECT_EQ(ManagerFuncHook().NumarListe(), Liste) << "the \"in_doc\" list lives only while the screen loads";

    TVokVirtualGrid& G = *Ecran_.G();
    EXPECT_EQ(G.NrColoaneFixe(), 0);
    EXPECT_EQ(G.HeaderHeight(), 48);
    ASSERT_EQ(G.Coloane().Count(), 4);
    // Check marks are text columns to the grid, although their cells hold amounts; the screen
    // itself turns the amount into a mark.
    const std::vector<std::tuple<QString, TVokTipDeDateColoana, Qt::AlignmentFlag>> Coloane = {
        {"Denumire", atString, Qt::AlignLeft},
        {"Suma", atCurrency, Qt::AlignRight},
        {"Bifa", atString, Qt::AlignHCenter},
        {"Dublu", atCurrency, Qt::AlignRight},
    };
    for (int J = 0; J < 4; ++J) {
        const TVokVirtualGridColumn& C = *G.Coloane().Items(J);
        EXPECT_EQ(C.NumeColoana(), std::get<0>(Coloane[J]));
        EXPECT_EQ(C.TipDeDate(), std::get<1>(Coloane[J]));
        EXPECT_EQ(C.Stil(1).Aliniere(), std::get<2>(Coloane[J]));
    }
    EXPECT_EQ(G.Coloane().Items(1)->Umbrela1(), "Valori");
    EXPECT_EQ(G.Coloane().Items(1)->Width(), 110);

    ASSERT_EQ(G.Linii().Count(), 5);
    // Line "0.1" of the layout loses its dot and becomes "01", the code that "in_doc" looks for.
    EXPECT_EQ(Linie(0)->Cod, "01") << "the code keeps its digits only";
    EXPECT_EQ(Linie(0)->Texte, (std::vector<QString>{"Primul", "", "!", ""}));
    // Text columns have a null cell, so code that walks over Celule has to expect one.
    EXPECT_EQ(Linie(0)->Celule[0], nullptr);
    EXPECT_NE(Linie(0)->Celule[1], nullptr);

    // The unit's header and signatures replace the layout's.
    EXPECT_EQ(G.TitluMare, "TABEL DE PROBA");
    EXPECT_EQ(G.AntetLinia1, "Primaria Orasului");
    EXPECT_EQ(G.AntetLinia3, "Str. Florilor 1");
    EXPECT_EQ(G.InfoSemnaturi_func1, "Conducatorul unitatii");
    EXPECT_EQ(G.InfoSemnaturi_nume1, "Ion Popescu");
    EXPECT_EQ(G.InfoSemnaturi_func3, "Conducatorul comp. financiar-contabil");
    EXPECT_EQ(G.InfoSemnaturi_nume3, "Maria Ionescu");
    EXPECT_EQ(Ecran_.DenumireCf(), "Scoala nr. 1 cf. 1234567");

    // The screen isn't shown yet, so isVisibleTo is used: it asks whether the button would appear
    // if the screen were.
    EXPECT_TRUE(Ecran_.RzMenuButton3()->isVisibleTo(&Ecran_));
    EXPECT_FALSE(Ecran_.RzMenuButton1()->isVisibleTo(&Ecran_)) << "the developer's menu stays hidden";
    EXPECT_FALSE(Ecran_.RzBitBtn4()->isEnabled());
    EXPECT_FALSE(Ecran_.RzBitBtn3M()->isEnabled()) << "no form picture";
    EXPECT_EQ(Ecran_.Timer1()->interval(), 400);
    EXPECT_TRUE(Ecran_.Timer1()->isActive());
    QStringList Comenzi;
    for (QAction* A : Ecran_.PopComenziCopyPaste()->actions())
        Comenzi << A->text();
    EXPECT_EQ(Comenzi, (QStringList{"Copiaza in clipboard", "Copiaza din clipboard", "Copiaza din clipboard CUMULAR",
                                    "Sterge datele din tabel", "Operatiuni \"DXB\""}));
}

TEST_F(EcranKPVDoc, WithoutACurrentUnitTheLayoutsHeaderStays) {
    // Without a current unit there is no header to take over, and the name line stays empty.
    BancaDeDate().SetUnitateCurenta(nullptr);
    Incarca({{"01", "Primul", "{01/S@T@.}", "{01/B@T@.}", "0"}});
    EXPECT_EQ(Ecran_.G()->AntetLinia1, "Antetul definitiei");
    EXPECT_EQ(Ecran_.DenumireCf(), "");
    EXPECT_EQ(TextCelula(0, 1), "1.234") << "\".\" stands for every unit";
}

TEST_F(EcranKPVDoc, LoadFailuresNameTheirCauseAndLeaveNoFunctionListBehind) {
    const int Liste = ManagerFuncHook().NumarListe();
    // Each case breaks one place in a good layout. An empty Mesaj accepts an exception with
    // whatever text.
    struct Caz {
        const char* Nume;
        std::function<void(TTabelGUI&)> Strica;
        std::string Mesaj;
    };
    const std::vector<Caz> Cazuri = {
        {"unknown kind", [](TTabelGUI& D) { D.Coloane.Coloana(2).Tip = 3; }, "Tip de date necunoscut"},
        {"in_doc with one argument", [](TTabelGUI& D) { D.Linii.Linie(0).Texte[3] = "in_doc('02')"; },
         "Functia \"in_doc\" are nevoie de 2 argumente"},
        {"in_doc past the last column", [](TTabelGUI& D) { D.Linii.Linie(0).Texte[3] = "in_doc('02',4)"; },
         "Functia \"in_doc\": tabelul nu are coloana 4"},
        {"in_doc before the first column", [](TTabelGUI& D) { D.Linii.Linie(0).Texte[3] = "in_doc('02',0-1)"; },
         "Functia \"in_doc\": tabelul nu are coloana -1"},
        {"in_doc on a text column", [](TTabelGUI& D) { D.Linii.Linie(0).Texte[3] = "in_doc('02',0)"; },
         "Functia \"in_doc\": coloana 0 este o coloana de text"},
        {"empty formula", [](TTabelGUI& D) { D.Linii.Linie(1).Texte[1] = ""; }, ""},
    };
    for (const Caz& C : Cazuri) {
        SCOPED_TRACE(C.Nume);
        auto D = Definitie(LiniiMici);
        C.Strica(*D);
        // A new screen for each case, so what a failed load leaves half built can't influence the
        // next one.
        TEcranKPVDoc Altul;
        try {
            Altul.IncarcaTabel(*D, std::make_unique<TDXBLink>());
            ADD_FAILURE() << "loaded";
        } catch (const std::exception& E) {
            if (!C.Mesaj.empty()) {
                EXPECT_EQ(std::string(E.what()), C.Mesaj);
            }
        }
        // The list has to be removed on the failing path as well; one left behind would add up
        // from case to case.
        EXPECT_EQ(ManagerFuncHook().NumarListe(), Liste);
        // A load that failed midway may already have bound some cells, so they are released while
        // the bank still exists.
        Altul.DezlegaCelulele();
    }
    // Outside a screen's load the function stays reserved for documents.
    EXPECT_THROW_MESAJ(Celula("in_doc('01',1)"), std::exception, TListaImp_1_FuncHookPair::MesajInDoc);
}

// ---- values, texts and looks ------------------------------------------------------------

TEST_F(EcranKPVDoc, WholeAmountsDropTheirDecimalsUntilOneIsNot) {
    TFereastraFalsa Fereastra;
    Incarca();
    EXPECT_TRUE(Ecran_.UnitatiIntregi());
    EXPECT_EQ(TextCelula(0, 1), "1.234");
    EXPECT_EQ(TextCelula(2, 1), "1.334");
    EXPECT_EQ(TextCelula(0, 3), "200") << "in_doc reads line 02's amount";
    EXPECT_EQ(TextCelula(0, 0), "Primul");

    // One fraction switches the whole table to two decimals, not just its own cell. The total
    // becomes 1234 + 0,50 = 1.234,50 and the in_doc cell 2 * 0,50 = 1,00.
    Scrie(1, 1, 5000); // 0,50
    EXPECT_EQ(Citeste("{02/S@T@0001}"), 5000);
    EXPECT_EQ(Fereastra.Tickuri, 1) << "each stored value counts towards the autosave";
    EXPECT_FALSE(Ecran_.UnitatiIntregi());
    EXPECT_EQ(TextCelula(0, 1), "1.234,00");
    EXPECT_EQ(TextCelula(2, 1), "1.234,50");
    EXPECT_EQ(TextCelula(0, 3), "1,00");

    // Storing a whole amount in place of the last fraction brings the short form back: 1234 + 7 =
    // 1.241.
    Scrie(1, 1, Lei(7));
    EXPECT_TRUE(Ecran_.UnitatiIntregi());
    EXPECT_EQ(TextCelula(2, 1), "1.241");
    EXPECT_EQ(Fereastra.Tickuri, 2);
}

TEST_F(EcranKPVDoc, AFractionShownBeforeTheNextCheckClearsTheFlagAsItIsPainted) {
    Incarca();
    // Written directly into the bank, so the screen has had no occasion to check its amounts and
    // the flag is still true. The first text made from the fraction clears it, and the texts after
    // that carry decimals. The value is one ten-thousandth, which shows as "0,00" but still isn't
    // whole.
    Pune("{02/S@T@0001}", 1); // behind the screen's back
    EXPECT_TRUE(Ecran_.UnitatiIntregi());
    EXPECT_EQ(TextCelula(1, 1), "0,00");
    EXPECT_FALSE(Ecran_.UnitatiIntregi());
    EXPECT_EQ(TextCelula(0, 1), "1.234,00");
}

TEST_F(EcranKPVDoc, CheckMarksShowXAndToggleWithoutEditorOrAutosave) {
    TFereastraFalsa Fereastra;
    Incarca();
    struct Caz {
        Currency Valoare;
        const char* Text;
    };
    // Whatever isn't zero counts as marked, negative and fractional amounts included. Zero gives a
    // blank, not an empty text.
    for (const Caz& C : {Caz{0, " "}, Caz{Lei(1), "X"}, Caz{Lei(2), "X"}, Caz{-Lei(1), "X"}, Caz{5000, "X"}}) {
        Pune("{01/B@T@0001}", C.Valoare);
        EXPECT_EQ(TextCelula(0, 2), C.Text) << C.Valoare;
    }

    Pune("{01/B@T@0001}", 0);
    // The answer is no because the work is already done: the question itself flipped the mark from
    // 0 to 1. A marked cell goes back to 0 whatever amount it held, as the 3 below shows.
    EXPECT_FALSE(DeschideEditorul(0, 2));
    EXPECT_EQ(Citeste("{01/B@T@0001}"), Lei(1));
    EXPECT_FALSE(DeschideEditorul(0, 2));
    EXPECT_EQ(Citeste("{01/B@T@0001}"), 0);
    Pune("{01/B@T@0001}", Lei(3));
    EXPECT_FALSE(DeschideEditorul(0, 2));
    EXPECT_EQ(Citeste("{01/B@T@0001}"), 0);

    // The key a user presses: no editor opens (none would ever close here) and the mark flips.
    Ecran_.show();
    // MoveCurrent takes the column and then the grid row, where row 0 is the header; row 1 is
    // therefore line index 0.
    Ecran_.G()->MoveCurrent(2, 1, true, true);
    QKeyEvent Enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(Ecran_.G(), &Enter);
    EXPECT_EQ(editor_test::EditorulDeschis(), nullptr);
    EXPECT_EQ(Citeste("{01/B@T@0001}"), Lei(1));

    // A computed check mark does nothing.
    const Currency Total = Citeste("{03/B@T@0001}");
    // Here the refusal has no side effect: a computed mark belongs to its formula and keeps its
    // value.
    EXPECT_FALSE(DeschideEditorul(2, 2));
    EXPECT_EQ(Citeste("{03/B@T@0001}"), Total);
    EXPECT_EQ(Fereastra.Tickuri, 0);

    // Amount cells open the editor when they hold their own stored value.
    EXPECT_TRUE(DeschideEditorul(0, 1));
    // Line index 2 is the computed total and column 0 is text; neither has a stored value of its
    // own to edit.
    EXPECT_FALSE(DeschideEditorul(2, 1));
    EXPECT_FALSE(DeschideEditorul(0, 0));
}

TEST_F(EcranKPVDoc, ComputedCellsHaveTheReadOnlyBackgroundAndNegativeOnesAreRedAndBold) {
    Incarca();
    TColor Fundal;
    TFontVokCuloriColoana Font;
    // The same two variables are reused for the first three cells. That works because Format
    // resets the background, and none of these cells changes the font.
    Format(0, 1, Fundal, Font);
    EXPECT_EQ(Fundal, clWindow) << "stored";
    EXPECT_EQ(Font.Color, clWindowText);
    Format(0, 0, Fundal, Font);
    EXPECT_EQ(Fundal, TColor(0xDCFAF3)) << "text";
    Format(2, 1, Fundal, Font);
    EXPECT_EQ(Fundal, TColor(0xDCFAF3)) << "computed";

    TFontVokCuloriColoana Negativ;
    // Set beforehand to show that the handler clears them; a negative amount is red and bold
    // without italic or underline.
    Negativ.Italic = Negativ.Underline = true;
    Format(3, 1, Fundal, Negativ);
    // The darkening is applied to the background the cell would have had anyway, so a computed
    // negative cell is still different from a stored one.
    EXPECT_EQ(Fundal, DarkenGB20(TColor(0xDCFAF3)));
    EXPECT_EQ(Negativ.Color, clRed);
    EXPECT_TRUE(Negativ.Bold);
    EXPECT_FALSE(Negativ.Italic);
    EXPECT_FALSE(Negativ.Underline);

    Pune("{02/S@T@0001}", -Lei(1));
    TFontVokCuloriColoana Stocat;
    Format(1, 1, Fundal, Stocat);
    EXPECT_EQ(Fundal, DarkenGB20(clWindow)) << "a negative stored amount darkens the plain background";
    EXPECT_EQ(Stocat.Color, clRed);
}

TEST_F(EcranKPVDoc, AnUnreadableCellShowsAnErrorInsteadOfAnAmount) {
    Incarca({{"01", "Primul", "{01/S@T@.}", "{01/B@T@.}", "0"},
             {"02", "Impartire", "{01/S@T@.}/0", "1/0", "in_doc('02',1)"},
             {"03", "Lipsa", "0", "{01/B@T@.}", "in_doc('99',1)"},
             {"06", "Ciclu", "0", "{01/B@T@.}", "in_doc('07',3)"},
             {"07", "Ciclu", "0", "{01/B@T@.}", "in_doc('06',3)"}});
    // The failure stays inside the cell: amounts show #EROARE, check marks show a question mark,
    // and the readable cells keep the form for whole amounts.
    EXPECT_EQ(TextCelula(1, 1), "#EROARE");
    EXPECT_EQ(TextCelula(1, 3), "#EROARE");
    EXPECT_EQ(TextCelula(1, 2), "?");
    EXPECT_EQ(TextCelula(0, 1), "1.234") << "the unreadable cells leave the others whole";
    EXPECT_EQ(TextCelula(2, 3), "#EROARE");
    EXPECT_EQ(TextCelula(3, 3), "#EROARE");

    TColor Fundal;
    TFontVokCuloriColoana Font;
    Format(1, 1, Fundal, Font);
    // An unreadable cell has no sign, so it must not be painted as a negative amount.
    EXPECT_EQ(Font.Color, clWindowText);

    // Reads the cell itself, since the screen's text hides the cause of the error. The last return
    // is reached when nothing is thrown, so a cell that wrongly succeeds shows up in the
    // comparison.
    const auto Mesaj = [&](int Index) {
        try {
            Linie(Index)->Celule[3]->Valoare();
        } catch (const std::exception& E) {
            return std::string(E.what());
        }
        return std::string("(citit)");
    };
    EXPECT_EQ(Mesaj(2), "NU gasesc linia cu codul 99");
    // The message names the line entered for the second time through "in_doc": reading 06 enters
    // 07, that enters 06, and that asks for 07 again. Starting from 07 the roles are exchanged.
    EXPECT_EQ(Mesaj(3), "Apel recursiv linia 07");
    EXPECT_EQ(Mesaj(4), "Apel recursiv linia 06");
    // A flag left set would make each later read of this cell look like a recursion, even after
    // the cause was gone.
    EXPECT_FALSE(Linie(3)->InEvaluare[3]) << "the flags are cleared after a failed read";
    EXPECT_EQ(TextCelula(3, 3), "#EROARE") << "and the next read starts clean";
}

TEST_F(EcranKPVDoc, InDocFollowsTheLastLineOfTheCodeAndExplainsThroughIt) {
    // "0.2" is cleaned to "02", so two lines share that code, and the later one counts: 1234 +
    // 1334 = 2568. With the earlier line the sum would be 100 + 1334 = 1434.
    Incarca({{"01", "Primul", "{01/S@T@.}", "{01/B@T@.}", "in_doc('02',1)+in_doc('03',1)"},
             {"02", "Al doilea", "{02/S@T@.}", "{02/B@T@.}", "0"},
             {"2", "Acelasi cod", "7", "{02/B@T@.}", "in_doc('02',1)"},
             {"0.2", "Ultimul cu codul", "{01/S@T@.}", "{02/B@T@.}", "0"},
             {"03", "Al treilea", "{03/S@T@.}", "{02/B@T@.}", "0"}});
    EXPECT_EQ(TextCelula(0, 3), "2.568") << "line \"0.2\" wins over \"02\" above it; \"2\" is another code";

    // The explanation of an "in_doc" call is that of the cell it reads.
    TFrameInfoFormula Frame;
    Frame.AfiseazaFormula(Linie(2)->Celule[3]);
    ASSERT_EQ(Frame.G()->Linii().Count(), 1);
    EXPECT_EQ(static_cast<TLinieInfoFormula*>(Frame.G()->Linii().Items(0))->Text, "Tabel T, linia 01, coloana Suma");
    EXPECT_EQ(Frame.Label2()->text(), "1.234,00");
}

// ---- writing only into a position's own stored value ------------------------------------

TEST_F(EcranKPVDoc, ACrossReferenceIsNeverWrittenFromTheScreen) {
    TFereastraFalsa Fereastra;
    Incarca();
    EXPECT_EQ(TextCelula(4, 1), "1.234") << "the cross reference shows T 01";
    EXPECT_EQ(Ecran_.CelulaEditabila(Linie(4), 1), nullptr);
    EXPECT_FALSE(DeschideEditorul(4, 1));
    Scrie(4, 1, Lei(5));
    EXPECT_EQ(Citeste("{01/S@T@0001}"), Lei(1234));
    EXPECT_EQ(Fereastra.Tickuri, 0);
    TColor Fundal;
    TFontVokCuloriColoana Font;
    Format(4, 1, Fundal, Font);
    EXPECT_EQ(Fundal, TColor(0xDCFAF3));

    // While the rounding pass holds the stored cells, nothing takes a value either.
    ModRotunjire() = true;
    // The rounding flag is global, so the answer is kept in a variable and the flag is cleared
    // before the checks.
    const bool InRotunjire = Ecran_.CelulaEditabila(Linie(0), 1) != nullptr;
    ModRotunjire() = false;
    EXPECT_FALSE(InRotunjire);
    EXPECT_NE(Ecran_.CelulaEditabila(Linie(0), 1), nullptr);

    Ecran_.StergeDateleDinTabel();
    EXPECT_EQ(Citeste("{01/S@T@0001}"), 0) << "cleared as line 01's own value";
    PuneLei("{01/S@T@0001}", 1234);

    Ecran_.CopiazaInClipboard();
    Mesaje_.Raspuns = ResultYes;
    QString Text = QApplication::clipboard()->text();
    Text.replace(QStringLiteral("Preluat\t1234"), QStringLiteral("Preluat\t99"));
    QApplication::clipboard()->setText(Text);
    Ecran_.CopiazaDinClipboard(false);
    EXPECT_EQ(Citeste("{01/S@T@0001}"), Lei(1234));
}

class EcranBalanta : public EcranKPVDoc {
protected:
    // The base SetUp has to run first: it makes the unit to which the configurator then adds the
    // trial balance.
    void SetUp() override {
        EcranKPVDoc::SetUp();
        ConfiguratorBalanta().ConfigureazaUnitate(BancaDeDate(), *Unitate_);
    }
};

TEST_F(EcranBalanta, NoCellOfTheBalanceSheetTakesAValue) {
    TFereastraFalsa Fereastra;
    // The two accounts hold different amounts, so the checks at the end can tell which of them was
    // touched.
    PuneLei("{215/SID@BALANTA@0001}", 300);
    PuneLei("{2111/SID@BALANTA@0001}", 40);
    Ecran_.IncarcaTabel(ConfiguratorBalanta().GuiBilant(), std::make_unique<TDXBLink>());
    const int Linii = Ecran_.G()->Linii().Count();
    // Makes sure that the loops below really test something; with an empty grid they would pass
    // without a single check.
    ASSERT_GT(Linii, 40);
    for (int I = 0; I < Linii; ++I)
        for (int J = 0; J < Ecran_.G()->Coloane().Count(); ++J) {
            EXPECT_EQ(Ecran_.CelulaEditabila(Linie(I), J), nullptr) << "line " << I << " column " << J;
            EXPECT_FALSE(DeschideEditorul(I, J)) << "line " << I << " column " << J;
        }

    // Balance sheet line AN4 reads trial balance account 215 alone: writing it there, by
    // typing, pasting or clearing, must leave the account as it is.
    int AN4 = -1;
    // The line is found by its caption, so the test still holds if lines are added to the balance
    // sheet.
    for (int I = 0; I < Linii; ++I)
        if (TextCelula(I, 1) == "Alte active nefinanciare")
            AN4 = I;
    ASSERT_GE(AN4, 0);
    EXPECT_EQ(TextCelula(AN4, 3), "300");
    Mesaje_.Raspuns = ResultYes;
    // Tries the four ways in one after another: typing, pasting, pasting with addition and
    // clearing. The clipboard text carries 5 in place of 300, so a paste that wrote through would
    // leave a visible trace in the account.
    Scrie(AN4, 3, Lei(5));
    EXPECT_EQ(Citeste("{215/SID@BALANTA@0001}"), Lei(300));
    Ecran_.CopiazaInClipboard();
    QApplication::clipboard()->setText(
        QApplication::clipboard()->text().replace(QStringLiteral("\t300\t"), QStringLiteral("\t5\t")));
    Ecran_.CopiazaDinClipboard(false);
    Ecran_.CopiazaDinClipboard(true);
    Ecran_.StergeDateleDinTabel();
    EXPECT_EQ(Citeste("{215/SID@BALANTA@0001}"), Lei(300));
    EXPECT_EQ(Citeste("{2111/SID@BALANTA@0001}"), Lei(40));
    // No stored value changed, so none of the attempts may count towards the autosave.
    EXPECT_EQ(Fereastra.Tickuri, 0);
}

TEST_F(EcranBalanta, TheTrialBalanceTakesValuesOnItsLeafAccountsOnly) {
    TFereastraFalsa Fereastra;
    Ecran_.IncarcaTabel(ConfiguratorBalanta().GuiBalanta(), std::make_unique<TDXBLink>());
    const TListaConturiBalanta& Conturi = ConturiBalanta();
    // One grid line for each account, in the order of the account list, and one more at the end
    // for the total. The loops below use an account's index as its line index.
    ASSERT_EQ(Ecran_.G()->Linii().Count(), Conturi.Count() + 1);
    int Frunze = 0;
    for (int I = 0; I < Conturi.Count(); ++I)
        for (int J = 2; J < 6; ++J) {
            // Columns 2 to 5 hold the amounts. An account with subaccounts is a sum, so only leaf
            // accounts may offer a cell to write into.
            EXPECT_EQ(Ecran_.CelulaEditabila(Linie(I), J) != nullptr, Conturi.EsteFrunza(I))
                << Conturi.Cont(I).Simbol << " column " << J;
            // Counts cells and not accounts: a leaf adds 4, one for each amount column.
            Frunze += Conturi.EsteFrunza(I);
        }
    EXPECT_GT(Frunze, 100);
    // The total stands right after the last account, so its index is the number of accounts.
    for (int J = 2; J < 6; ++J)
        EXPECT_EQ(Ecran_.CelulaEditabila(Linie(Conturi.Count()), J), nullptr) << "the total";

    int Cont215 = -1;
    for (int I = 0; I < Conturi.Count(); ++I)
        if (Conturi.Cont(I).Simbol == "215")
            Cont215 = I;
    ASSERT_GE(Cont215, 0);
    Scrie(Cont215, 2, Lei(5));
    EXPECT_EQ(Citeste("{215/SID@BALANTA@0001}"), Lei(5));
    EXPECT_EQ(Fereastra.Tickuri, 1);
}

TEST_F(EcranBalanta, TypedAmountsReachTheAccountAndTheBalanceSheetFollows) {
    TFereastraFalsa Fereastra;
    Ecran_.IncarcaTabel(ConfiguratorBalanta().GuiBalanta(), std::make_unique<TDXBLink>());
    Ecran_.show();
    QApplication::processEvents();
    const TListaConturiBalanta& Conturi = ConturiBalanta();
    int Cont215 = -1;
    for (int I = 0; I < Conturi.Count(); ++I)
        if (Conturi.Cont(I).Simbol == "215")
            Cont215 = I;
    ASSERT_GE(Cont215, 0);

    bool Deschis = false;
    // Queued before the key press below, because the editor runs its own loop and the test gets no
    // turn until it closes. Deschis proves that this code ran at all.
    QTimer::singleShot(0, [&] {
        TVokVGridEditorForm* Editor = editor_test::EditorulDeschis();
        ASSERT_NE(Editor, nullptr);
        Deschis = true;
        QWidget* Cifre = Editor->Num().Widget();
        QTest::keyClicks(Cifre, "5,25");
        QTest::keyClick(Cifre, Qt::Key_Return);
        // Closing the editor here turns a refused Return into a failure instead of a test that
        // hangs.
        if (Editor->Deschis()) {
            ADD_FAILURE() << "the editor stays open";
            Editor->Inchide(TVokVGridEditorForm::ModalCancel);
        }
    });
    // The account's index plus one, since grid row 0 is the header.
    Ecran_.G()->MoveCurrent(2, Cont215 + 1, true, true);
    // The key that opens the editor is also its first digit: 7 followed by "5,25" makes 75,25,
    // stored as Lei(75) + 2500.
    QTest::keyClick(Ecran_.G(), Qt::Key_7, Qt::NoModifier);
    EXPECT_TRUE(Deschis);
    EXPECT_EQ(Citeste("{215/SID@BALANTA@0001}"), Lei(75) + 2500);
    EXPECT_EQ(Fereastra.Tickuri, 1);
    EXPECT_FALSE(Ecran_.UnitatiIntregi());
    EXPECT_EQ(TextCelula(Cont215, 2), "75,25");

    // The balance sheet's line reading the account shows it at once; typing on it opens nothing.
    TEcranKPVDoc Bilant;
    // Both screens are bound to the same unit, so the amount typed in the first is read by the
    // second without a save in between.
    Bilant.IncarcaTabel(ConfiguratorBalanta().GuiBilant(), std::make_unique<TDXBLink>());
    Bilant.show();
    QApplication::processEvents();
    int AN4 = -1;
    for (int I = 0; I < Bilant.G()->Linii().Count(); ++I)
        if (Bilant.G()->Coloane().Items(1)->CellText(Bilant.G()->Linii().Items(I)) == "Alte active nefinanciare")
            AN4 = I;
    ASSERT_GE(AN4, 0);
    EXPECT_EQ(Bilant.G()->Coloane().Items(3)->CellText(Bilant.G()->Linii().Items(AN4)), "75,25");
    Bilant.G()->MoveCurrent(3, AN4 + 1, true, true);
    // Typing a digit opens the editor on a stored cell; on this computed one it has to do nothing
    // and leave the account alone.
    QTest::keyClick(Bilant.G(), Qt::Key_5, Qt::NoModifier);
    EXPECT_EQ(editor_test::EditorulDeschis(), nullptr);
    EXPECT_EQ(Citeste("{215/SID@BALANTA@0001}"), Lei(75) + 2500);

    // The timer shows the explanation button for the focused formula without a key.
    QSignalSpy Tic(Bilant.Timer1(), &QTimer::timeout);
    ASSERT_TRUE(Tic.wait(5000));
    EXPECT_TRUE(Bilant.RzBitBtn4()->isEnabled());
    Bilant.DezlegaCelulele();
}

// ---- clipboard and clearing -------------------------------------------------------------

TEST_F(EcranKPVDoc, CopyGivesOneFieldPerColumnAndPastingItBackChangesNothing) {
    Incarca();
    // This is 1234,5678, with all four stored decimals in use, so that a copy rounded to the two
    // shown on screen would be noticed.
    Pune("{02/S@T@0001}", 12345678);
    Pune("{01/B@T@0001}", Lei(1));
    Ecran_.CopiazaInClipboard();
    const QString Text = QApplication::clipboard()->text();
    // The copy writes the system's decimal separator, so the expected text is built with it and
    // holds under different regional settings.
    const QString S = QLocale::system().decimalPoint();
    // Amounts go out in full precision and without thousands separators, check marks as numbers,
    // and no line break follows the last line. Computed cells are included: Dublu on the first
    // line is 2 * 1234,5678 = 2469,1356.
    EXPECT_EQ(Text,
              "Denumire\tSuma\tBifa\tDublu\r\n"
              "Primul\t1234\t1\t" +
                  QString("2469") + S +
                  "1356\r\n"
                  "Al doilea\t1234" +
                  S +
                  "5678\t0\t0\r\n"
                  "Total\t2468" +
                  S + "5678\t1\t2468" + S +
                  "5678\r\n"
                  "Negativ\t-1234\t1\t0\r\n"
                  "Preluat\t1234\t1\t0");

    Mesaje_.Raspuns = ResultYes;
    Ecran_.CopiazaDinClipboard(false);
    ASSERT_EQ(Mesaje_.Primite.size(), 1u);
    EXPECT_EQ(Mesaje_.Primite[0].Text,
              "Sigur doriti sa preluati datele din Clipboard?\r\nNota: Preluarea datelor din "
              "clipboard va sterge toate datele deja existente in acest tabel!");
    EXPECT_EQ(Mesaje_.Primite[0].Fel, TMessageKind::Confirmation);
    EXPECT_EQ(Mesaje_.Primite[0].Butoane, ButtonYes | ButtonNo);
    // A paste of the table's own copy has to bring back each stored amount exactly, the four
    // decimals included.
    EXPECT_EQ(Citeste("{01/S@T@0001}"), Lei(1234));
    EXPECT_EQ(Citeste("{02/S@T@0001}"), 12345678);
    EXPECT_EQ(Citeste("{01/B@T@0001}"), Lei(1));

    // A spreadsheet's copy ends with a line break and may use either decimal separator.
    QApplication::clipboard()->setText(
        "denumire \tSUMA\tBifa\tDublu\n"
        "x\t1.5\t0\t0\ny\t-12345\t1\t0\nz\t9\t9\t9\nn\t0\t0\t0\np\t0\t0\t0\n");
    // Column captions are compared without regard to case or outer blanks, while the text fields
    // of the lines, here x, y, z, n and p, aren't compared at all. The 1.5 is stored as 15000.
    Ecran_.CopiazaDinClipboard(false);
    EXPECT_EQ(Citeste("{01/S@T@0001}"), 15000);
    EXPECT_EQ(Citeste("{02/S@T@0001}"), -Lei(12345)) << "-12345 is an amount like any other";
    EXPECT_EQ(Citeste("{02/B@T@0001}"), Lei(1));
    EXPECT_EQ(Citeste("{01/B@T@0001}"), 0);
    // The field said 9, but the total is still the sum of its lines: 1,50 - 12345.
    EXPECT_EQ(Citeste("{03/S@T@0001}"), 15000 - Lei(12345)) << "computed cells ignore their fields";
    EXPECT_EQ(TextCelula(0, 1), "1,50");
}

TEST_F(EcranKPVDoc, CumulativePasteAddsToStoredValuesOnly) {
    Incarca();
    Ecran_.CopiazaInClipboard();
    Mesaje_.Raspuns = ResultYes;
    // The clipboard isn't copied again between the two pastes, so each adds the same amounts: 1234
    // + 1234 = 2468, then 2468 + 1234 = 3702.
    Ecran_.CopiazaDinClipboard(true);
    EXPECT_EQ(Citeste("{01/S@T@0001}"), Lei(2468));
    EXPECT_EQ(Citeste("{02/S@T@0001}"), Lei(200));
    Ecran_.CopiazaDinClipboard(true);
    EXPECT_EQ(Citeste("{01/S@T@0001}"), Lei(3702));
    EXPECT_EQ(Citeste("{02/S@T@0001}"), Lei(300));
    // The total follows its terms, 3702 + 300 = 4002. If its own field were added as well, the
    // amounts would be counted twice.
    EXPECT_EQ(Citeste("{03/S@T@0001}"), Lei(4002));

    // An amount that no longer fits stops the paste before anything is written.
    Pune("{02/S@T@0001}", std::numeric_limits<Currency>::max() - 10);
    EXPECT_THROW(Ecran_.CopiazaDinClipboard(true), EDepasireBani);
    EXPECT_EQ(Citeste("{01/S@T@0001}"), Lei(3702));
}

TEST_F(EcranKPVDoc, AMismatchedPasteIsRefusedBeforeAnyWriteOrQuestion) {
    Incarca();
    Ecran_.CopiazaInClipboard();
    const QString Bun = QApplication::clipboard()->text();
    const QString Antet = "Denumire\tSuma\tBifa\tDublu\r\n";
    // Five lines, as many as the table has, and no line break at the end. Each case below spoils
    // one thing in this otherwise valid text.
    const QString Corp = "a\t1\t0\t0\r\nb\t2\t0\t0\r\nc\t3\t0\t0\r\nd\t4\t0\t0\r\ne\t5\t0\t0";
    struct Caz {
        const char* Nume;
        QString Text;
    };
    const std::vector<Caz> Cazuri = {
        {"a line too many", Antet + Corp + "\r\nf\t6\t0\t0"},
        {"a line too few", Antet + "a\t1\t0\t0"},
        {"a caption changed", "Denumire\tSume\tBifa\tDublu\r\n" + Corp},
        {"a field too many", Antet + Corp + "\t"},
        {"a field too few", Antet + QString(Corp).replace("c\t3\t0\t0", "c\t3\t0")},
        {"not a number", Antet + QString(Corp).replace("b\t2", "b\tdoi")},
        {"empty amount", Antet + QString(Corp).replace("b\t2", "b\t")},
        {"thousands separator", Antet + QString(Corp).replace("b\t2", "b\t1.234,5")},
        {"finer than the stored decimals", Antet + QString(Corp).replace("b\t2", "b\t0,00001")},
        {"a check mark that is no number", Antet + QString(Corp).replace("a\t1\t0", "a\t1\tX")},
    };
    // The answer is yes, so a text accepted by mistake would really be written and the amounts
    // checked below would change.
    Mesaje_.Raspuns = ResultYes;
    for (const Caz& C : Cazuri) {
        SCOPED_TRACE(C.Nume);
        QApplication::clipboard()->setText(C.Text);
        EXPECT_THROW_MESAJ(Ecran_.CopiazaDinClipboard(false), std::exception,
                           "Datele din clipboard nu corespund cu tabelul curent");
        EXPECT_EQ(Citeste("{01/S@T@0001}"), Lei(1234));
        EXPECT_EQ(Citeste("{02/S@T@0001}"), Lei(100));
    }
    // The text is checked before the question is put, so the user isn't asked about data that
    // can't be taken.
    EXPECT_TRUE(Mesaje_.Primite.empty());

    // Answering No, or an empty clipboard, changes nothing either; the empty clipboard is
    // named as the reason.
    QApplication::clipboard()->setText(Antet + Corp);
    // The text is valid this time, so the question does appear; it is the answer that stops the
    // paste.
    Mesaje_.Raspuns = ResultNo;
    Ecran_.CopiazaDinClipboard(false);
    EXPECT_EQ(Citeste("{01/S@T@0001}"), Lei(1234));
    QApplication::clipboard()->clear();
    Ecran_.CopiazaDinClipboard(false);
    // The two messages are the question answered with no and the notice about the empty clipboard,
    // which comes without a question.
    ASSERT_EQ(Mesaje_.Primite.size(), 2u);
    EXPECT_EQ(Mesaje_.Primite[1].Text, "Clipboard-ul nu contine niciun text de preluat in tabel.");
    EXPECT_EQ(Mesaje_.Primite[1].Fel, TMessageKind::Information);
    EXPECT_EQ(Citeste("{01/S@T@0001}"), Lei(1234));
    (void)Bun;
}

TEST_F(EcranKPVDoc, WithoutItsOwnDialogServiceThePasteAsksTheMainWindow) {
    FereastraPrincipalaFalsa Fereastra;
    Fereastra.MesajeFalse.Raspuns = ResultNo;
    // This screen gets no SetMesaje call, so its question has to reach the service of the
    // registered main window.
    TEcranKPVDoc Altul;
    Def_ = Definitie(LiniiMici);
    Altul.IncarcaTabel(*Def_, std::make_unique<TDXBLink>());
    Altul.CopiazaInClipboard();
    Altul.CopiazaDinClipboard(false);
    ASSERT_EQ(Fereastra.MesajeFalse.Primite.size(), 1u);
    EXPECT_EQ(Fereastra.MesajeFalse.Primite[0].Fel, TMessageKind::Confirmation);
    Altul.DezlegaCelulele();
}

TEST_F(EcranKPVDoc, ClearingZeroesStoredValuesAndLeavesFormulas) {
    Incarca();
    // A fraction is stored first, so the table shows decimals; after clearing, the form for whole
    // amounts has to return.
    Pune("{01/S@T@0001}", 5000);
    Pune("{02/B@T@0001}", Lei(1));
    Ecran_.StergeDateleDinTabel();
    EXPECT_TRUE(Mesaje_.Primite.empty()) << "no question";
    // Clearing works on the stored cells alone; the total falls to 0 because its terms did, and
    // its formula remains.
    EXPECT_EQ(Citeste("{01/S@T@0001}"), 0);
    EXPECT_EQ(Citeste("{02/S@T@0001}"), 0);
    EXPECT_EQ(Citeste("{02/B@T@0001}"), 0);
    EXPECT_TRUE(Ecran_.UnitatiIntregi());
    EXPECT_EQ(TextCelula(2, 1), "0");
}

// ---- unbinding --------------------------------------------------------------------------

TEST_F(EcranKPVDoc, UnboundCellsReadZeroAndPointNowhereIntoTheBank) {
    Incarca();
    // A weak pointer doesn't keep the cell alive. That it expires right after the unbinding shows
    // that the screen held the last reference.
    std::weak_ptr<ICelulaDate> Legata = Linie(0)->Celule[1];
    Ecran_.DezlegaCelulele();
    EXPECT_TRUE(Legata.expired());
    // The unit is gone from here on. The repaint and the reads below would reach freed data if a
    // cell still pointed to it, so unbinding must come before the bank is reset.
    ReseteazaBancaDeDate();
    Ecran_.show();
    Ecran_.G()->repaint();
    for (int I = 0; I < 5; ++I) {
        // The amount cells answer with zero instead of being absent, so the grid can go on
        // painting between the unbinding and the next load.
        EXPECT_EQ(TextCelula(I, 1), "0");
        EXPECT_EQ(Linie(I)->Celule[0], nullptr) << "text cells stay unbound";
    }
    EXPECT_EQ(TextCelula(0, 2), " ");
}

// ---- the formula explanation ------------------------------------------------------------

TEST_F(EcranKPVDoc, TheExplanationButtonFollowsTheFocusedComputedCell) {
    Incarca();
    Ecran_.show();
    TVokVirtualGrid& G = *Ecran_.G();
    G.MoveCurrent(1, 3, true, true); // Total, computed
    // The timer's handler is called directly, so the test doesn't have to wait for a tick.
    Ecran_.Timer1Timer();
    EXPECT_TRUE(Ecran_.RzBitBtn4()->isEnabled());
    G.MoveCurrent(1, 1, true, true); // stored
    QKeyEvent Sus(QEvent::KeyRelease, Qt::Key_Up, Qt::NoModifier);
    // The button follows a key release without waiting for the timer; the handler isn't called
    // here on purpose.
    QApplication::sendEvent(&G, &Sus);
    EXPECT_FALSE(Ecran_.RzBitBtn4()->isEnabled()) << "a key release checks at once";
    G.MoveCurrent(1, 5, true, true); // the cross reference is a formula of its position
    Ecran_.Timer1Timer();
    EXPECT_TRUE(Ecran_.RzBitBtn4()->isEnabled());
    G.MoveCurrent(0, 5, true, true); // text
    Ecran_.Timer1Timer();
    EXPECT_FALSE(Ecran_.RzBitBtn4()->isEnabled());
    // With the focus on a text cell the call has to return at once; a modal dialog opened here
    // would block the test, since nothing is queued to close it.
    Ecran_.ExplicaFormula();
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << "nothing to explain";

    // The dialog explains the focused total; a term changed there shows on the screen.
    G.MoveCurrent(1, 3, true, true);
    bool Vazut = false;
    // Queued before ExplicaFormula blocks in its dialog; the last click in the lambda is what lets
    // that call return.
    QTimer::singleShot(0, [&] {
        auto* Dialog = qobject_cast<TInfoFormula1*>(QApplication::activeModalWidget());
        ASSERT_NE(Dialog, nullptr);
        Vazut = true;
        EXPECT_EQ(Dialog->F1()->Label2()->text(), "1.334,00");
        TVokValoareDate V;
        V.SetCurrency(Lei(66));
        Dialog->F1()->G()->SetCellValue(Dialog->F1()->G()->Linii().Items(1), 1, V);
        EXPECT_EQ(Dialog->F1()->Label2()->text(), "1.300,00");
        Dialog->Ok()->click();
    });
    Ecran_.ExplicaFormula();
    EXPECT_TRUE(Vazut);
    EXPECT_EQ(Citeste("{02/S@T@0001}"), Lei(66));
    EXPECT_EQ(TextCelula(2, 1), "1.300");
}

// ---- pictures ---------------------------------------------------------------------------

TEST_F(EcranBalanta, PicturesOfATableWithDecimalsAndOneInWholeUnitsWithARedNegativeTotal) {
    PuneLei("{2111/SID@BALANTA@0001}", 125000);
    // In ten-thousandths: 3456789012 is 345678,9012 and shows as "345.678,90". The other raw
    // amounts in this block have fractions too, so the table is in its form with decimals.
    Pune("{212/SID@BALANTA@0001}", 3456789012);
    Pune("{2131/SID@BALANTA@0001}", 78912345);
    Pune("{2112/SFD@BALANTA@0001}", 1234567);
    PuneLei("{281/SIC@BALANTA@0001}", 12000);
    Pune("{5121/SFD@BALANTA@0001}", 4567895);
    Pune("{401/SFC@BALANTA@0001}", 99999990);
    Ecran_.IncarcaTabel(ConfiguratorBalanta().GuiBalanta(), std::make_unique<TDXBLink>());
    Ecran_.resize(900, 420);
    Ecran_.show();
    int Rand212 = 0;
    for (int I = 0; I < Ecran_.G()->Linii().Count(); ++I)
        if (TextCelula(I, 0) == "212")
            Rand212 = I;
    QApplication::processEvents();
    Ecran_.G()->MoveCurrent(2, Rand212 + 1, true, false);
    // Leaves three lines above the account in the picture; the lower limit of 1 keeps the header
    // row out of the scrolled part.
    Ecran_.G()->SetTopRow(std::max(1, Rand212 - 3));
    QApplication::processEvents();
    EXPECT_FALSE(Ecran_.UnitatiIntregi());
    EXPECT_EQ(TextCelula(Rand212, 2), "345.678,90");
    Salveaza(Ecran_, QStringLiteral("table_screen_decimals.png"));

    // Liabilities above the assets: the net assets of the balance sheet fall below zero.
    TEcranKPVDoc Bilant;
    // The amounts with fractions are replaced by whole ones, because one remaining fraction would
    // switch the second screen to decimals too.
    Pune("{212/SID@BALANTA@0001}", Lei(345679));
    Pune("{2131/SID@BALANTA@0001}", Lei(7891));
    Pune("{2112/SFD@BALANTA@0001}", 0);
    Pune("{5121/SFD@BALANTA@0001}", Lei(457));
    // Both the opening and the closing liability are set well above the assets, so the net amount
    // is negative in the column checked below.
    PuneLei("{401/SFC@BALANTA@0001}", 900000);
    PuneLei("{401/SIC@BALANTA@0001}", 900000);
    Bilant.IncarcaTabel(ConfiguratorBalanta().GuiBilant(), std::make_unique<TDXBLink>());
    Bilant.resize(900, 520);
    Bilant.show();
    EXPECT_TRUE(Bilant.UnitatiIntregi());
    auto* G = Bilant.G();
    int Negativ = -1;
    // The loop doesn't stop at the first hit, so Negativ ends as the last line with a negative
    // amount in column 3.
    for (int I = 0; I < G->Linii().Count(); ++I)
        if (G->Coloane().Items(3)->CellText(G->Linii().Items(I)).startsWith('-'))
            Negativ = I;
    ASSERT_GE(Negativ, 0);
    EXPECT_FALSE(G->Coloane().Items(3)->CellText(G->Linii().Items(Negativ)).contains(','));
    QApplication::processEvents();
    G->SetTopRow(std::max(1, Negativ - 12));
    QApplication::processEvents();
    Salveaza(Bilant, QStringLiteral("table_screen_whole_units.png"));
    // Grabbed from the viewport, so that the cell's rectangle can be used directly as pixel
    // positions.
    const QImage Imagine = G->viewport()->grab().toImage();
    const QRect Celula = G->CellRect(3, Negativ + 1);
    ASSERT_FALSE(Celula.isEmpty());
    int Rosii = 0;
    for (int X = Celula.left(); X < Celula.right(); ++X)
        for (int Y = Celula.top(); Y < Celula.bottom(); ++Y) {
            const QColor C = Imagine.pixelColor(X, Y);
            // The limits accept darker and lighter shades of red, since the smoothed edges of the
            // letters aren't pure red. More than ten such pixels are required, so a stray one
            // doesn't count as red text.
            Rosii += C.red() > 180 && C.green() < 100 && C.blue() < 100;
        }
    EXPECT_GT(Rosii, 10) << "the negative total is red";
    Bilant.DezlegaCelulele();
}

TEST_F(EcranKPVDoc, ThePicturePrintIsOfferedOnlyWhenTheFormPictureExists) {
    QTemporaryDir Dosar;
    auto D = Definitie(LiniiMici);
    // The file doesn't exist: the button stays disabled, but the path and the font adjustment are
    // still taken over from the layout.
    D->FisierPoza = Dosar.filePath("lipsa.bin").toStdString();
    D->AjustareFont = 2;
    Ecran_.IncarcaTabel(*D, std::make_unique<TDXBLink>());
    EXPECT_FALSE(Ecran_.RzBitBtn3M()->isEnabled());
    EXPECT_EQ(Ecran_.FisierPoza(), D->FisierPoza);
    EXPECT_EQ(Ecran_.AjustareFont(), 2);

    // An empty file is enough, so the button depends on the file being there and not on what it
    // holds.
    QFile Poza(Dosar.filePath("poza.bin"));
    ASSERT_TRUE(Poza.open(QIODevice::WriteOnly));
    Poza.close();
    D->FisierPoza = Poza.fileName().toStdString();
    // The check is made while loading, so a second screen is loaded once the file exists.
    TEcranKPVDoc Altul;
    Altul.IncarcaTabel(*D, std::make_unique<TDXBLink>());
    EXPECT_TRUE(Altul.RzBitBtn3M()->isEnabled());
    Altul.DezlegaCelulele();
}

// A plain test without the fixture: the placeholder screen shows a text and needs neither a unit
// nor the bank.
TEST(EcranImplicitKPV, ShowsItsTextOnAThemedPanel) {
    TEcranImplicitKPV Unu, Doi;
    Unu.SetInfo(QStringLiteral("Va rugam selectati o unitate"));
    EXPECT_EQ(Unu.Info(), "Va rugam selectati o unitate");
    EXPECT_TRUE(Unu.objectName().isEmpty());
    Unu.resize(500, 200);
    Unu.show();
    Salveaza(Unu, QStringLiteral("placeholder_screen.png"));
}

} // namespace kpv
