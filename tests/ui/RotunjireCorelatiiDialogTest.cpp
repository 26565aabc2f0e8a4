/*
 * Runs the rounding dialog on one unit of a data bank, with its messages collected in Mesaje_.
 * Each test that rounds puts amounts in cells through Unitate_.Valoare, or none, and starts the
 * run either by letting exec wait for the timer or by calling Timer1Timer directly. What it then
 * checks is the dialog's result code, the message and its kind, and the state left behind.
 */
#include "ui/rounding/TRotunjireCorelatii.h"

#include "core/bank/TBancaDeDate.h"
#include "core/cells/HelperRotunjiri.h"
#include "tests/core/UnitateCorelatii.h"
#include "tests/ui/MesajeDeTest.h"
#include "ui/util/RetinereIntrare.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QTimer>

#include <limits>

namespace kpv {

using corelatii::TUnitateCorelatii;

namespace {

// N tenths of a unit as Currency: Zecimi(12) is 1.2 and Zecimi(4) is 0.4.
constexpr Currency Zecimi(std::int64_t N) { return N * (Bani::Scala / 10); }

class DialogRotunjire : public ::testing::Test {
protected:
    void SetUp() override {
        Banca_.SetUnitateCurenta(Unitate_.Unitate);
        // Comes after the unit is built and made current, so that whatever the setup marked as
        // changed is forgotten.
        Banca_.SetModificat(false);
        Dialog_.SetMesaje(&Mesaje_);
    }

    // The order of these members matters: Unitate_ and Dialog_ are built on Banca_, and
    // destruction in reverse order lets the bank and the message collector outlive the dialog.
    TBancaDeDate Banca_;
    TUnitateCorelatii Unitate_{Banca_, "0001"};
    TMesajeDeTest Mesaje_;
    TRotunjireCorelatii Dialog_{nullptr, &Banca_};
};

TEST_F(DialogRotunjire, RunsOnceOnItsTimerAndClosesWithOk) {
    EXPECT_EQ(Dialog_.windowTitle(), "Rotunjire valori cu conservarea corelatiilor");
    EXPECT_EQ(Dialog_.size(), QSize(427, 156));
    EXPECT_EQ(Dialog_.Label1()->text(), "Rotunjire corelatii");
    EXPECT_EQ(Dialog_.Label3()->text(), "[]");
    EXPECT_EQ(Dialog_.Label4()->text(), "[]");
    EXPECT_EQ(Dialog_.Timer1()->interval(), 1000);
    EXPECT_TRUE(Dialog_.Timer1()->isActive());

    // The three parts of 0.4 add up to the 1.2 of the balance. Rounded one by one they would give
    // 0 against a total of 1, so one part has to go up: 5601 is expected to become 1.
    Unitate_.Valoare("BALANTA", "560", "SID") = Zecimi(12);
    Unitate_.Valoare("FT", "NI", "5601") = Unitate_.Valoare("FT", "NI", "5602") = Unitate_.Valoare("FB", "NI", "560") =
        Zecimi(4);
    // Changing the interval of a running timer restarts it, so the run begins after about 1 ms
    // instead of a second.
    Dialog_.Timer1()->setInterval(1);

    // Nobody answers the dialog; exec returns because the timer's run closes it.
    EXPECT_EQ(Dialog_.exec(), QDialog::Accepted);

    EXPECT_FALSE(Dialog_.Timer1()->isActive());
    EXPECT_EQ(Dialog_.Label3()->text(), "Rotunjesc cu respectarea corelatiei 276/276");
    EXPECT_EQ(Dialog_.Label4()->text(), "Runda 1.1 din max. 3 runde");
    ASSERT_EQ(Mesaje_.Primite.size(), 1u);
    EXPECT_EQ(Mesaje_.Primite[0].Text, "Am efectuat rotunjirile");
    EXPECT_EQ(Mesaje_.Primite[0].Fel, TMessageKind::Information);
    EXPECT_EQ(Mesaje_.Primite[0].Butoane, unsigned(ButtonOk));
    EXPECT_EQ(Unitate_.Valoare("FT", "NI", "5601"), Bani::DinUnitati(1));
    EXPECT_TRUE(Banca_.Modificat());

    // A later tick starts nothing.
    Dialog_.Timer1Timer();
    EXPECT_EQ(Mesaje_.Primite.size(), 1u);
}

TEST_F(DialogRotunjire, LostTotalsAreReportedAsAWarning) {
    // The parts, -0.8 and -0.8, add up to -1.6 before the run. One total is still counted as lost,
    // which changes the message and its kind but not the result: the dialog closes with Accepted.
    Unitate_.Valoare("BALANTA", "5121", "SID") = -Zecimi(16);
    Unitate_.Valoare("FT", "NI", "5121") = Unitate_.Valoare("FB", "NI", "5121") = -Zecimi(8);
    Dialog_.show();
    Dialog_.Timer1Timer();

    EXPECT_EQ(Dialog_.result(), QDialog::Accepted);
    EXPECT_FALSE(Dialog_.isVisible());
    ASSERT_EQ(Mesaje_.Primite.size(), 1u);
    EXPECT_EQ(Mesaje_.Primite[0].Text, "Am efectuat rotunjirile. Un numar de 1 totaluri nu au putut fi conservate.");
    EXPECT_EQ(Mesaje_.Primite[0].Fel, TMessageKind::Warning);
    EXPECT_EQ(Dialog_.Rezultat().TotaluriNepastrate, 1);
}

TEST_F(DialogRotunjire, AnErrorIsShownAndClosesWithAbort) {
    // The largest Currency leaves no room for any addition, so the calculation overflows and the
    // run ends in an error.
    Unitate_.Valoare("BALANTA", "510", "SIC") = std::numeric_limits<Currency>::max();
    Dialog_.show();
    Dialog_.Timer1Timer();

    EXPECT_EQ(Dialog_.result(), TRotunjireCorelatii::RezultatAbort);
    // The mode is read through a free function, not the dialog, so the error path has to switch it
    // off as well.
    EXPECT_FALSE(ModRotunjire());
    ASSERT_EQ(Mesaje_.Primite.size(), 1u);
    EXPECT_EQ(Mesaje_.Primite[0].Text, "Depasire de capacitate in calculul valorilor");
    EXPECT_EQ(Mesaje_.Primite[0].Fel, TMessageKind::Error);
}

// What the user types while the values are rounded reaches its place once the run is over,
// not in its middle.
TEST_F(DialogRotunjire, KeysTypedDuringTheRunArriveAfterIt) {
    QLineEdit Camp;
    Camp.show();
    Unitate_.Valoare("BALANTA", "560", "SID") = Zecimi(12);
    // Stays -1 if the timer below never fires, which tells that case from a run that held no keys
    // (0).
    int InTimpulRularii = -1;
    // A zero timer needs the event loop to turn, and the test does not turn it before the run; it
    // fires because the run itself serves events.
    QTimer::singleShot(0, [&] {
        QTest::keyClicks(&Camp, QStringLiteral("5"));
        InTimpulRularii = IntrareRetinuta();
    });
    Dialog_.show();
    Dialog_.Timer1Timer();
    EXPECT_EQ(InTimpulRularii, 2) << "the key's press and release, held";
    EXPECT_EQ(Camp.text(), "");
    ASSERT_EQ(Mesaje_.Primite.size(), 1u);
    // Held keys arrive through the event loop; the limit of 20 turns keeps a lost key from hanging
    // the test.
    for (int I = 0; I < 20 && IntrareRetinuta() > 0; ++I)
        QCoreApplication::processEvents();
    EXPECT_EQ(Camp.text(), "5");
}

TEST_F(DialogRotunjire, TheUserCannotCloseIt) {
    Dialog_.show();
    Dialog_.reject();
    EXPECT_TRUE(Dialog_.isVisible());
    EXPECT_FALSE(Dialog_.close());
    EXPECT_TRUE(Dialog_.isVisible());
    EXPECT_FALSE(Dialog_.windowFlags() & Qt::WindowCloseButtonHint);

    // The refused attempts leave the dialog usable: the run still works and is what closes it.
    Dialog_.Timer1Timer();
    EXPECT_FALSE(Dialog_.isVisible());
    EXPECT_EQ(Dialog_.result(), QDialog::Accepted);
}

} // namespace

} // namespace kpv
