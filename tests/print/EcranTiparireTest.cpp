// The table screen's print commands: document functions and the DXB print variants that
// match its link, the non-zero print, the form picture printed into a report and a PDF,
// the overlay texts, the lists and the developer menu.
#include "core/bank/TBancaDeDate.h"
#include "core/bank/TUnitate.h"
#include "core/doclink/TDXBLink.h"
#include "core/doclink/TDXBLink_CE_C.h"
#include "core/documents/TLumoDocFile.h"
#include "core/filesystem/FileSystem.h"
#include "core/templates/TSablonTabelDate.h"
#include "core/templates/TTabelGUI.h"
#include "print/poza/TiparirePoza.h"
#include "print/preview/TImprimareRaport.h"
#include "print/preview/TVizualizareRaport.h"
#include "tests/print/EcranDeTest.h"
#include "tests/print/PrintTestSupport.h"
#include "tests/support/LiniiTabelGui.h"
#include "tools/kpvdoc/ScrieDocumente.h"
#include "tools/kpvdoc/ScrieTIFF.h"
#include "ui/formula/TListaCoduriDoc.h"
#include "ui/formula/TListaFuncPtDoc.h"
#include "ui/screens/TEcranKPVDoc.h"
#include "ui/screens/TLinieEcranKPV.h"

#include <QFile>
#include <QListWidget>
#include <QMenu>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>

namespace kpv {

namespace {

// Amounts are fixed-point integers, so a literal has to go through this to mean whole units. The
// raw 5000 used in these tests reads 0,50, which puts Scala at 10000: Lei(7) is 70000, while a
// bare 7 would be a tiny fraction.
constexpr Currency Lei(std::int64_t N) { return N * Bani::Scala; }

// Builds the template on the first call and hands the same object to later tests. It is never
// deleted, so a table made from it cannot outlive it, even during static destruction at exit.
const TSablonTabelDate& SablonT() {
    static const auto* Sablon = [] {
        auto* S = new TSablonTabelDate;
        S->AdaugaColoana("S", "Suma");
        S->AdaugaColoana("D", "Doi");
        S->AdaugaLinie("01", "Primul");
        S->AdaugaLinie("02", "Al doilea");
        S->AdaugaLinie("03", "Zero");
        return S;
    }();
    return *Sablon;
}

// Columns: Denumire (text), Suma (amount 1), Bifa (check mark), Doi (amount 2).
std::unique_ptr<TTabelGUI> Definitie(const std::vector<std::vector<std::string>>& Linii) {
    auto D = std::make_unique<TTabelGUI>();
    D->TitluMare = "TABEL DE PROBA";
    D->AdaugaColoana("Denumire", 200, TipColoanaText);
    D->AdaugaColoana("Suma", 110, TipColoanaSuma);
    D->AdaugaColoana("Bifa", 60, TipColoanaBifa);
    D->AdaugaColoana("Doi", 110, TipColoanaSuma);
    // An inner vector holds the line's code first and then the four cells in column order, so
    // index 2 is Suma and index 4 is Doi. Tests that patch one cell of a copied table rely on this
    // layout.
    AdaugaLinii(*D, Linii);
    return D;
}

const std::vector<std::vector<std::string>> LiniiEcran = {
    {"0.1", "Primul", "{01/S@T@.}", "{01/D@T@.}", "{01/D@T@.}"},
    {"02", "Al doilea", "{02/S@T@.}", "0", "{02/D@T@.}"},
    {"03", "Zero", "{03/S@T@.}", "0", "0"},
    {"", "Fara cod", "0", "0", "0"},
};

// A DXB file in Dosar with the given header name and caption.
void ScrieVarianta(const QString& Cale, const std::string& Nume, const std::string& Titlu,
                   const std::vector<std::pair<std::string, std::string>>& Randuri = {{"01", "!1"}}) {
    TDocumentFormatDXB D;
    D.Header.Nume = Nume;
    D.Header.Titlu = Titlu;
    auto& C1 = D.Coloane.Adauga(std::make_unique<TColoanaDXB>());
    C1.Titlu = "Cod";
    auto& C2 = D.Coloane.Adauga(std::make_unique<TColoanaDXB>());
    C2.Titlu = "Valoare";
    C2.Formula1 = "ln_cod('%cod%', 2)";
    for (const auto& [Cod, Formula] : Randuri) {
        // Column order matters here: the first cell is plain text under Cod and the second is
        // computed under Valoare. The first entry of a pair therefore serves both as the printed
        // text and as the code put in place of %cod%.
        auto& L = D.Linii.Adauga(std::make_unique<TLinieDXB>());
        L.Cod = Cod;
        L.Celule.Adauga(std::make_unique<TCelulaDXB>()).Text = Cod;
        L.Celule.Adauga(std::make_unique<TCelulaDXB>()).Formula = Formula;
    }
    // These placeholders are filled at print time from the current unit: the first becomes its
    // Antet1 and %primar% its Director, which gives the "Primaria Orasului|Ion Popescu" line that
    // the tests expect.
    D.AntetLinia1 = "%antet3_L1%";
    D.Semnatura1Nume = "%primar%";
    // One variant is written into a subfolder that does not exist yet, so the path is created
    // before saving.
    QDir().mkpath(QFileInfo(Cale).path());
    TScriitorDocument S;
    ScrieDocumentDXB(S, D);
    S.SalveazaIn(Cale.toStdString());
}

// A form picture of one A4 page at 150 dpi with boxes where the fields go.
void ScriePoza(const QString& Cale, const std::vector<TOverlayDocLumo>& Campuri) {
    QImage Pagina(1240, 1754, QImage::Format_Grayscale8);
    Pagina.fill(Qt::white);
    QPainter P(&Pagina);
    P.setPen(QPen(Qt::black, 2));
    for (const TOverlayDocLumo& C : Campuri)
        P.drawRect(C.Stanga, C.Sus, C.Latime, C.Inaltime);
    // The painter has to finish before the image is encoded below, since QPainter may still hold
    // unfinished work on it until end().
    P.end();
    TLumoDocFile D;
    D.Pagini.Adauga(std::make_unique<TLumoDocPage>()).Imagine = ScrieTIFFG4(Pagina, 150);
    // The overlays keep the same pixel coordinates as the boxes drawn above. The report later
    // scales both from picture pixels to the page, so a field lands inside its box.
    for (const TOverlayDocLumo& C : Campuri)
        D.Overlayuri.Adauga(std::make_unique<TOverlayDocLumo>(C));
    TScriitorDocument S;
    ScrieLumoDocFile(S, D);
    S.SalveazaIn(Cale.toStdString());
}

// Coordinates are in picture pixels. Pagina keeps its default, which is the first page, so a test
// that needs another page must set it on the returned value.
TOverlayDocLumo Camp(std::string Text, int Stanga, int Sus, int Latime = 300, int Inaltime = 60) {
    TOverlayDocLumo C;
    C.Text = std::move(Text);
    C.Stanga = Stanga;
    C.Sus = Sus;
    C.Latime = Latime;
    C.Inaltime = Inaltime;
    return C;
}

// Grids handed to the grid's print hook: their titles and cell texts.
struct TTiparireGrila {
    TTiparireGrila() {
        // The hook captures this, so the object must stay where it was created and live as long as
        // prints may happen. Texts are copied while the grid is being printed. The first string is
        // header and signatory joined by a bar, followed by one string for each line with its
        // cells joined by semicolons, such as "Al doilea;0,50; ;7,00".
        GridPrintHook() = [this](TVokVirtualGrid& G) {
            Grile.push_back(&G);
            QStringList Randuri{G.AntetLinia1 + QLatin1Char('|') + G.InfoSemnaturi_nume1};
            for (int L = 0; L < G.Linii().Count(); ++L) {
                QStringList Celule;
                for (int C = 0; C < G.Coloane().Count(); ++C)
                    Celule << G.Coloane().Items(C)->CellText(G.Linii().Items(L));
                Randuri << Celule.join(QLatin1Char(';'));
            }
            Texte.push_back(Randuri);
        };
    }
    // Clearing the hook is required because it points into this object; a print after the end of
    // the test would otherwise write through a dangling pointer.
    ~TTiparireGrila() { GridPrintHook() = nullptr; }
    // Borrowed pointers, used mainly to tell whether the screen's own grid or another one was
    // printed.
    std::vector<TVokVirtualGrid*> Grile;
    std::vector<QStringList> Texte;
};

// Gives each test a bank with one unit and one filled table, a separate folder for installed data
// and an empty screen. Tests first write the files and amounts they need and then call Incarca,
// because the variant list and the state of the picture button are read right after loading.
class EcranTiparire : public TMediuTest {
protected:
    void SetUp() override {
        TMediuTest::SetUp();
        SetInstalledDataDir(Instalat_.path().toStdString());
        TUnitate& Unitate = UnitateNoua("Scoala nr. 1", "1234567", "Primaria Orasului", "Str. Florilor 1");
        Unitate.AdaugaTabelDinSablon("T", SablonT(), "Tabel T");
        // The screen's references end in "@.", the current unit, while Pune writes to "@0001".
        // Both reach the same cells only because unit 0001 is made current here.
        BancaDeDate().SetUnitateCurenta(&Unitate);
        Pune("{01/S@T@0001}", Lei(1234));
        Pune("{01/D@T@0001}", Lei(1));
        // The one amount that is not whole. It makes the screen's amounts print with two decimals,
        // so 1234 reads 1.234,00; tests that need whole units overwrite it with Lei(5).
        Pune("{02/S@T@0001}", 5000); // 0,50
        Pune("{02/D@T@0001}", Lei(7));
        Ecran_ = std::make_unique<TEcranKPVDoc>();
        Ecran_->SetMesaje(&Mesaje_);
    }
    void TearDown() override {
        // The screen goes first, since its cells were compiled against the bank that the next line
        // empties.
        Ecran_.reset();
        ReseteazaBancaDeDate();
        SetInstalledDataDir("");
        // Tests install picture hooks that capture their local variables by reference, so none may
        // stay behind for the next test.
        PicturePrintHook() = nullptr;
        TMediuTest::TearDown();
    }
    static void Pune(const std::string& Referinta, Currency Valoare) {
        // The reference is compiled as an expression and the amount is stored through the
        // resulting cell. A screen that is already loaded reads the new amount, but its choice of
        // decimals has to be refreshed with VerificaUnitatiIntregi.
        BancaDeDate().CompileazaExpresie(Referinta, "test", false)->SetValoare(Valoare);
    }
    void Incarca(std::unique_ptr<TDXBLink> Link = std::make_unique<TDXBLink>(), const std::string& Poza = {},
                 const std::vector<std::vector<std::string>>& L = LiniiEcran) {
        // The definition dies when this function returns, so the screen must take what it needs
        // during IncarcaTabel. The link is moved in and belongs to the screen from then on; tests
        // reach it again through Link().
        auto D = Definitie(L);
        D->FisierPoza = Poza;
        D->AjustareFont = 2;
        Ecran_->IncarcaTabel(*D, std::move(Link));
    }
    QString Program() const { return Dosar_.path(); }

    QTemporaryDir Instalat_;
    std::unique_ptr<TEcranKPVDoc> Ecran_;
};

void SalveazaPozaPrint(QWidget& W, const QString& Nume) {
    // QPixmap::save reports a failed write only through its return value, so it is checked here.
    EXPECT_TRUE(W.grab().save(DosarImagini() + QLatin1Char('/') + Nume));
}

} // namespace

// ---- document functions -------------------------------------------------------------------

TEST_F(EcranTiparire, TheLinkGetsTheScreensFunctionsWithTheirHelp) {
    Incarca();
    const TListaFunctiiDisponibile& F = Ecran_->Link()->Functii();
    ASSERT_EQ(F.Numar(), 4);
    EXPECT_EQ(F.Functie(0).Nume, "data_reff");
    EXPECT_EQ(F.Functie(1).Nume, "ln_cod");
    EXPECT_EQ(F.Functie(2).Nume, "ln_xcod");
    EXPECT_EQ(F.Functie(3).Nume, "zero");
    EXPECT_EQ(F.Functie(1).Ajutor.substr(0, 34), "Exemplu de apel:\n\rcod(\"10.01.01\", ");
    EXPECT_EQ(F.Functie(3).Ajutor, "Rezultatul este intotdeauna 0 (zero)");

    // Looks the function up by name and calls it, as a formula would. The lookup must succeed for
    // unknown names too: "necunoscuta" resolves to a procedure that leaves the result at 0, so a
    // formula naming it still evaluates.
    const auto Apel = [&](const std::string& Nume, std::vector<TValoareDXB> Argumente) {
        TProcFunctieDXB Procedura;
        EXPECT_TRUE(Ecran_->CautaFunctieDXB(Nume, Procedura));
        Currency R = 0;
        Procedura(Argumente, R);
        return R;
    };
    // Names match regardless of case and surrounding blanks, and the code matches with or without
    // its dot. The column number counts all columns from 1, so 2 is Suma and 4 is Doi. It may
    // arrive as an amount or as text; a column that is missing, out of range or not an amount
    // gives 0.
    EXPECT_EQ(Apel(" LN_COD ", {std::string("0.1"), Lei(2)}), Lei(1234));
    EXPECT_EQ(Apel("ln_cod", {std::string("01"), std::string("4")}), Lei(1));
    EXPECT_EQ(Apel("ln_cod", {std::string("02"), Lei(4)}), Lei(7));
    EXPECT_EQ(Apel("ln_cod", {std::string("01"), Lei(0)}), 0);
    EXPECT_EQ(Apel("ln_cod", {std::string("01"), Lei(1)}), 0); // a text column
    EXPECT_EQ(Apel("ln_cod", {std::string("01"), Lei(9)}), 0);
    EXPECT_EQ(Apel("ln_cod", {std::string("01")}), 0);
    EXPECT_EQ(Apel("ln_cod", {std::string("99"), Lei(2)}), 0);
    EXPECT_EQ(Apel("ln_xcod", {Lei(1), std::string("01"), Lei(2)}), 0);
    EXPECT_EQ(Apel("necunoscuta", {}), 0);
    EXPECT_EQ(Apel("data_reff", {std::string("{02/D@T@.}")}), Lei(7));
}

// ---- print variants -----------------------------------------------------------------------

TEST_F(EcranTiparire, VariantsAreTheFilesWhoseHeaderNamesTheLink) {
    // A header name matches when, ignoring case and outer blanks, it is the link's name alone or
    // followed by a dash and more text. "CE C 01-instalata" belongs to CE C 01, but "CE C 011" is
    // a different account and must stay out.
    ScrieVarianta(Program() + QStringLiteral("/b.dxb"), "CE C 01", "Varianta B");
    ScrieVarianta(Program() + QStringLiteral("/Sub/a.DXB"), " ce c 01 - varianta 2", "Varianta A");
    ScrieVarianta(Program() + QStringLiteral("/c.dxb"), "CE C 011", "Alt cont");
    ScrieVarianta(Program() + QStringLiteral("/d.dxb"), "CE C 02", "Alt cont");
    ScrieVarianta(Instalat_.path() + QStringLiteral("/e.dxb"), "CE C 01-instalata", "Instalata");
    QFile Defect(Program() + QStringLiteral("/defect.dxb"));
    ASSERT_TRUE(Defect.open(QIODevice::WriteOnly));
    // Two bytes are no complete variant. Such a file has to be passed over without stopping the
    // search or appearing in the menu.
    Defect.write("\x04\x01");
    Defect.close();

    Incarca(std::make_unique<TDXBLink_CE_C>("01"));
    // Program folder files come before those in its subfolder, and installed ones come last. The
    // menu keeps this order and does not sort by caption, so the index given to
    // TiparesteVariantaDXB points to the same entry in both.
    ASSERT_EQ(Ecran_->FisiereDXB().size(), 3u);
    EXPECT_EQ(QString::fromStdString(Ecran_->FisiereDXB()[0]), Program() + QStringLiteral("/b.dxb"));
    EXPECT_EQ(QString::fromStdString(Ecran_->FisiereDXB()[1]), Program() + QStringLiteral("/Sub/a.DXB"));
    EXPECT_EQ(QString::fromStdString(Ecran_->FisiereDXB()[2]), Instalat_.path() + QStringLiteral("/e.dxb"));
    QStringList Titluri;
    for (QAction* A : Ecran_->Altevariantepentrutiparit1()->actions())
        Titluri << A->text();
    EXPECT_EQ(Titluri, (QStringList{"Varianta B", "Varianta A", "Instalata"}));
    EXPECT_TRUE(Ecran_->Altevariantepentrutiparit1()->menuAction()->isVisible());

    TEcranKPVDoc Simplu;
    auto D = Definitie(LiniiEcran);
    Simplu.IncarcaTabel(*D, std::make_unique<TDXBLink>());
    EXPECT_TRUE(Simplu.FisiereDXB().empty());
    EXPECT_FALSE(Simplu.Altevariantepentrutiparit1()->menuAction()->isVisible());
    EXPECT_FALSE(Simplu.PopupMenu1()->actions().at(3)->isVisible()); // N4
}

TEST_F(EcranTiparire, AVariantEvaluatesAgainstTheScreenAndPrints) {
    ScrieVarianta(Program() + QStringLiteral("/v.dxb"), "CE C 01", "Varianta",
                  {{"01", "!1"}, {"0.2", "=!1"}, {"x", "necunoscuta(1) + data_reff('{02/D@T@.}')"}, {"03", "!1"}});
    Incarca(std::make_unique<TDXBLink_CE_C>("01"));
    TTiparireGrila Tiparire;
    Ecran_->Altevariantepentrutiparit1()->actions().at(0)->trigger();
    ASSERT_EQ(Tiparire.Texte.size(), 1u);
    // Zero rows and zero amounts are written; amounts keep their decimals where one has them.
    EXPECT_EQ(Tiparire.Texte[0],
              (QStringList{"Primaria Orasului|Ion Popescu", "01;1.234,00", "0.2;0,50", "x;7,00", "03;0,00"}));
}

TEST_F(EcranTiparire, AVariantWithProblemsPrintsOnlyWhenTheUserSaysSo) {
    ScrieVarianta(Program() + QStringLiteral("/v.dxb"), "CE C 01", "Varianta", {{"01", "7 / 2"}});
    Incarca(std::make_unique<TDXBLink_CE_C>("01"));
    TTiparireGrila Tiparire;
    QStringList Probleme;
    bool Raspuns = false;
    // Stands in for the question shown to the user. Raspuns is captured by reference, so changing
    // it below alters the next answer without installing the callback again. The question is asked
    // at both attempts, not just the first.
    Ecran_->ConfirmaProblemeDXB = [&](const QString& Text) {
        Probleme << Text;
        return Raspuns;
    };
    Ecran_->TiparesteVariantaDXB(0);
    EXPECT_TRUE(Tiparire.Texte.empty());
    Raspuns = true;
    Ecran_->TiparesteVariantaDXB(0);
    ASSERT_EQ(Tiparire.Texte.size(), 1u);
    // A formula that cannot be evaluated still puts a number on paper, -1.234 here, and not the
    // #EROARE marker that table cells show. Nothing in the printout gives the problem away, which
    // is why the confirmation has to come first.
    EXPECT_EQ(Tiparire.Texte[0].at(1), QStringLiteral("01;-1.234"));
    ASSERT_EQ(Probleme.size(), 2);
    EXPECT_TRUE(Probleme[0].contains(QStringLiteral("Nu cunosc operatorul \"/\"")));
}

// ---- print commands -----------------------------------------------------------------------

TEST_F(EcranTiparire, WithoutAPictureTheGridPrintsAtOnce) {
    // The picture file is named but does not exist. The screen must then behave as if it had none:
    // the picture button is disabled and the question about the format is skipped.
    Incarca(std::make_unique<TDXBLink>(), (Program() + QStringLiteral("/lipsa.bin")).toStdString());
    EXPECT_FALSE(Ecran_->RzBitBtn3M()->isEnabled());
    bool Intrebat = false;
    Ecran_->IntreabaFormatPoza = [&] { return Intrebat = true, int(ResultYes); };
    TTiparireGrila Tiparire;
    Ecran_->TiparesteToateLiniile()->trigger();
    EXPECT_FALSE(Intrebat);
    ASSERT_EQ(Tiparire.Grile.size(), 1u);
    EXPECT_EQ(Tiparire.Grile[0], Ecran_->G());
}

TEST_F(EcranTiparire, ThePozaQuestionDecidesWhatPrints) {
    const QString Poza = Program() + QStringLiteral("/poza_01.bin");
    ScriePoza(Poza, {Camp("01/1", 100, 100)});
    Incarca(std::make_unique<TDXBLink>(), Poza.toStdString());
    ASSERT_TRUE(Ecran_->RzBitBtn3M()->isEnabled());
    int Poze = 0;
    PicturePrintHook() = [&](TEcranKPVDoc&) { ++Poze; };
    TTiparireGrila Tiparire;
    // The expected counts are running totals. Yes prints the picture (1, 0), No prints the grid
    // (1, 1), and Cancel prints nothing, so the totals stay at (1, 1).
    for (const auto& [Raspuns, PozeAsteptate, GrileAsteptate] :
         std::vector<std::tuple<int, int, std::size_t>>{{ResultYes, 1, 0}, {ResultNo, 1, 1}, {ResultCancel, 1, 1}}) {
        // Raspuns is a structured binding, which a lambda could not capture directly before C++20,
        // hence the copy into R.
        Ecran_->IntreabaFormatPoza = [R = Raspuns] { return R; };
        Ecran_->RzBitBtn1Click();
        EXPECT_EQ(Poze, PozeAsteptate);
        EXPECT_EQ(Tiparire.Grile.size(), GrileAsteptate);
    }
}

TEST_F(EcranTiparire, TheNonZeroPrintKeepsLinesWithAnAmountAndTheirDecimals) {
    Pune("{02/S@T@0001}", Lei(5));
    Incarca();
    TTiparireGrila Tiparire;
    Ecran_->TiparesteLiniileFaraZero()->trigger();
    ASSERT_EQ(Tiparire.Texte.size(), 1u);
    EXPECT_EQ(Tiparire.Texte[0],
              (QStringList{"Primaria Orasului|Ion Popescu", "Primul;1.234,00;X;1,00", "Al doilea;5,00; ;7,00"}));
    // The kept lines are printed from a second grid, so the one on screen stays unfiltered. The
    // copy must carry the title along, as checked next.
    EXPECT_NE(Tiparire.Grile[0], Ecran_->G());
    EXPECT_EQ(Tiparire.Grile[0]->TitluMare, QStringLiteral("TABEL DE PROBA"));
}

TEST_F(EcranTiparire, CellsThatCannotBeReadAreAnnouncedAndPrintTheirMarker) {
    auto L = LiniiEcran;
    L[1][4] = "in_doc('99', 1)";
    Incarca(std::make_unique<TDXBLink>(), {}, L);
    TTiparireGrila Tiparire;
    // With No as the answer, both print buttons must warn and then print nothing: two messages and
    // no grid.
    Mesaje_.Raspuns = ResultNo;
    Ecran_->RzBitBtn1Click();
    Ecran_->RzBitBtn2Click();
    EXPECT_TRUE(Tiparire.Texte.empty());
    ASSERT_EQ(Mesaje_.Primite.size(), 2u);
    EXPECT_EQ(Mesaje_.Primite[0].Text,
              "1 celula din tabel nu poate fi calculata: NU gasesc linia cu codul 99\r\n"
              "La tiparire ele apar ca \"#EROARE\". Tipariti oricum?");
    EXPECT_EQ(Mesaje_.Primite[0].Fel, TMessageKind::Warning);

    Mesaje_.Raspuns = ResultYes;
    Ecran_->RzBitBtn2Click();
    ASSERT_EQ(Tiparire.Texte.size(), 1u);
    EXPECT_EQ(Tiparire.Texte[0].at(2), QStringLiteral("Al doilea;0,50; ;#EROARE"));
    EXPECT_EQ(Ecran_->TextOverlay("02/2"), QStringLiteral("#EROARE"));
}

// ---- the picture print --------------------------------------------------------------------

TEST_F(EcranTiparire, OverlayTexts) {
    Pune("{02/S@T@0001}", Lei(5));
    Incarca();
    Ecran_->VerificaUnitatiIntregi();
    // A text starting with two exclamation marks is a keyword, and an unknown one comes back
    // behind a question mark. Anything else is a code, one of / : @ and a column, with blanks
    // removed, so " 0 1 :\t2\n" reads as 01:2. Here columns count only amounts: 1 is Suma, 2 is
    // Doi and 3 does not exist, unlike the numbering of ln_cod.
    const std::vector<std::pair<std::string, QString>> Cazuri = {
        {"!!antet1", "Primaria Orasului"},
        {"  !!Antet2", "Scoala nr. 1"},
        {"!!antet3", "Str. Florilor 1"},
        {"!!Director", "Ion Popescu"},
        {"!!CONTABIL", "Maria Ionescu"},
        {"!!kpv", "31 martie 2006"},
        {"!!denumire+cf", "Scoala nr. 1 cf. 1234567"},
        {"!! antet1", "? antet1"},
        {"!!altceva", "?altceva"},
        {"01/1", "1.234"},
        {" 0 1 :\t2\n", "1"},
        {"02@2", "7"},
        {"012", "COL?012"},
        {"01/3", "COL?3"},
        {"01/0", "COL?0"},
        {"01/", "COL?"},
        {"9999/1", "LN?9999"},
        {"", ""},
        {" \t", ""},
    };
    for (const auto& [Text, Asteptat] : Cazuri)
        EXPECT_EQ(Ecran_->TextOverlay(Text), Asteptat) << Text;

    Pune("{02/S@T@0001}", 5000);
    // The check runs again because the amount changed after loading. A single 0,50 switches the
    // whole table to decimals, so 01/1 goes from 1.234 to 1.234,00 though its own value is the
    // same.
    Ecran_->VerificaUnitatiIntregi();
    EXPECT_EQ(Ecran_->TextOverlay("01/1"), QStringLiteral("1.234,00"));
    EXPECT_EQ(Ecran_->TextOverlay("02/1"), QStringLiteral("0,50"));
}

TEST_F(EcranTiparire, ThePictureReportPlacesEveryFieldOnItsPage) {
    Incarca();
    TLumoDocFile Document;
    const auto Pagina = [] {
        QImage I(200, 400, QImage::Format_Grayscale8);
        I.fill(Qt::white);
        return ScrieTIFFG4(I, 150);
    };
    Document.Pagini.Adauga(std::make_unique<TLumoDocPage>()).Imagine = Pagina();
    Document.Pagini.Adauga(std::make_unique<TLumoDocPage>()).Imagine = Pagina();
    // Hides the fixture's Pune inside this test: it adds a field to the document on page P,
    // counted from 0, and writes nothing to the bank.
    auto Pune = [&](TOverlayDocLumo C, int P) {
        C.Pagina = P;
        Document.Overlayuri.Adauga(std::make_unique<TOverlayDocLumo>(C));
    };
    Pune(Camp("!!antet1", 10, 20, 100, 50), 0);
    Pune(Camp("01/1", 100, 200, 100, 31), 1);
    // This field has no text and the next one names a page the document lacks. Neither may reach
    // the report, so each page ends up with just its image and one text.
    Pune(Camp("", 0, 0), 1);
    Pune(Camp("01/1", 0, 0), 5);
    Ecran_->G()->PrintPortrait = true;
    // Synthetic font metrics keep the positions below the same on any machine, whatever fonts it
    // has.
    TMasuratorSintetic Masurator;
    const TRaport R = MacheteazaPoza(*Ecran_, Document, Masurator);
    EXPECT_EQ(R.Orientare, TOrientare::Portret);
    ASSERT_EQ(R.Pagini.size(), 2u);
    // A4 portrait is 794 x 1123; the band 794 x 1111. Font size 12: a line is 24 high.
    const auto& Imagine = std::get<TImagineRaport>(R.Pagini[0].Elemente.at(0));
    EXPECT_EQ(Imagine.Loc, QRect(0, 0, 794, 1111));
    ASSERT_EQ(R.Pagini[0].Elemente.size(), 2u);
    const auto& Antet = std::get<TTextRaport>(R.Pagini[0].Elemente[1]);
    EXPECT_EQ(Antet.Text, QStringLiteral("Primaria Orasului"));
    EXPECT_EQ(Antet.Aliniere, Qt::AlignLeft);
    EXPECT_EQ(Antet.Font.Marime, 12);
    EXPECT_TRUE(Antet.Font.Bold);
    // left 10*794/200 = 39, top 20*1111/400 = 55, width 397, height 138; (138-24)/2 = 57.
    EXPECT_EQ(Antet.Loc, QRect(39, 55 + 57, 397, 138 - 57));
    ASSERT_EQ(R.Pagini[1].Elemente.size(), 2u);
    // Left is 100*794/200 = 397 and top 200*1111/400 = 555, with fractions cut off. Centring moves
    // the top down by 31 and shortens the height by as much, so the bottom edge stays at 555 + 86.
    // Amounts align right, keyword texts left.
    const auto& Suma = std::get<TTextRaport>(R.Pagini[1].Elemente[1]);
    EXPECT_EQ(Suma.Text, QStringLiteral("1.234,00"));
    EXPECT_EQ(Suma.Aliniere, Qt::AlignRight);
    // height 31*1111/400 = 86; (86-24)/2 = 31.
    EXPECT_EQ(Suma.Loc, QRect(397, 555 + 31, 397, 86 - 31));

    Ecran_->G()->PrintPortrait = false;
    EXPECT_EQ(MacheteazaPoza(*Ecran_, Document, Masurator).Orientare, TOrientare::Peisaj);
}

// A form's field too narrow for its amount prints '#' rather than a cut number; a keyword
// text is clipped as before.
TEST_F(EcranTiparire, APictureFieldTooNarrowForItsAmountPrintsHashes) {
    Incarca();
    TLumoDocFile Document;
    QImage Alb(200, 400, QImage::Format_Grayscale8);
    Alb.fill(Qt::white);
    Document.Pagini.Adauga(std::make_unique<TLumoDocPage>()).Imagine = ScrieTIFFG4(Alb, 150);
    // "1.234,00" needs 8 * 12 = 96 pixels. A width of 10 gives only 56, so hashes replace it; a
    // width of 60 gives 336 and the amount fits. The keyword text needs 288 pixels in 56, but the
    // report keeps it whole.
    for (const TOverlayDocLumo& C :
         {Camp("01/1", 100, 200, 10, 31), Camp("01/1", 100, 300, 60, 31), Camp("!!denumire+cf", 10, 20, 10, 31)})
        Document.Overlayuri.Adauga(std::make_unique<TOverlayDocLumo>(C));
    TMasuratorSintetic Masurator; // 12 points: 12 pixels a character
    const TRaport R = MacheteazaPoza(*Ecran_, Document, Masurator);
    ASSERT_EQ(R.Pagini.at(0).Elemente.size(), 4u);
    // Landscape: 10 picture pixels are 56 on the page, room for four '#' of 12 pixels.
    EXPECT_EQ(std::get<TTextRaport>(R.Pagini[0].Elemente[1]).Text, QStringLiteral("####"));
    EXPECT_EQ(std::get<TTextRaport>(R.Pagini[0].Elemente[2]).Text, QStringLiteral("1.234,00"));
    EXPECT_EQ(std::get<TTextRaport>(R.Pagini[0].Elemente[3]).Text, QStringLiteral("Scoala nr. 1 cf. 1234567"));
}

TEST_F(EcranTiparire, APictureGoesThroughThePreviewToAPdf) {
    InstaleazaPicturePrint();
    Pune("{02/S@T@0001}", Lei(5));
    const QString Poza = Program() + QStringLiteral("/poza_01.bin");
    ScriePoza(Poza, {Camp("!!antet1", 120, 120, 700, 60), Camp("!!director", 120, 220, 700, 60),
                     Camp("01/1", 800, 400, 300, 60), Camp("02/1", 800, 480, 300, 60), Camp("02/2", 800, 560, 300, 60),
                     Camp("01/7", 800, 640, 300, 60)});
    Incarca(std::make_unique<TDXBLink>(), Poza.toStdString());
    Ecran_->G()->PrintPortrait = true;
    QString Pdf;
    // The handlers are registered before the action that opens each window, because the test does
    // not get control back until that window closes. The print dialog's handler is therefore set
    // inside the preview's, just before its button is pressed.
    CandApare<TVizualizareRaport>([&](TVizualizareRaport& F) {
        EXPECT_EQ(F.NrPagini(), 1);
        CandApare<TImprimareRaport>([](TImprimareRaport& P) { P.BitBtn1()->click(); });
        F.NiceButton1Click();
        // Without this guard a failed print would read the last element of an empty list. Pdf
        // stays empty instead and the assertion below reports it.
        if (!Tinta_->Fisiere.empty())
            Pdf = Tinta_->Fisiere.back();
        F.close();
    });
    Ecran_->RzBitBtn3M()->trigger();
    ASSERT_FALSE(Pdf.isEmpty());
    const TInfoPdf Info = InfoPdf(Pdf);
    EXPECT_EQ(Info.Pagini, 1);
    // A4 is 210 mm wide, or 210 / 25.4 * 72 = 595 points; the tolerance absorbs rounding.
    EXPECT_NEAR(Info.Latime, 595, 2);
    const QString Text = TextPaginaPdf(Pdf, 1);
    for (const char* Asteptat : {"Primaria Orasului", "Ion Popescu", "1.234", "COL?7"})
        EXPECT_TRUE(Text.contains(QLatin1String(Asteptat))) << Asteptat << "\n" << Text.toStdString();
    PdfInImagini(Pdf, QStringLiteral("poza_tabel"), 80);
    EXPECT_TRUE(FisiereTemporare().isEmpty());
}

TEST_F(EcranTiparire, APictureFailureLeavesNoTemporaryFile) {
    InstaleazaPicturePrint();
    const QString Poza = Program() + QStringLiteral("/poza_01.bin");
    TLumoDocFile D;
    D.Pagini.Adauga(std::make_unique<TLumoDocPage>()); // a page of 0 bytes
    TScriitorDocument S;
    ScrieLumoDocFile(S, D);
    S.SalveazaIn(Poza.toStdString());
    Incarca(std::make_unique<TDXBLink>(), Poza.toStdString());
    EXPECT_EQ(MesajulErorii([&] { Ecran_->RzBitBtn3Click(); }).substr(0, 29), "Nu pot citi imaginea paginii:");
    EXPECT_TRUE(FisiereTemporare().isEmpty());
    // The error leaves through an exception, and the wait cursor must be restored on that path as
    // well as the temporary file removed.
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);

    TEcranKPVDoc Gol;
    auto Def = Definitie({});
    Gol.IncarcaTabel(*Def, std::make_unique<TDXBLink>());
    EXPECT_EQ(MesajulErorii([&] { Gol.RzBitBtn3Click(); }), "Nu am ce tipari");
}

// ---- lists and the developer menu ---------------------------------------------------------

TEST_F(EcranTiparire, ListsOfFunctionsAndCodes) {
    Incarca();
    QStringList Functii, Coduri;
    // Receives the dialogs in place of showing them, so the test can read their contents and
    // return at once. Both menu commands end up here, and the cast tells which list was opened.
    Ecran_->ArataDialog = [&](QDialog& D) {
        if (auto* F = qobject_cast<TListaFuncPtDoc*>(&D)) {
            for (int I = 0; I < F->LB()->count(); ++I)
                Functii << F->LB()->item(I)->text();
            F->resize(520, 380);
            F->LB()->setCurrentRow(1);
            F->LBClick();
            SalveazaPozaPrint(*F, QStringLiteral("lista_functii.png"));
        }
        if (auto* C = qobject_cast<TListaCoduriDoc*>(&D)) {
            for (int I = 0; I < C->G()->Linii().Count(); ++I) {
                auto* L = static_cast<TLinieTabel*>(C->G()->Linii().Items(I));
                Coduri << L->Cod + QLatin1Char('=') + L->Text;
            }
        }
    };
    Ecran_->ListaFunctiiDisponibile()->trigger();
    Ecran_->ListaCoduriDisponibile()->trigger();
    EXPECT_EQ(Functii, (QStringList{"data_reff", "ln_cod", "ln_xcod", "zero"}));
    // Codes are listed in their normalised form, so the line entered as 0.1 appears as 01. The
    // line without a code is left out, as there is nothing to refer to it by.
    EXPECT_EQ(Coduri, (QStringList{"01=Primul", "02=Al doilea", "03=Zero"}));
}

TEST_F(EcranTiparire, TheDeveloperMenuWritesIntoThePrivateTemporaryFolder) {
    Incarca();
    Ecran_->ExportaDefinitiaTabelului()->trigger();
    const QString Def = QString::fromStdString(JoinPath(GetTempDir(), "def_doc.txt"));
    QFile F(Def);
    ASSERT_TRUE(F.open(QIODevice::ReadOnly));
    // The export normalises codes too but, unlike the code list, keeps the line without one and
    // writes it with an empty code.
    EXPECT_EQ(QString::fromUtf8(F.readAll()),
              QStringLiteral("3\n01:  \"Primul\"\n02:  \"Al doilea\"\n03:  \"Zero\"\n:  \"Fara cod\"\n"));
    ASSERT_EQ(Mesaje_.Primite.size(), 1u);
    EXPECT_EQ(QString::fromStdString(Mesaje_.Primite[0].Text), QStringLiteral("Vezi fisierul \"%1\"").arg(Def));

    // A link planted at the dump's name is replaced; the file it leads to stays as it was.
    const QString Strain = QString::fromStdString(JoinPath(GetTempDir(), "strain.txt"));
    QFile FisierStrain(Strain);
    ASSERT_TRUE(FisierStrain.open(QIODevice::WriteOnly));
    FisierStrain.write("al altcuiva");
    FisierStrain.close();
    const QString CaleDump = QString::fromStdString(JoinPath(GetTempDir(), "dump.txt"));
    ASSERT_TRUE(QFile::link(Strain, CaleDump));
    Ecran_->NumeleCelulei()->trigger();
    QFile Dump(CaleDump);
    ASSERT_TRUE(Dump.open(QIODevice::ReadOnly));
    EXPECT_TRUE(QString::fromUtf8(Dump.readAll()).contains(QStringLiteral("T")));
    EXPECT_FALSE(QFileInfo(CaleDump).isSymLink());
    ASSERT_TRUE(FisierStrain.open(QIODevice::ReadOnly));
    EXPECT_EQ(FisierStrain.readAll(), "al altcuiva");

    // The test picture is looked for in the temporary folder; the screen's own comes back.
    const std::string Propriu = Ecran_->FisierPoza();
    // No picture has been put in the temporary folder and no hook is installed, so the command has
    // to fail. The comparison with Propriu further down also shows that this failure did not leave
    // the test path in the screen.
    EXPECT_FALSE(MesajulErorii([&] { Ecran_->iparestepozacupozadinCTempbin1Click(); }).empty());
    int Poze = 0;
    PicturePrintHook() = [&](TEcranKPVDoc& E) {
        ++Poze;
        // The path is checked inside the hook because the swap lasts only while the command
        // prints.
        EXPECT_EQ(E.FisierPoza(), JoinPath(GetTempDir(), "doc_lumo_test.bin"));
    };
    Ecran_->iparestepozacupozadinCTempbin1Click();
    EXPECT_EQ(Poze, 1);
    EXPECT_EQ(Ecran_->FisierPoza(), Propriu);

    TEcranKPVDoc FaraCoduri;
    // A table whose lines all lack codes and one with no lines at all are refused with different
    // messages, since only the first has something to export but no way to link it.
    auto D = Definitie({{"", "a", "0", "0", "0"}});
    FaraCoduri.IncarcaTabel(*D, std::make_unique<TDXBLink>());
    EXPECT_EQ(MesajulErorii([&] { FaraCoduri.Exportadefinitiatabelului1Click(); }),
              "UPS! Documentul nu are coduri pe linii! Nu pot stabili asocierile");
    TEcranKPVDoc Gol;
    auto G = Definitie({});
    Gol.IncarcaTabel(*G, std::make_unique<TDXBLink>());
    EXPECT_EQ(MesajulErorii([&] { Gol.Exportadefinitiatabelului1Click(); }),
              "Tabelul nu contine linii - nu am ce exporta");
}

} // namespace kpv
