// The form pictures the program ships, drawn from the configurators' layouts: every amount
// field prints the cell it was drawn over, every keyword is one the picture print knows,
// and the same layout gives the same bytes.
#include "core/bank/TBancaDeDate.h"
#include "core/bank/TUnitate.h"
#include "core/cells/TCellDataConst.h"
#include "core/doclink/TDXBLink.h"
#include "core/file/TCititorFlux.h"
#include "core/util/WinUtil.h"
#include "tests/print/PrintTestSupport.h"
#include "tools/kpvdoc/FormularPoza.h"
#include "tools/kpvdoc/FormulareLivrate.h"
#include "tools/kpvdoc/ScrieDocumente.h"
#include "ui/documents/DecodorTIFF.h"
#include "ui/screens/TEcranKPVDoc.h"
#include "ui/screens/TLinieEcranKPV.h"

using namespace kpv;
using namespace kpv::test;

namespace {

class Formulare : public ::testing::Test {
protected:
    void SetUp() override {
        TBancaDeDate& Banca = ReseteazaBancaDeDate();
        auto Noua = std::make_unique<TUnitate>(&Banca);
        Noua->SetCod("0001");
        Noua->Denumire = "Primaria Exemplu";
        Noua->CodFiscal = "7654321";
        Noua->Director = "Ion Popescu";
        Noua->SefFinanciar = "Maria Ionescu";
        Noua->Antet1 = "Judetul Exemplu";
        Noua->Antet2 = "Primaria Exemplu";
        Noua->Antet3 = "Str. Principala 1";
        TUnitate& Unitate = Banca.Unitati().Adauga(std::move(Noua));
        Unitate.Configuratii().GasesteSauCreeaza("CONFIG_CF").Valori = {"02/65.02.03.01"};
        Livrate.Configureaza(Banca, Unitate);
        Banca.SetUnitateCurenta(&Unitate);
    }
    void TearDown() override { ReseteazaBancaDeDate(); }

    kpvdoc::TFormulareLivrate Livrate;
};

// The value a cell shows in this test: distinct for every line and column.
Currency Valoare(int Linie, int Coloana) { return (Linie + 1) * 100 * Bani::Scala + Coloana * Bani::Scala; }

TEST_F(Formulare, EveryFieldPrintsTheCellItWasDrawnOver) {
    ASSERT_EQ(Livrate.Formulare().size(), 7u);
    QStringList Nume;
    for (const kpvdoc::TFormularLivrat& F : Livrate.Formulare()) {
        SCOPED_TRACE(F.NumeFisier);
        Nume << QString::fromStdString(F.NumeFisier);
        TLumoDocFile Document;
        std::vector<kpvdoc::TCampDesenat> Desenate;
        kpvdoc::DeseneazaFormular(*F.Gui, Document, &Desenate);
        ASSERT_GT(Document.Pagini.Count(), 0);

        TEcranKPVDoc Ecran;
        Ecran.IncarcaTabel(*F.Gui, std::make_unique<TDXBLink>());
        for (int L = 0; L < Ecran.G()->Linii().Count(); ++L) {
            auto* Linie = static_cast<TLinieEcranKPV*>(Ecran.G()->Linii().Items(L));
            for (std::size_t J = 0; J < Linie->Celule.size(); ++J)
                if (Linie->Celule[J])
                    Linie->Celule[J] = TCellDataConst::Create(Bani::UnitatiIntregi(Valoare(L, static_cast<int>(J))));
        }
        Ecran.VerificaUnitatiIntregi();

        int Sume = 0;
        std::size_t Urmatorul = 0;
        for (int I = 0; I < Document.Overlayuri.Count(); ++I) {
            const TOverlayDocLumo& Camp = Document.Overlayuri.Overlay(I);
            const QString Text = Ecran.TextOverlay(Camp.Text);
            EXPECT_FALSE(Text.startsWith(QLatin1String("LN?")) || Text.startsWith(QLatin1String("COL")) ||
                         Text.startsWith(QLatin1Char('?')))
                << Camp.Text << " prints " << Text.toStdString();
            if (Camp.Text.rfind("!!", 0) == 0)
                continue;
            ASSERT_LT(Urmatorul, Desenate.size());
            ASSERT_EQ(Desenate[Urmatorul].Camp, I) << Camp.Text;
            const kpvdoc::TCampDesenat& Loc = Desenate[Urmatorul++];
            // Whole amounts print without their ",00".
            const std::string Asteptat = FormatCurrencyRo(2, Valoare(Loc.Linie, Loc.Coloana));
            EXPECT_EQ(Text, QString::fromStdString(Asteptat.substr(0, Asteptat.size() - 3))) << Camp.Text;
            ++Sume;
        }
        EXPECT_EQ(Urmatorul, Desenate.size());
        EXPECT_GT(Sume, 0);

        const QImage Pagina = DecodeazaTIFF(Document.Pagini.Pagina(0).Imagine);
        EXPECT_EQ(Pagina.width(), F.Gui->PrintPortrait ? 1240 : 1754);
        Pagina.save(DosarImagini() + QStringLiteral("/forma_") + QString::fromStdString(F.NumeFisier) +
                    QStringLiteral(".png"));
    }
    EXPECT_EQ(Nume, (QStringList{"poza_01.bin", "poza_40b.bin", "poza_14b.bin", "poza_rp.bin", "poza_a30.bin",
                                 "poza_19norme.bin", "a12.bin"}));
}

TEST_F(Formulare, TheSameLayoutGivesTheSameBytesAndReadsBack) {
    const kpvdoc::TFormularLivrat& F = Livrate.Formulare().at(1);
    std::vector<std::uint8_t> Octeti[2];
    for (auto& O : Octeti) {
        TLumoDocFile D;
        kpvdoc::DeseneazaFormular(*F.Gui, D);
        kpvdoc::TScriitorDocument S;
        kpvdoc::ScrieLumoDocFile(S, D);
        O = S.Continut();
    }
    EXPECT_EQ(Octeti[0], Octeti[1]);
    TLumoDocFile Citit;
    TCititorFlux Flux(Octeti[0].data(), Octeti[0].size());
    Citit.Citeste(Flux);
    EXPECT_GT(Citit.Overlayuri.Count(), 5);
}

} // namespace
