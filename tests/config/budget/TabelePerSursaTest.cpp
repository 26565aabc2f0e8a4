// The per-source tables beside the execution accounts: patrimonial results before and
// after the second closing, their totalizer, the revenue-and-expense situation, the
// closing note and the arrears.
#include "BugetTestSupport.h"
#include "../support/FereastraPrincipalaFalsa.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kpv {

using namespace testbuget;
using ::testing::ElementsAre;

namespace {

// Throws instead of returning null, so a missing row fails the test with its code in the message.
// The reference points into the screen and is valid only while that screen exists.
const TLinieTabelGui& Linie(const TTabelGUI& Ecran, const std::string& Cod) {
    for (const TLinieTabelGui& L : Ecran.Linii)
        if (L.Cod == Cod)
            return L;
    throw std::runtime_error("fara linia " + Cod);
}

// Collects the first text of each row in screen order. A row without texts makes at(0) throw.
std::vector<std::string> TitluriLinii(const TTabelGUI& Ecran) {
    std::vector<std::string> Texte;
    for (const TLinieTabelGui& L : Ecran.Linii)
        Texte.push_back(L.Texte.at(0));
    return Texte;
}

} // namespace

class TabelePerSursa : public ::testing::Test {
protected:
    TUnitate& Unitate(const std::string& Cod, const std::vector<std::string>& Activitati) {
        TUnitate& U = AdaugaUnitate(Banca_, Cod, "Unitatea " + Cod, Activitati);
        Conf_.ConfigureazaUnitate(Banca_, U);
        return U;
    }
    // The totalizer is read through its screen: the fifth text of a row is its formula, evaluated
    // here for the given unit. No stored cell is involved.
    std::int64_t Totalizator(TUnitate& U, const std::string& Rand) {
        for (const TLinieTabelGui& L : Conf_.TotalizatorCRP.Linii)
            if (L.Cod == Rand)
                return Evalueaza(Banca_, &U, L.Texte.at(4));
        throw std::runtime_error("fara randul " + Rand);
    }

    TConfiguratorBuget& Conf_ = Configurator();
    TBancaDeDate Banca_;
};

TEST_F(TabelePerSursa, ThePatrimonialResultAndTheTotaliserWithOneSource) {
    TUnitate& U = Unitate("0001", {"02/65.02.03.01"});
    Scrie(U, "CRP/02", "02", "AC", 100); // 06 = 02 + 03 + 04 + 05
    Scrie(U, "CRP/02", "08", "AC", 130); // 13 = 08 + ... + 12
    EXPECT_EQ(Citeste(U, "CRP/02", "06", "AC"), 100);
    EXPECT_EQ(Citeste(U, "CRP/02", "13", "AC"), 130);
    // Revenue less expenses is 100 - 130 = -30. The surplus row 15 therefore stays at 0 and the
    // deficit row 16 shows 30 without a sign; with nothing else typed, 24 and 32 carry the same
    // 30.
    EXPECT_EQ(Citeste(U, "CRP/02", "15", "AC"), 0);
    EXPECT_EQ(Citeste(U, "CRP/02", "16", "AC"), 30);
    EXPECT_EQ(Citeste(U, "CRP/02", "24", "AC"), 30);
    EXPECT_EQ(Citeste(U, "CRP/02", "32", "AC"), 30);
    EXPECT_EQ(Totalizator(U, "15"), 0);
    EXPECT_EQ(Totalizator(U, "16"), 30);
    EXPECT_EQ(Totalizator(U, "13"), 130);
}

TEST_F(TabelePerSursa, TheTotaliserNetsSurplusAgainstDeficitAcrossSources) {
    TUnitate& U = Unitate("0001", {"02/65.02.03.01", "10/65.10.03.01"});
    Scrie(U, "CRP/02", "02", "AC", 50); // 15 = 50
    Scrie(U, "CRP/10", "08", "AC", 20); // 16 = 20
    EXPECT_EQ(Citeste(U, "CRP/02", "15", "AC"), 50);
    EXPECT_EQ(Citeste(U, "CRP/10", "16", "AC"), 20);
    // The sources are netted before the sign is decided: 50 - 20 = 30 goes to the surplus row and
    // the deficit row is 0. Adding up the rows of each source would give 50 and 20 instead.
    EXPECT_EQ(Totalizator(U, "15"), 30);
    EXPECT_EQ(Totalizator(U, "16"), 0);
    EXPECT_EQ(Totalizator(U, "31"), 30);
    EXPECT_EQ(Totalizator(U, "32"), 0);
    // Another unit's results stay out of this unit's totalizer.
    TUnitate& Alta = Unitate("0002", {"02/65.02.03.01"});
    Scrie(Alta, "CRP/02", "08", "AC", 500);
    EXPECT_EQ(Totalizator(U, "15"), 30);
}

TEST_F(TabelePerSursa, AfterClosingRow04OfTheLocalBudgetIsZero) {
    TUnitate& U = Unitate("0001", {"02/65.02.03.01", "10/65.10.03.01"});
    // Both sources get the same amounts, so a difference between their ICRP tables can come only
    // from the rule for source 02.
    for (const std::string S : {"02", "10"}) {
        Scrie(U, "CRP/" + S, "02", "AC", 10);
        Scrie(U, "CRP/" + S, "04", "AC", 70);
        Scrie(U, "CRP/" + S, "14", "AC", 3);
        Scrie(U, "CRP/" + S, "26", "AC", 4);
    }
    for (const char* Rand : {"02", "14", "26"})
        EXPECT_EQ(Citeste(U, "ICRP/02", Rand, "AC"), Citeste(U, "CRP/02", Rand, "AC")) << Rand;
    EXPECT_EQ(Citeste(U, "ICRP/02", "04", "AC"), 0);
    // The total follows the zeroed row: 10 + 70 = 80 before closing becomes 10 after it. Source 10
    // keeps its 80.
    EXPECT_EQ(Citeste(U, "ICRP/02", "06", "AC"), Citeste(U, "CRP/02", "06", "AC") - 70);
    EXPECT_EQ(Citeste(U, "ICRP/10", "04", "AC"), 70);
    EXPECT_EQ(Citeste(U, "ICRP/10", "06", "AC"), 80);
    EXPECT_TRUE(Celula(U, "ICRP/02", "02", "AC").EsteReadOnly());
}

TEST_F(TabelePerSursa, ThePatrimonialResultScreens) {
    TUnitate& U = Unitate("0001", {"02/65.02.03.01"});
    const TPerSursaDeFinantare& Set = *Conf_.PerSurse.Cauta("02");
    // The three screens share rows, titles and picture and differ in their formulas, which is why
    // the fifth text is left open in the row check below.
    for (const TTabelGUI* Ecran : std::vector<const TTabelGUI*>{&Set.EcranCRP, &Set.EcranICRP, &Conf_.TotalizatorCRP}) {
        ASSERT_EQ(Ecran->Linii.Count(), 32);
        EXPECT_EQ(Ecran->TitluMare, "CONTUL DE EXECUTIE PATRIMONIAL");
        EXPECT_TRUE(Ecran->PrintPortrait);
        EXPECT_THAT(Ecran->FisierPoza, ::testing::EndsWith("/poza_rp.bin"));
        EXPECT_THAT(Linie(*Ecran, "05").Texte, ElementsAre("4.", "Alte venituri operationale", "05", "", ::testing::_));
        EXPECT_EQ(Linie(*Ecran, "06").Texte[1], "TOTAL VENITURI OPERATIONALE");
    }
    EXPECT_EQ(Conf_.TotalizatorCRP.TitluMic, "TOTALIZATOR la data de .....");
    EXPECT_EQ(Linie(Set.EcranICRP, "04").Texte[4], "{04/AC@iCRP/02@.}");
    // The star takes in the CRP tables of all the unit's sources, so rows 20 and 21 are each
    // summed across sources before sold_debitor compares them.
    EXPECT_EQ(Linie(Conf_.TotalizatorCRP, "20").Texte[4], "sold_debitor({20/AC@CRP/*@.},{21/AC@CRP/*@.})");

    Scrie(U, "CRP/02", "04", "AC", 9);
    EXPECT_EQ(Evalueaza(Banca_, &U, Linie(Set.EcranCRP, "04").Texte[4]), 9);
    EXPECT_EQ(Evalueaza(Banca_, &U, Linie(Set.EcranICRP, "04").Texte[4]), 0);
}

TEST_F(TabelePerSursa, TheStatementOfRevenueAndExpenditure) {
    TUnitate& U = Unitate("0001", {"02/65.02.03.01"});
    const TPerSursaDeFinantare& Set = *Conf_.PerSurse.Cauta("02");
    EXPECT_EQ(Set.SablonSVC.Linii.Count(), 77);
    EXPECT_EQ(Set.SablonInchidere.Linii.Count(), 89);
    // Of 89 rows, index 44 is the exact middle: 44 rows before it and 44 after, the latter
    // starting with "121.02=601".
    EXPECT_EQ(Set.SablonInchidere.Linii.Linie(44).Cod, "2");
    EXPECT_EQ(Set.SablonInchidere.Linii.Linie(45).Titlu, "121.02=601");
    EXPECT_EQ(Linie(Set.EcranSVC, "1210102").Texte[1], "121.01.02");
    EXPECT_EQ(Linie(Set.EcranSVC, "601").Texte[1], "601");

    Scrie(U, "SVC/02", "601", "S", 1000);
    Scrie(U, "SVC/02", "641", "S", 300);
    Scrie(U, "SVC/02", "7702", "S", 400);
    // Class 6 adds up its accounts, 1000 + 300 = 1300. Row 1210102 then takes off the financing in
    // 7702: 1300 - 400 = 900.
    EXPECT_EQ(Citeste(U, "SVC/02", "6", "S"), 1300);
    EXPECT_EQ(Citeste(U, "SVC/02", "1210102", "S"), 900);
    EXPECT_EQ(Citeste(U, "SVC/02", "12", "S"), 900);
    EXPECT_EQ(Evalueaza(Banca_, &U, Linie(Set.EcranSVC, "64").Texte[2]), 300);
}

TEST_F(TabelePerSursa, TheClosingNoteCopiesTheAccountsAndShowsTheNonZeroRows) {
    FereastraPrincipalaFalsa Fereastra;
    TUnitate& U = Unitate("0001", {"02/65.02.03.01"});
    Unitate("0002", {"02/65.02.03.01"});
    TPerSursaDeFinantare& Set = *Conf_.PerSurse.Cauta("02");
    Scrie(U, "SVC/02", "601", "S", 1000);
    Scrie(U, "SVC/02", "7702", "S", 400);
    // ArataNotaInchidere receives only the bank and works on its current unit, so with two units
    // present the choice has to be made first.
    Banca_.SetUnitateCurenta(&U);
    // Cleared after the setup, so that the flag found set later can come only from the closing
    // note writing its values.
    Banca_.SetModificat(false);
    // The screens are kept in the configurator's set, not in the bank, so the checks count what
    // this test adds and do not assume an empty list.
    const int VarianteInainte = Set.VarianteInchidere.Count();

    const TTabelGUI& Ecran = Set.ArataNotaInchidere(Banca_);

    EXPECT_EQ(Citeste(U, "INCHIDERE/02", "1_601", "S"), 1000);
    EXPECT_EQ(Citeste(U, "INCHIDERE/02", "3_601", "S"), 1000);
    // Here the sign is reversed, financing less expenses: 400 - 1000 = -600. The row is still
    // shown, since only zero rows are left out, as 1_602 is.
    EXPECT_EQ(Citeste(U, "INCHIDERE/02", "2", "S"), -600);
    EXPECT_EQ(Citeste(U, "INCHIDERE/02", "1_602", "S"), 0);
    EXPECT_TRUE(Banca_.Modificat());
    EXPECT_THAT(TitluriLinii(Ecran), ElementsAre("601 = 5211", "121.01.02=5211", "121.02=601"));
    EXPECT_EQ(Ecran.Linii.Linie(1).Texte[1], "{2/S@INCHIDERE/02@.}");
    EXPECT_EQ(Ecran.TitluMare, "NOTA CONTABILA INCHIDERE");
    ASSERT_EQ(Fereastra.Apeluri.size(), 1u);
    EXPECT_EQ(Fereastra.Apeluri[0].Definitie, &Ecran);
    EXPECT_EQ(Fereastra.Apeluri[0].Unitate, &U);
    EXPECT_TRUE(Fereastra.Apeluri[0].AreLink);
    EXPECT_EQ(Fereastra.Apeluri[0].NumeLink, "");

    // Unchanged values: the same screen again; a new set of non-zero rows: a new one.
    EXPECT_EQ(&Set.ArataNotaInchidere(Banca_), &Ecran);
    EXPECT_EQ(Set.VarianteInchidere.Count(), VarianteInainte + 1);
    // A variant is found by the codes of its non-zero rows, joined with commas in row order. The
    // new one is added at the end, at the index equal to the old count.
    EXPECT_EQ(Set.VarianteInchidere.Cauta("1_601,2,3_601"), &Set.VarianteInchidere.Varianta(VarianteInainte));
    // Financing now equals expenses, so row 2 becomes 1000 - 1000 = 0 and drops out. The remaining
    // rows form a new key, hence a second variant.
    Scrie(U, "SVC/02", "7702", "S", 1000);
    EXPECT_THAT(TitluriLinii(Set.ArataNotaInchidere(Banca_)), ElementsAre("601 = 5211", "121.02=601"));
    EXPECT_EQ(Set.VarianteInchidere.Count(), VarianteInainte + 2);
}

TEST_F(TabelePerSursa, TheArrearsScreens) {
    TUnitate& U = Unitate("0001", {"10/65.10.03.01", "11/65.11.03.01", "02/65.02.03.01"});
    EXPECT_EQ(Conf_.PerSurse.Cauta("10")->EcranPR.TitluDreaptaSus, "Anexa 30 cod 491");
    EXPECT_EQ(Conf_.PerSurse.Cauta("11")->EcranPR.TitluDreaptaSus, "Anexa 30 cod ?11");
    EXPECT_EQ(Conf_.PerSurse.Cauta("02")->CodAnexaPR, "42");
    const TTabelGUI& Ecran40 = Conf_.PerSurse.Cauta("10")->EcranPR40;
    EXPECT_EQ(Ecran40.TitluDreaptaSus, "Anexa 30 cod 40");
    EXPECT_EQ(Ecran40.AjustareFont, -1);
    EXPECT_EQ(Ecran40.Coloane.Coloana(3).Umbrela1, "din care:");

    Scrie(U, "PR/10", "03", "CRN", 5);
    Scrie(U, "PR/10", "03", "INV", 2);
    Scrie(U, "PR/10", "16", "CRN", 1);
    // Typed in another source on purpose: it must reach the screen that spans sources and stay out
    // of source 10's own.
    Scrie(U, "PR/02", "18", "INV", 40);
    EXPECT_EQ(Citeste(U, "PR/10", "03", "TOTAL"), 7);
    EXPECT_EQ(Citeste(U, "PR/10", "01", "CRN"), 6);
    // Row 01 sums rows and TOTAL sums columns: CRN is 5 + 1 = 6, INV is 2, together 8.
    EXPECT_EQ(Citeste(U, "PR/10", "01", "TOTAL"), 8);
    // This screen hangs on source 10 but adds up the unit's sources: 8 from source 10 and 40 from
    // source 02 make 48. EcranPR below shows only the 8.
    EXPECT_EQ(Evalueaza(Banca_, &U, Linie(Ecran40, "01").Texte[2]), 48);
    EXPECT_EQ(Evalueaza(Banca_, &U, Linie(Conf_.PerSurse.Cauta("10")->EcranPR, "01").Texte[2]), 8);
}

} // namespace kpv
