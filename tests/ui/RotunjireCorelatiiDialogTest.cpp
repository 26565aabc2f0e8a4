#include "ui/rounding/TRotunjireCorelatii.h"

#include "core/bank/TBancaDeDate.h"
#include "core/cells/HelperRotunjiri.h"
#include "tests/core/UnitateCorelatii.h"
#include "tests/ui/MesajeDeTest.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QTimer>

#include <limits>

namespace kpv {

using corelatii::TUnitateCorelatii;

namespace {

constexpr Currency Zecimi(std::int64_t N) { return N * (Bani::Scala / 10); }

class DialogRotunjire : public ::testing::Test {
protected:
    void SetUp() override {
        Banca.SetUnitateCurenta(Unitate.Unitate);
        Banca.SetModificat(false);
        Dialog.SetMesaje(&Mesaje);
    }

    TBancaDeDate Banca;
    TUnitateCorelatii Unitate{Banca, "0001"};
    TMesajeDeTest Mesaje;
    TRotunjireCorelatii Dialog{nullptr, &Banca};
};

TEST_F(DialogRotunjire, RunsOnceOnItsTimerAndClosesWithOk) {
    EXPECT_EQ(Dialog.windowTitle(), "Rotunjire valori cu conservarea corelatiilor");
    EXPECT_EQ(Dialog.size(), QSize(427, 156));
    EXPECT_EQ(Dialog.Label1()->text(), "Rotunjire corelatii");
    EXPECT_EQ(Dialog.Label3()->text(), "[]");
    EXPECT_EQ(Dialog.Label4()->text(), "[]");
    EXPECT_EQ(Dialog.Timer1()->interval(), 1000);
    EXPECT_TRUE(Dialog.Timer1()->isActive());

    Unitate.Valoare("BALANTA", "560", "SID") = Zecimi(12);
    Unitate.Valoare("FT", "NI", "5601") = Unitate.Valoare("FT", "NI", "5602") = Unitate.Valoare("FB", "NI", "560") =
        Zecimi(4);
    Dialog.Timer1()->setInterval(1);

    EXPECT_EQ(Dialog.exec(), QDialog::Accepted);

    EXPECT_FALSE(Dialog.Timer1()->isActive());
    EXPECT_EQ(Dialog.Label3()->text(), "Rotunjesc cu respectarea corelatiei 276/276");
    EXPECT_EQ(Dialog.Label4()->text(), "Runda 1.1 din max. 3 runde");
    ASSERT_EQ(Mesaje.Primite.size(), 1u);
    EXPECT_EQ(Mesaje.Primite[0].Text, "Am efectuat rotunjirile");
    EXPECT_EQ(Mesaje.Primite[0].Fel, TMessageKind::Information);
    EXPECT_EQ(Mesaje.Primite[0].Butoane, unsigned(ButtonOk));
    EXPECT_EQ(Unitate.Valoare("FT", "NI", "5601"), Bani::DinUnitati(1));
    EXPECT_TRUE(Banca.Modificat());

    // A later tick starts nothing.
    Dialog.Timer1Timer();
    EXPECT_EQ(Mesaje.Primite.size(), 1u);
}

TEST_F(DialogRotunjire, LostTotalsAreReportedAsAWarning) {
    Unitate.Valoare("BALANTA", "5121", "SID") = -Zecimi(16);
    Unitate.Valoare("FT", "NI", "5121") = Unitate.Valoare("FB", "NI", "5121") = -Zecimi(8);
    Dialog.show();
    Dialog.Timer1Timer();

    EXPECT_EQ(Dialog.result(), QDialog::Accepted);
    EXPECT_FALSE(Dialog.isVisible());
    ASSERT_EQ(Mesaje.Primite.size(), 1u);
    EXPECT_EQ(Mesaje.Primite[0].Text, "Am efectuat rotunjirile. Un numar de 1 totaluri nu au putut fi conservate.");
    EXPECT_EQ(Mesaje.Primite[0].Fel, TMessageKind::Warning);
    EXPECT_EQ(Dialog.Rezultat().TotaluriNepastrate, 1);
}

TEST_F(DialogRotunjire, AnErrorIsShownAndClosesWithAbort) {
    Unitate.Valoare("BALANTA", "510", "SIC") = std::numeric_limits<Currency>::max();
    Dialog.show();
    Dialog.Timer1Timer();

    EXPECT_EQ(Dialog.result(), TRotunjireCorelatii::RezultatAbort);
    EXPECT_FALSE(ModRotunjire());
    ASSERT_EQ(Mesaje.Primite.size(), 1u);
    EXPECT_EQ(Mesaje.Primite[0].Text, "Depasire de capacitate in calculul valorilor");
    EXPECT_EQ(Mesaje.Primite[0].Fel, TMessageKind::Error);
}

TEST_F(DialogRotunjire, TheUserCannotCloseIt) {
    Dialog.show();
    Dialog.reject();
    EXPECT_TRUE(Dialog.isVisible());
    EXPECT_FALSE(Dialog.close());
    EXPECT_TRUE(Dialog.isVisible());
    EXPECT_FALSE(Dialog.windowFlags() & Qt::WindowCloseButtonHint);

    Dialog.Timer1Timer();
    EXPECT_FALSE(Dialog.isVisible());
    EXPECT_EQ(Dialog.result(), QDialog::Accepted);
}

} // namespace

} // namespace kpv
