// The form pictures the program ships, drawn from the configurators' layouts: every amount
// field prints the cell it was drawn over, every keyword is one the picture print knows,
// and the same layout gives the same bytes.
#include "config/budget/TPerSursaDeFinantare.h"
#include "core/bank/TBancaDeDate.h"
#include "core/bank/TUnitate.h"
#include "core/cells/TCellDataConst.h"
#include "core/doclink/TDXBLink.h"
#include "core/doclink/TDXBLink_CE_C.h"
#include "core/bankfile/TCititorFlux.h"
#include "core/cells/TextBani.h"
#include "print/grid/TGenericGridPrint.h"
#include "print/poza/TiparirePoza.h"
#include "print/preview/TImprimareRaport.h"
#include "print/preview/TVizualizareRaport.h"
#include "print/report/DesenatorRaport.h"
#include "tests/print/EcranDeTest.h"
#include "tests/print/PrintTestSupport.h"
#include "tools/kpvdoc/FormularPoza.h"
#include "tools/kpvdoc/FormulareLivrate.h"
#include "tools/kpvdoc/ScrieDocumente.h"
#include "ui/documents/DecodorTIFF.h"
#include "ui/documents/TDXBHandlerFrame.h"

#include <QMenu>
#include <QPushButton>
#include "ui/screens/TEcranKPVDoc.h"
#include "ui/screens/TLinieEcranKPV.h"

namespace kpv {

namespace {

// Checks the shipped forms end to end against a bank holding one unit. The fixture fills that
// unit, configures the form layouts from it and makes it the current one. The form tests draw a
// layout into a document, and two of them load the same layout into a screen whose cells hold
// computed values, so that the document's fields can be resolved against known numbers. The last
// test takes the budget layout instead and follows a printed variant through its dialogs to a PDF.
// The bank and the grid print hook are shared beyond the fixture, so both are put back after each
// test.
class Formulare : public TMediuTest {
protected:
    void SetUp() override {
        TMediuTest::SetUp();
        TUnitate& Unitate = UnitateNoua("Primaria Exemplu", "7654321", "Judetul Exemplu", "Str. Principala 1");
        // Set before Configureaza is given the unit, so the layouts are configured with the
        // classification already there. The budget test uses the same one without dots,
        // 02/65020301.
        Unitate.Configuratii().GasesteSauCreeaza("CONFIG_CF").Valori = {"02/65.02.03.01"};
        Livrate_.Configureaza(BancaDeDate(), Unitate);
        BancaDeDate().SetUnitateCurenta(&Unitate);
        Unitate_ = &Unitate;
    }
    void TearDown() override {
        ReseteazaBancaDeDate();
        // A hook left in place would still be set when the next test starts.
        GridPrintHook() = nullptr;
        TMediuTest::TearDown();
    }

    TFormulareLivrate Livrate_;
    TUnitate* Unitate_ = nullptr;
};

// The value a cell shows in this test: distinct for every line and column.
Currency Valoare(int Linie, int Coloana) { return (Linie + 1) * 100 * Bani::Scala + Coloana * Bani::Scala; }

// Drawing records, for each amount field, its overlay index and the line and column it was drawn
// over. The test walks the overlays and these records in step, so a field that is missing, extra
// or out of order fails as surely as a wrong amount.
TEST_F(Formulare, EveryFieldPrintsTheCellItWasDrawnOver) {
    ASSERT_EQ(Livrate_.Formulare().size(), 7u);
    QStringList Nume;
    for (const TFormularLivrat& F : Livrate_.Formulare()) {
        SCOPED_TRACE(F.NumeFisier);
        Nume << QString::fromStdString(F.NumeFisier);
        TLumoDocFile Document;
        std::vector<TCampDesenat> Desenate;
        DeseneazaFormular(*F.Gui, Document, &Desenate);
        ASSERT_GT(Document.Pagini.Count(), 0);

        TEcranKPVDoc Ecran;
        Ecran.IncarcaTabel(*F.Gui, std::make_unique<TDXBLink>());
        CeluleConstante(Ecran, [](int L, int J) { return Bani::UnitatiIntregi(Valoare(L, J)); });

        int Sume = 0;
        std::size_t Urmatorul = 0;
        for (int I = 0; I < Document.Overlayuri.Count(); ++I) {
            const TOverlayDocLumo& Camp = Document.Overlayuri.Overlay(I);
            const QString Text = Ecran.TextOverlay(Camp.Text);
            // A keyword the screen can't resolve is recognised by how its text begins, so these
            // three beginnings count as failures.
            EXPECT_FALSE(Text.startsWith(QLatin1String("LN?")) || Text.startsWith(QLatin1String("COL")) ||
                         Text.startsWith(QLatin1Char('?')))
                << Camp.Text << " prints " << Text.toStdString();
            // Fields starting with "!!" have no record in Desenate, so they must be skipped before
            // Urmatorul moves on.
            if (Camp.Text.rfind("!!", 0) == 0)
                continue;
            ASSERT_LT(Urmatorul, Desenate.size());
            ASSERT_EQ(Desenate[Urmatorul].Camp, I) << Camp.Text;
            const TCampDesenat& Loc = Desenate[Urmatorul++];
            // Whole amounts print without their ",00".
            const std::string Asteptat = Bani::Text(Valoare(Loc.Linie, Loc.Coloana));
            EXPECT_EQ(Text, QString::fromStdString(Asteptat.substr(0, Asteptat.size() - 3))) << Camp.Text;
            ++Sume;
        }
        // Catches a recorded amount that no overlay was left to match.
        EXPECT_EQ(Urmatorul, Desenate.size());
        EXPECT_GT(Sume, 0);

        const QImage Pagina = DecodeazaTIFF(Document.Pagini.Pagina(0).Imagine);
        EXPECT_EQ(Pagina.width(), F.Gui->PrintPortrait ? 1240 : 1754);
        Pagina.save(DosarImagini() + QStringLiteral("/forma_") + QString::fromStdString(F.NumeFisier) +
                    QStringLiteral(".png"));
    }
    // The order matters too: other tests pick their form by position, 1 for poza_40b.bin and 2 for
    // poza_14b.bin.
    EXPECT_EQ(Nume, (QStringList{"poza_01.bin", "poza_40b.bin", "poza_14b.bin", "poza_rp.bin", "poza_a30.bin",
                                 "poza_19norme.bin", "a12.bin"}));
}

TEST_F(Formulare, TheSameLayoutGivesTheSameBytesAndReadsBack) {
    const TFormularLivrat& F = Livrate_.Formulare().at(1);
    std::vector<std::uint8_t> Octeti[2];
    // Each pass starts from a new document and a new writer, so nothing carried over can make the
    // two results agree.
    for (auto& O : Octeti) {
        TLumoDocFile D;
        DeseneazaFormular(*F.Gui, D);
        TScriitorDocument S;
        ScrieLumoDocFile(S, D);
        O = S.Continut();
    }
    EXPECT_EQ(Octeti[0], Octeti[1]);
    TLumoDocFile Citit;
    TCititorFlux Flux(Octeti[0].data(), Octeti[0].size());
    Citit.Citeste(Flux);
    EXPECT_GT(Citit.Overlayuri.Count(), 5);
}

TEST_F(Formulare, AFormPrintedWithItsValuesForAPerson) {
    const TFormularLivrat& F = Livrate_.Formulare().at(2); // poza_14b.bin
    TLumoDocFile Document;
    DeseneazaFormular(*F.Gui, Document);
    TEcranKPVDoc Ecran;
    Ecran.IncarcaTabel(*F.Gui, std::make_unique<TDXBLink>());
    CeluleConstante(Ecran, [](int L, int J) { return 1000 * (L + 1) + J; });
    const TRaport R = MacheteazaPoza(Ecran, Document, MasuratorTiparire());
    ASSERT_EQ(R.Pagini.size(), 1u);
    EXPECT_TRUE(ImaginePagina(R, 0, 1.5).save(DosarImagini() + QStringLiteral("/poza_14b_cu_valori.png")));
}

TEST_F(Formulare, TheSampleVariantOfTheLocalBudgetPrintsToAPdf) {
    // The file has to exist before IncarcaTabel, after which the screen must list one DXB file and
    // offer its title in the menu.
    ScrieVariantaLivrata(Dosar_.path() + QStringLiteral("/ce_c_02.dxb"));

    // Credits of the education chapter and payments of one of its activities.
    BancaDeDate().CompileazaExpresie("{100101/CBI@CH/02/65020301@.}", "t", false)->SetValoare(2500 * Bani::Scala);
    BancaDeDate().CompileazaExpresie("{100101/PE@CH/02/65020301@.}", "t", false)->SetValoare(1200 * Bani::Scala);
    TEcranKPVDoc Ecran;
    Ecran.SetMesaje(&Mesaje_);
    Ecran.IncarcaTabel(Livrate_.Buget().PerSursa("02").EcranCheltuieli, std::make_unique<TDXBLink_CE_C>("02"));
    ASSERT_EQ(Ecran.FisiereDXB().size(), 1u);
    EXPECT_EQ(Ecran.Altevariantepentrutiparit1()->actions().at(0)->text(),
              QStringLiteral("Cont de executie cheltuieli - varianta restransa"));

    InstaleazaGridPrint();
    QString Pdf;
    QStringList Valori;
    // Each handler is registered before the call that opens its dialog: this one before
    // TiparesteVariantaDXB, the preview's before the click on RzBitBtn1, and the printer dialog's
    // before NiceButton1Click.
    CandApare<TGenericGridPrint>([&](TGenericGridPrint& D) {
        auto* Frame = Ecran.findChild<TDXBHandlerFrame*>();
        ASSERT_NE(Frame, nullptr);
        TVokVirtualGrid& G = *Frame->G();
        // Lines are noted as column 0=column 2/column 4, which gives Invatamant=2.500/1.200 for
        // the two amounts set above.
        for (int L = 0; L < G.Linii().Count(); ++L)
            Valori << G.Coloane().Items(0)->CellText(G.Linii().Items(L)) + QLatin1Char('=') +
                          G.Coloane().Items(2)->CellText(G.Linii().Items(L)) + QLatin1Char('/') +
                          G.Coloane().Items(4)->CellText(G.Linii().Items(L));
        CandApare<TVizualizareRaport>([&](TVizualizareRaport& F) {
            CandApare<TImprimareRaport>([](TImprimareRaport& P) { P.BitBtn1()->click(); });
            F.NiceButton1Click();
            // With no file produced Pdf stays empty, and the assertion after printing stops the
            // test before it opens anything.
            if (!Tinta_->Fisiere.empty())
                Pdf = Tinta_->Fisiere.back();
            F.close();
        });
        D.RzBitBtn1()->click();
    });
    Ecran.TiparesteVariantaDXB(0);
    EXPECT_TRUE(Valori.contains(QStringLiteral("Invatamant=2.500/1.200")))
        << Valori.join(QLatin1Char('\n')).toStdString();
    // The total equals the chapter because no other amounts were set.
    EXPECT_TRUE(Valori.contains(QStringLiteral("TOTAL CHELTUIELI=2.500/1.200")));
    ASSERT_FALSE(Pdf.isEmpty());
    EXPECT_EQ(InfoPdf(Pdf).Pagini, 1);
    EXPECT_TRUE(TextPaginaPdf(Pdf, 1).contains(QStringLiteral("CONTUL DE EXECUTIE A BUGETULUI LOCAL")));
    PdfInImagini(Pdf, QStringLiteral("varianta_ce_c_02"), 70);
}

} // namespace

} // namespace kpv
