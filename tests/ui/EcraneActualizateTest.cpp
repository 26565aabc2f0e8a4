// Commands that change stored values behind the table screens (rounding, the import, a
// configurator's command) leave the open screen showing the values now in the bank, by
// the time their closing message is up; and that message stands beside the dialog whose
// work it reports.
#include "tests/ui/FereastraDeTest.h"
#include "tests/ui/Poze.h"

#include "core/cells/Currency.h"
#include "ui/controls/grid/TVokVirtualGrid.h"
#include "ui/rounding/TRotunjireCorelatii.h"
#include "ui/screens/TEcranKPVDoc.h"

#include <QFile>
#include <QTimer>

namespace kpv {

using namespace fereastra_test;

namespace {

class EcraneActualizate : public FereastraPrincipala {
protected:
    void SetUp() override {
        FereastraPrincipala::SetUp();
        PornesteAfisata();
        Unitate_ = &AdaugaUnitate("Scoala 1");
        BancaDeDate().SetUnitateCurenta(Unitate_);
        Fereastra_->RefreshUnitsAndMenus(true);
    }

    void Ruleaza(const QString& CaleMeniu) {
        kpv::TElementMeniu* E = Element(CaleMeniu);
        ASSERT_NE(E, nullptr) << CaleMeniu.toStdString();
        Fereastra_->Executa(*E);
        Pompeaza();
    }

    // The trial balance's text for an account in a column (2: opening debit).
    QString Text(const QString& Cont, int Coloana = 2) const {
        TVokVirtualGrid* G = Ecran()->G();
        for (int I = 0; I < G->Linii().Count(); ++I)
            if (G->Coloane().Items(0)->CellText(G->Linii().Items(I)) == Cont)
                return G->Coloane().Items(Coloana)->CellText(G->Linii().Items(I));
        return QStringLiteral("?");
    }

    static void Pune(const std::string& Referinta, Currency Valoare) {
        BancaDeDate().CompileazaExpresie(Referinta, "test", false)->SetValoare(Valoare);
    }

    TUnitate* Unitate_ = nullptr;
};

TEST_F(EcraneActualizate, RoundingShowsTheRoundedValuesBeforeItsMessage) {
    Ruleaza("Scoala 1/Balanta sintetica");
    ASSERT_NE(Ecran(), nullptr);
    Pune("{5121/SID@BALANTA@.}", Bani::DinUnitati(1484) + 8100);
    Pune("{5311/SID@BALANTA@.}", Bani::DinUnitati(10));
    Ecran()->ArataValorileNoi();
    EXPECT_EQ(Text("5121"), "1.484,81");
    EXPECT_EQ(Text("5311"), "10,00");

    QString LaMesaj5121, LaMesaj5311;
    Mesaje_.Raspuns = kpv::ResultYes;
    Mesaje_.LaIntrebare = [&](const TMesajPrimit& M) {
        if (M.Text.rfind("Am efectuat rotunjirile", 0) != 0)
            return;
        // What the screen shows while the message is up, whole units without ",00".
        LaMesaj5121 = Text("5121");
        LaMesaj5311 = Text("5311");
        poze::Poza(Fereastra_.get(), "rotunjire_ecran_la_mesaj");
    };
    CandApareModal<kpv::TRotunjireCorelatii>([](kpv::TRotunjireCorelatii& D) { D.Timer1()->setInterval(1); });
    Ruleaza("Scoala 1/Rotunjeste valorile");
    EXPECT_TRUE(Mesaje_.AIntrebat("Am efectuat rotunjirile"));
    EXPECT_EQ(LaMesaj5121, "1.485");
    EXPECT_EQ(LaMesaj5311, "10");
    EXPECT_TRUE(Ecran()->UnitatiIntregi());
}

TEST_F(EcraneActualizate, TheImportShowsItsValuesOnTheOpenScreen) {
    Ruleaza("Scoala 1/Balanta sintetica");
    Pune("{5311/SID@BALANTA@.}", Bani::DinUnitati(10) + 5000);
    Ecran()->ArataValorileNoi();
    ASSERT_EQ(Text("5311"), "10,50");

    const QString Cale = Dosar_.filePath("lumo_out.txt");
    QSettings().setValue("import/file", Cale);
    QFile F(Cale);
    ASSERT_TRUE(F.open(QIODevice::WriteOnly));
    F.write("5121/SID@BALANTA@:1.234,00\r\n");
    F.close();
    QString LaMesaj5121, LaMesaj5311;
    Mesaje_.LaIntrebare = [&](const TMesajPrimit& M) {
        if (M.Text != "Am finalizat importul datelor")
            return;
        LaMesaj5121 = Text("5121");
        LaMesaj5311 = Text("5311");
    };
    Ruleaza("Fisier/Preluare situatii financiare din Bilvora 2006");
    // The import cleared the unit's other values: every amount is whole now.
    EXPECT_EQ(LaMesaj5121, "1.234");
    EXPECT_EQ(LaMesaj5311, "0");
}

TEST_F(EcraneActualizate, AConfiguratorsCommandThatWritesLeavesTheScreenCurrent) {
    Ruleaza("Scoala 1/Balanta sintetica");
    Pune("{5311/SID@BALANTA@.}", Bani::DinUnitati(10) + 5000);
    Ecran()->ArataValorileNoi();
    ASSERT_EQ(Text("5311"), "10,50");
    // A command of the kind the closing note is: it writes stored values and opens nothing.
    Fereastra_->AddConfiguratorMenuItem(
        "Scoala 1/Scrie", 1, 1, 1, [](QObject*) { Pune("{5311/SID@BALANTA@.}", Bani::DinUnitati(10)); }, Unitate_);
    Ruleaza("Scoala 1/Scrie");
    EXPECT_TRUE(Ecran()->UnitatiIntregi());
    EXPECT_EQ(Text("5311"), "10");
}

} // namespace

} // namespace kpv
