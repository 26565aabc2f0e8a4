// The FT and FB cash-flow templates and the screen variants chosen by what a unit uses.
#include "config/balance/CatalogConturi.h"
#include "support/Asteptari.h"
#include "support/BalantaDeTest.h"
#include "support/FereastraPrincipalaFalsa.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace kpv {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::HasSubstr;

namespace {

// Keeps the template's column order, so comparing the result checks the order of the codes as well
// as which ones are there.
std::vector<std::string> CoduriColoane(const TSablonTabelDate& S) {
    std::vector<std::string> Coduri;
    for (const TColoanaSablonTabelDate& C : S.Coloane)
        Coduri.push_back(C.Cod);
    return Coduri;
}

// Returns the first column with this code, by reference into the template, so the template must
// outlive the result. A missing code throws, which fails the test with the code in the message.
const TColoanaSablonTabelDate& Coloana(const TSablonTabelDate& S, const std::string& Cod) {
    for (const TColoanaSablonTabelDate& C : S.Coloane)
        if (C.Cod == Cod)
            return C;
    throw std::runtime_error("lipseste coloana " + Cod);
}

// Keeps blank titles too, so an unnamed column still takes its place in the comparison.
std::vector<std::string> Captiuni(const TTabelGUI& Gui) {
    std::vector<std::string> T;
    for (const TColoanaTabelGui& C : Gui.Coloane)
        T.push_back(C.Titlu);
    return T;
}

// Compared whole with the warning ArataFlux shows, so spacing and quotes count.
const std::string MesajFaraConturi =
    "Nici un cont din lista de conturi pentru intocmirea situatiei privind fluxurile de trezorerie nu a fost "
    "activat in \"Configurare->Rulaje pe conturile de fluxuri\". Va rugam bifati cel putin un cont din lista mai "
    "sus mentionata pentru a putea genera situatia fluxurilor de trezorerie!";

} // namespace

TEST(SablonFlux, TheColumnsFollowTheListOfAccounts) {
    const TConfiguratorBalanta& C = ConfiguratorDeTest();
    std::vector<std::string> Ft;
    // The expected codes come from the account loader itself, so a new treasury account changes
    // both sides alike. The four extra columns must follow the accounts in exactly this order.
    IncarcaConturiTrezorerie([&](const std::string& S) { Ft.push_back(S); });
    Ft.insert(Ft.end(), {"7701", "7702", "TOTAL", "T5"});
    EXPECT_THAT(CoduriColoane(C.SablonFT()), ElementsAreArray(Ft));
    EXPECT_EQ(Coloana(C.SablonFT(), "TOTAL").Formula, "{T5}+{531}");
    EXPECT_EQ(Coloana(C.SablonFT(), "T5").Titlu, "Total 5xx");
    const std::string& T5 = Coloana(C.SablonFT(), "T5").Formula;
    // A reference opens one brace, so the count of '{' is the number of terms: 48 treasury
    // accounts less 531 gives 47. TOTAL adds 531 to T5 by itself, so having it in T5 as well would
    // count it twice.
    EXPECT_EQ(std::count(T5.begin(), T5.end(), '{'), 47);
    // rfind with position 0 can match only at the start, which makes this a starts-with test.
    EXPECT_EQ(T5.rfind("{510}+{5121}+", 0), 0u);
    EXPECT_THAT(T5, Not(HasSubstr("531")));
    // An account column has no formula of its own; its amounts are entered or come from row
    // formulas such as OP3.
    EXPECT_EQ(Coloana(C.SablonFT(), "5121").Formula, "");
    EXPECT_EQ(Coloana(C.SablonFT(), "5121").Titlu, "5121");

    std::vector<std::string> Fb;
    IncarcaConturiBanci([&](const std::string& S) { Fb.push_back(S); });
    Fb.insert(Fb.end(), {"TOTAL", "T5"});
    EXPECT_THAT(CoduriColoane(C.SablonFB()), ElementsAreArray(Fb));
    // The bank list has no 531, so nothing is left to add to T5.
    EXPECT_EQ(Coloana(C.SablonFB(), "TOTAL").Formula, "{T5}");
    const std::string& T5b = Coloana(C.SablonFB(), "T5").Formula;
    // The 19 bank accounts are all terms of T5.
    EXPECT_EQ(std::count(T5b.begin(), T5b.end(), '{'), 19);

    // Rows with nothing after "=" take entered amounts. The nets OP3, V3 and F3 are the first row
    // less the second, CD sums the three nets, and NS adds NI to CD.
    std::vector<std::string> Randuri;
    for (const TLinieSablonTabelDate& L : C.SablonFT().Linii)
        Randuri.push_back(L.Cod + "=" + L.Formula);
    EXPECT_THAT(Randuri, ElementsAre("OP1=", "OP2=", "OP3={OP1}-{OP2}", "V1=", "V2=", "V3={V1}-{V2}",
                                     "F1=", "F2=", "F3={F1}-{F2}", "CD={OP3}+{V3}+{F3}", "NI=", "NS={CD}+{NI}",
                                     "D=", "DST=", "DRV="));
    // A cross reference replaces the row formula in a single cell. For 7701 and 7702 it turns the
    // sign round, giving second row less first, where the row formula alone gives first less
    // second.
    std::vector<std::string> Incrucisate;
    for (const TReferintaIncrucisata& R : C.SablonFT().ReferinteIncrucisate)
        Incrucisate.push_back(R.CodLinie + "/" + R.CodColoana + "=" + R.Formula);
    EXPECT_THAT(Incrucisate,
                ElementsAre("OP3/7701={OP2/7701@FT@}-{OP1/7701@FT@}", "V3/7701={V2/7701@FT@}-{V1/7701@FT@}",
                            "F3/7701={F2/7701@FT@}-{F1/7701@FT@}", "OP3/7702={OP2/7702@FT@}-{OP1/7702@FT@}",
                            "V3/7702={V2/7702@FT@}-{V1/7702@FT@}", "F3/7702={F2/7702@FT@}-{F1/7702@FT@}"));
    // FB has neither 7701 nor 7702 among its columns, so no cell needs the reversed sign.
    EXPECT_EQ(C.SablonFB().ReferinteIncrucisate.Count(), 0);
}

// One unit with the tables, a recording main window and the unit current.
class FluxuriUnitate : public BalantaDeTest {
protected:
    void SetUp() override {
        Unitate_ = &AdaugaUnitate("0001", "Scoala");
        // ArataFlux is given just the bank and takes the unit from it, so the unit has to be made
        // current before a screen is requested.
        Banca_.SetUnitateCurenta(Unitate_);
    }
    // Returns the definition the window received, not a copy, so tests can compare its address
    // with a cached variant. Call it after a request that opened a screen.
    const TTabelGUI& UltimulEcran() {
        EXPECT_FALSE(Fereastra_.Apeluri.empty());
        return *Fereastra_.Apeluri.back().Definitie;
    }
    TUnitate* Unitate_ = nullptr;
    FereastraPrincipalaFalsa Fereastra_;
};

TEST_F(FluxuriUnitate, TheTableComputesTheNetTheTotalAndTheClosingBalance) {
    Scrie(*Unitate_, "FT", "NI", "5121", 100);
    Scrie(*Unitate_, "FT", "OP1", "5121", 50);
    Scrie(*Unitate_, "FT", "OP2", "5121", 20);
    Scrie(*Unitate_, "FT", "V2", "5121", 5);
    Scrie(*Unitate_, "FT", "NI", "531", 7);
    Scrie(*Unitate_, "FT", "OP1", "7701", 3);
    Scrie(*Unitate_, "FT", "OP2", "7701", 40);
    // 50 - 20 = 30 by the row formula.
    EXPECT_EQ(Citeste(*Unitate_, "FT", "OP3", "5121"), 30);
    // OP3 30, V3 0 - 5 = -5 and F3 0 give 25; cells that were not written count as zero.
    EXPECT_EQ(Citeste(*Unitate_, "FT", "CD", "5121"), 25);
    // CD 25 plus NI 100.
    EXPECT_EQ(Citeste(*Unitate_, "FT", "NS", "5121"), 125);
    // Financing accounts net payments less receipts.
    EXPECT_EQ(Citeste(*Unitate_, "FT", "OP3", "7701"), 37);
    // The 7 in 531 stays out of T5 and enters TOTAL in the next check, as 100 + 7.
    EXPECT_EQ(Citeste(*Unitate_, "FT", "NI", "T5"), 100);
    EXPECT_EQ(Citeste(*Unitate_, "FT", "NI", "TOTAL"), 107);
    // Both ways of adding agree: by columns, NS is 125 in T5 and 7 in 531; by rows, CD 25 plus NI
    // 107.
    EXPECT_EQ(Citeste(*Unitate_, "FT", "NS", "TOTAL"), 132);
    // 7701 is no cash account: outside T5 and TOTAL.
    EXPECT_EQ(Citeste(*Unitate_, "FT", "OP2", "TOTAL"), 20);
}

TEST_F(FluxuriUnitate, WithoutAnActiveAccountItWarnsAndOpensNothing) {
    // The flag picks the detailed screen (false) or the reporting one (true). The unit has no
    // ticks, balances or flows, so the four combinations must end in the same warning.
    for (const auto& [Cod, DeRaportat] :
         std::vector<std::pair<std::string, bool>>{{"FT", false}, {"FT", true}, {"FB", false}, {"FB", true}}) {
        // Without clearing, the size check below would also count the warnings of earlier rounds.
        Fereastra_.MesajeFalse.Primite.clear();
        Configurator_.ArataFlux(Banca_, Cod, DeRaportat);
        ASSERT_EQ(Fereastra_.MesajeFalse.Primite.size(), 1u) << Cod << DeRaportat;
        EXPECT_EQ(Fereastra_.MesajeFalse.Primite[0].Text, MesajFaraConturi);
        EXPECT_EQ(Fereastra_.MesajeFalse.Primite[0].Fel, kpv::TMessageKind::Warning);
        EXPECT_EQ(Fereastra_.MesajeFalse.Primite[0].Butoane, unsigned(kpv::ButtonOk));
    }
    EXPECT_TRUE(Fereastra_.Apeluri.empty());
}

TEST_F(FluxuriUnitate, TickingAnAccountGivesItAColumnInTheDetailedScreen) {
    // The 1 under R in AMRULAJ is the tick. It is enough to choose 5121, although the unit has no
    // balance or flow in it.
    Scrie(*Unitate_, "AMRULAJ", "5121", "R", 1);
    Configurator_.ArataFlux(Banca_, "FT", false);
    ASSERT_EQ(Fereastra_.Proceduri(), std::vector<std::string>{"OpenTableScreen"});
    const auto& Apel = Fereastra_.Apeluri[0];
    EXPECT_EQ(Apel.Unitate, Unitate_);
    EXPECT_TRUE(Apel.AreLink);
    EXPECT_EQ(Apel.NumeLink, "");
    const TTabelGUI& G = UltimulEcran();
    EXPECT_THAT(Captiuni(G), ElementsAre("Denumirea indicatorului", "Cod rand", "TOTAL", "5xx", "5121"));
    EXPECT_FALSE(G.PrintPortrait);
    EXPECT_EQ(G.TitluMare, "SITUATIA FLUXURILOR DE TREZORERIE");
    EXPECT_EQ(G.TitluMic, "la data de...");
    EXPECT_EQ(G.TitluDreaptaSus, "cod 03");
    // The key joins the flow code, TOTAL, T5 and the chosen accounts with dots. Finding it in
    // lower case here and in upper case below shows that the lookup ignores case.
    ASSERT_NE(Configurator_.VarianteFlux().Cauta("ft.total.t5.5121"), nullptr);
    // The same address shows that the window is given the cached layout itself.
    EXPECT_EQ(&Configurator_.VarianteFlux().Cauta("FT.TOTAL.T5.5121")->Gui, &G);

    ASSERT_EQ(G.Linii.Count(), 18);
    EXPECT_THAT(G.Linii.Linie(0).Texte, ElementsAre("I. Numerar din activitatea operationala", "01", "0", "0", "0"));
    // Cells hold expressions naming row, column and table, evaluated later against the current
    // amounts. The total is the table's TOTAL less three accounts.
    EXPECT_THAT(G.Linii.Linie(1).Texte,
                ElementsAre("1. Incasari", "02", "{OP1/TOTAL@FT@.}-{OP1/532@FT@.}-{OP1/542@FT@.}-{OP1/5125@FT@.}",
                            "{OP1/T5@FT@.}", "{OP1/5121@FT@.}"));
    EXPECT_EQ(G.Linii.Linie(17).Cod, "DRV");
    EXPECT_EQ(G.Linii.Linie(17).Texte[1], "18");

    // The screen's total leaves out 532, 542 and 5125; the table keeps them.
    Scrie(*Unitate_, "FT", "OP1", "5121", 10);
    Scrie(*Unitate_, "FT", "OP1", "532", 4);
    // The table's TOTAL is 10 + 4 = 14; taking off 4 for 532 and zero for 542 and 5125 leaves 10.
    EXPECT_EQ(Evalueaza(G.Linii.Linie(1).Texte[2]), 10);
    EXPECT_EQ(Citeste(*Unitate_, "FT", "OP1", "TOTAL"), 14);
}

TEST_F(FluxuriUnitate, TheBalanceOrTheFlowAmountChoosesTheAccount) {
    Scrie(*Unitate_, "BALANTA", "5311", "SFD", 3); // 531 carries a balance through its sub-account
    Scrie(*Unitate_, "FB", "OP2", "5412", 8);      // a bank account used only in FB
    Configurator_.ArataFlux(Banca_, "FT", false);
    // 531 stands before 5xx, while the other chosen accounts come after it. No bank account is
    // used in FT, so nothing follows 5xx.
    EXPECT_THAT(Captiuni(UltimulEcran()), ElementsAre("Denumirea indicatorului", "Cod rand", "TOTAL", "531", "5xx"));
    Configurator_.ArataFlux(Banca_, "FB", false);
    EXPECT_THAT(Captiuni(UltimulEcran()), ElementsAre("Denumirea indicatorului", "Cod rand", "TOTAL", "5xx", "5412"));
    EXPECT_EQ(UltimulEcran().TitluDreaptaSus, "cod 04 - banci");
    // FB leaves out 5125 and 5112, a different set from FT.
    EXPECT_EQ(UltimulEcran().Linii.Linie(1).Texte[2], "{OP1/TOTAL@FB@.}-{OP1/5125@FB@.}-{OP1/5112@FB@.}");
}

TEST_F(FluxuriUnitate, TheVariantIsSharedByUnitsWithTheSameAccounts) {
    TUnitate& Alta = AdaugaUnitate("0002", "Gradinita");
    // One unit has 5121 through a tick and the other through an amount in FT. The reason for the
    // choice is not part of the variant key, so both arrive at the same one.
    Scrie(*Unitate_, "AMRULAJ", "5121", "R", 1);
    Scrie(Alta, "FT", "NI", "5121", 9);
    Configurator_.ArataFlux(Banca_, "FT", false);
    const int Inainte = Configurator_.VarianteFlux().Count();
    Banca_.SetUnitateCurenta(&Alta);
    Configurator_.ArataFlux(Banca_, "FT", false);
    EXPECT_EQ(Configurator_.VarianteFlux().Count(), Inainte);
    ASSERT_EQ(Fereastra_.Apeluri.size(), 2u);
    // The pointers are equal, so the second unit reuses the first layout; the unit itself travels
    // separately in the call.
    EXPECT_EQ(Fereastra_.Apeluri[0].Definitie, Fereastra_.Apeluri[1].Definitie);
    EXPECT_EQ(Fereastra_.Apeluri[1].Unitate, &Alta);
}

TEST_F(FluxuriUnitate, TheReportingVariantsHaveFixedColumns) {
    Scrie(*Unitate_, "AMRULAJ", "5121", "R", 1);
    Configurator_.ArataFlux(Banca_, "FT", true);
    const TTabelGUI& Ft = UltimulEcran();
    // The ticked 5121 gets no column, since the reporting layout does not depend on the accounts
    // used. The three blank captions hold places in the fixed form.
    EXPECT_THAT(Captiuni(Ft),
                ElementsAre("Denumirea indicatorului", "Cod rand", "TOTAL", "531", "7701", "7702", "", "", "", "5xx"));
    EXPECT_EQ(&Configurator_.VarianteFlux().Cauta("RaportatFT")->Gui, &Ft);
    // Text 0 is the name and text 1 the row number, so text 6 is the first blank column. Its cell
    // points to ZERO*, which evaluates to 0.
    EXPECT_EQ(Ft.Linii.Linie(2).Texte[6], "{OP2/ZERO*@FT@.}");
    EXPECT_EQ(Ft.Linii.Linie(2).Texte[3], "{OP2/531@FT@.}");

    Configurator_.ArataFlux(Banca_, "FB", true);
    const TTabelGUI& Fb = UltimulEcran();
    EXPECT_THAT(Captiuni(Fb), ElementsAre("Denumirea indicatorului", "Cod rand", "TOTAL", "531", "5xx"));
    // FB has no 531 column to read, yet the form keeps one, so its cells use ZERO* as well.
    EXPECT_EQ(Fb.Linii.Linie(13).Texte[3], "{NI/ZERO*@FB@.}");
    Scrie(*Unitate_, "FB", "NI", "5121", 6);
    // The 6 entered in 5121 must not show under 531; it appears under 5xx in the next check.
    EXPECT_EQ(Evalueaza(Fb.Linii.Linie(13).Texte[3]), 0);
    EXPECT_EQ(Evalueaza(Fb.Linii.Linie(13).Texte[4]), 6);

    // A second request reuses the cached layout.
    Configurator_.ArataFlux(Banca_, "FB", true);
    EXPECT_EQ(&UltimulEcran(), &Fb);
}

TEST_F(FluxuriUnitate, WithoutACurrentUnitEveryAccountHasAColumn) {
    // With no unit there is nothing to narrow the accounts by, so the screen opens with the full
    // list instead of the warning.
    Banca_.SetUnitateCurenta(nullptr);
    Configurator_.ArataFlux(Banca_, "FT", false);
    const TTabelGUI& G = UltimulEcran();
    EXPECT_EQ(Fereastra_.Apeluri.back().Unitate, nullptr);
    // Name and row number, the 48 treasury accounts, 7701 and 7702, then TOTAL and 5xx: 54
    // columns.
    ASSERT_EQ(G.Coloane.Count(), 2 + 48 + 2 + 2);
    const std::vector<std::string> Toate = Captiuni(G);
    // The first two titles are skipped. 531, 7701 and 7702 are moved ahead of 5xx, and the
    // remaining accounts follow in list order.
    EXPECT_THAT(std::vector<std::string>(Toate.begin() + 2, Toate.begin() + 10),
                ElementsAre("TOTAL", "531", "7701", "7702", "5xx", "510", "5121", "5125"));
    EXPECT_FALSE(G.PrintPortrait);
}

TEST_F(FluxuriUnitate, AnUnknownCodeIsRefusedAndNeverCached) {
    Banca_.SetUnitateCurenta(nullptr);
    const int Inainte = Configurator_.VarianteFlux().Count();
    EXPECT_THROW_MESAJ(Configurator_.ArataFlux(Banca_, "FX", false), std::runtime_error, "Nu cunosc codul FX=FX");
    // The count must not change when building fails, or a later request could find an entry for a
    // code that has no template.
    EXPECT_EQ(Configurator_.VarianteFlux().Count(), Inainte);
    EXPECT_TRUE(Fereastra_.Apeluri.empty());
}

} // namespace kpv
