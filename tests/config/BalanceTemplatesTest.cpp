// The trial balance and balance-sheet templates and screens, and what a unit's tables
// compute from them.
#include "config/balance/TListaConturiBalanta.h"
#include "config/balance/TListaLiniiBilant.h"
#include "core/filesystem/AppPaths.h"
#include "support/BalantaDeTest.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace kpv {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::Not;

namespace {

// Returns the first row with the code, as a pointer into the template, or nullptr when there is
// none. The pointer is valid only as long as the template.
const TLinieSablonTabelDate* LinieSablon(const TSablonTabelDate& Sablon, const std::string& Cod) {
    for (const TLinieSablonTabelDate& Linie : Sablon.Linii)
        if (Linie.Cod == Cod)
            return &Linie;
    return nullptr;
}

// Finds the formula attached to one cell, by row and column code. The "<lipsa>" marker keeps a
// cell without a cross-reference distinct from one whose formula is empty, which lets a test
// assert the absence.
std::string ReferintaIncrucisata(const TSablonTabelDate& Sablon, const std::string& Linie, const std::string& Coloana) {
    for (const TReferintaIncrucisata& R : Sablon.ReferinteIncrucisate)
        if (R.CodLinie == Linie && R.CodColoana == Coloana)
            return R.Formula;
    return "<lipsa>";
}

// Flattens each column to title|width|type|Umbrela1|Umbrela2, so one ElementsAre covers all five
// fields and the order of the columns. An empty last field leaves a trailing bar, as in
// "Debitor|100|1|Sold initial|".
std::vector<std::string> Titluri(const TTabelGUI& Gui) {
    std::vector<std::string> T;
    for (const TColoanaTabelGui& C : Gui.Coloane)
        T.push_back(C.Titlu + "|" + std::to_string(C.Latime) + "|" + std::to_string(C.Tip) + "|" + C.Umbrela1 + "|" +
                    C.Umbrela2);
    return T;
}

} // namespace

// A row with sub-accounts has a formula that adds its direct sub-accounts, and two
// cross-references besides; for 411 these replace the opening debit and credit cells. The numbers
// hang together: 99 of the 579 rows have formulas, which gives 198 cross-references and leaves 480
// accounts without sub-accounts.
TEST(SablonBalanta, ColumnsRowsAndFormulas) {
    const TSablonDateBalanta& S = ConfiguratorDeTest().SablonBalanta();
    std::vector<std::string> Coloane;
    for (const TColoanaSablonTabelDate& C : S.Coloane)
        Coloane.push_back(C.Cod + "|" + C.Titlu + "|" + C.Formula);
    EXPECT_THAT(Coloane,
                ElementsAre("SID|Sold initial debitor|", "SIC|Sold initial creditor|", "SFD|Sold final debitor|",
                            "SFC|Sold final creditor|", "TD|Total debit|{SID}+{SFD}", "TC|Total credit|{SIC}+{SFC}"));

    ASSERT_EQ(S.Linii.Count(), 579);
    const auto CuFormula = std::count_if(S.Linii.begin(), S.Linii.end(),
                                         [](const TLinieSablonTabelDate& L) { return !L.Formula.empty(); });
    EXPECT_EQ(CuFormula, 99);
    EXPECT_EQ(S.ReferinteIncrucisate.Count(), 2 * 99);
    // Rows follow the chart, with its names.
    const TListaConturiBalanta& Conturi = ConturiBalanta();
    // Row and chart positions must coincide, because a later test finds a screen row through the
    // chart's IndexOf. The ASSERTs stop at the first difference, as one shifted row would make the
    // following ones fail too.
    for (int I = 0; I < Conturi.Count(); ++I) {
        ASSERT_EQ(S.Linii.Linie(I).Cod, Conturi.Cont(I).Simbol);
        ASSERT_EQ(S.Linii.Linie(I).Titlu, Conturi.Cont(I).Denumire);
    }

    // Only the next level is listed: 117 adds 11701, which in turn adds 1170101 to 1170104.
    // Listing both levels together would count the lower one twice.
    EXPECT_EQ(LinieSablon(S, "117")->Formula, "{11701}+{11702}+{11703}+{11704}+{11705}+{11708}+{11709}+{11710}");
    EXPECT_EQ(LinieSablon(S, "11701")->Formula, "{1170101}+{1170102}+{1170103}+{1170104}");
    EXPECT_EQ(LinieSablon(S, "1170101")->Formula, "");
    // Debits and credits are each summed over the sub-accounts before netting, so the opening
    // balance of 411 ends up on one side only.
    EXPECT_EQ(ReferintaIncrucisata(S, "411", "SID"),
              "sold_debitor(({4111/SID@BALANTA@}+{4112/SID@BALANTA@}+{4118/SID@BALANTA@}),"
              "({4111/SIC@BALANTA@}+{4112/SIC@BALANTA@}+{4118/SIC@BALANTA@}))");
    EXPECT_EQ(ReferintaIncrucisata(S, "411", "SIC"),
              "sold_creditor(({4111/SID@BALANTA@}+{4112/SID@BALANTA@}+{4118/SID@BALANTA@}),"
              "({4111/SIC@BALANTA@}+{4112/SIC@BALANTA@}+{4118/SIC@BALANTA@}))");
    // 4111 has no sub-accounts, so its opening balance is entered and not derived.
    EXPECT_EQ(ReferintaIncrucisata(S, "4111", "SID"), "<lipsa>");
}

TEST(EcranBalanta, HeaderColumnsAndRows) {
    const TTabelBalantaGUI& G = ConfiguratorDeTest().GuiBalanta();
    EXPECT_EQ(G.FisierPoza, "");
    // Joined, the four texts are empty only if each of them is.
    EXPECT_EQ(G.AntetLinia1 + G.AntetLinia2 + G.AntetLinia3 + G.TitluMic, "");
    EXPECT_EQ(G.TitluMare, "BALANTA SINTETICA");
    EXPECT_EQ(G.TitluDreaptaSus, "Balanta");
    EXPECT_TRUE(G.PrintPortrait);
    EXPECT_THAT(Titluri(G),
                ElementsAre("Simbol|150|0||", "Denumire|300|0||", "Debitor|100|1|Sold initial|",
                            "Creditor|100|1|Sold initial|", "Debitor|100|1|Sold final|", "Creditor|100|1|Sold final|"));
    // One row for each of the 579 accounts, plus the total row at index 579.
    ASSERT_EQ(G.Linii.Count(), 580);
    const TLinieTabelGui& Primul = G.Linii.Linie(0);
    EXPECT_EQ(Primul.Cod, "");
    EXPECT_THAT(Primul.Texte, ElementsAre("100", "Fondul activelor fixe necorporale", "{100/SID@BALANTA@.}",
                                          "{100/SIC@BALANTA@.}", "{100/SFD@BALANTA@.}", "{100/SFC@BALANTA@.}"));

    const TLinieTabelGui& Total = G.Linii.Linie(579);
    EXPECT_EQ(Total.Texte[0], "TOTAL");
    EXPECT_EQ(Total.Texte[1], "Total balanta");
    const std::string& Sfd = Total.Texte[4];
    // One reference for each account without sub-accounts: 579 rows less the 99 with formulas.
    EXPECT_EQ(std::count(Sfd.begin(), Sfd.end(), '{'), 480);
    EXPECT_THAT(Sfd, HasSubstr("{4111/SFD@BALANTA@.}"));
    // 411 is already represented by its sub-accounts, so its own reference would count them twice.
    // The slash in the pattern keeps it from matching 4111.
    EXPECT_THAT(Sfd, Not(HasSubstr("{411/")));
    EXPECT_THAT(Sfd, Not(HasSubstr("SID")));
    // With a start position of 0, rfind can match only at the beginning, so this tests how the
    // text starts.
    EXPECT_EQ(Sfd.rfind("{100/SFD@BALANTA@.}+", 0), 0u);
    EXPECT_EQ(Total.Texte[2].substr(0, 20), "{100/SID@BALANTA@.}+");
}

// Unlike the trial balance, the rows here carry no formulas. Each of the 50 rows has a
// cross-reference for either column instead, 100 in all, holding the text generated from the
// line's definition.
TEST(SablonBilant, RowsAndGeneratedFormulas) {
    const TSablonDateBilant& S = ConfiguratorDeTest().SablonBilant();
    ASSERT_EQ(S.Coloane.Count(), 2);
    EXPECT_EQ(S.Coloane.Coloana(0).Cod + S.Coloane.Coloana(0).Titlu + S.Coloane.Coloana(0).Formula,
              "1Sold la inceputul anului");
    EXPECT_EQ(S.Coloane.Coloana(1).Cod + S.Coloane.Coloana(1).Titlu + S.Coloane.Coloana(1).Formula,
              "2Sold la sfarsitul perioadei");
    ASSERT_EQ(S.Linii.Count(), 50);
    EXPECT_EQ(S.Linii.Linie(0).Cod, "ACTIVE");
    EXPECT_EQ(S.Linii.Linie(49).Cod, "TCP");
    EXPECT_EQ(S.Linii.Linie(49).Titlu, "TOTAL CAPITALURI PROPRII");
    for (const TLinieSablonTabelDate& L : S.Linii)
        EXPECT_EQ(L.Formula, "") << L.Cod;
    ASSERT_EQ(S.ReferinteIncrucisate.Count(), 100);
    EXPECT_EQ(ReferintaIncrucisata(S, "AC5", "1"), "{505/SID@BALANTA@}-{595/SIC@BALANTA@}");
    EXPECT_EQ(ReferintaIncrucisata(S, "AC8", "1"), "0");
    EXPECT_EQ(ReferintaIncrucisata(S, "AC8", "2"), "{D/TOTAL@FT@}");
    EXPECT_EQ(ReferintaIncrucisata(S, "ACTN", "2"), "{T_ACTIVE/2@BILANT@}-{TD/2@BILANT@}");
}

// Builds the expected rows from a fresh TListaLiniiBilant, so the screen is held to the definition
// and not to a second copy of it.
TEST(EcranBilant, HeaderColumnsAndRows) {
    const TTabelBilantGUI& G = ConfiguratorDeTest().GuiBilant();
    EXPECT_EQ(G.FisierPoza, kpv::JoinPath(kpv::ProgramDir(), "poza_01.bin"));
    EXPECT_EQ(G.TitluMare, "BILANT");
    EXPECT_EQ(G.TitluMic, "la data de .......");
    EXPECT_EQ(G.TitluDreaptaSus, "Bilant");
    EXPECT_TRUE(G.PrintPortrait);
    EXPECT_THAT(Titluri(G), ElementsAre("Nr. crt.|40|0|A|", "Denumirea indicatorilor|300|0|B|", "Cod rand|40|0|C|",
                                        "Sold la inceputul anului|100|1|1|", "Sold la sfarsitul perioadei|100|1|2|"));
    ASSERT_EQ(G.Linii.Count(), 50);
    const TListaLiniiBilant Definitie;
    for (int I = 0; I < 50; ++I) {
        const TLinieTabelGui& L = G.Linii.Linie(I);
        const TLinieBilant& D = Definitie.Linie(I);
        // The screen row's code is its position counted from 1, R1 to R50. The line's key appears
        // only inside the two cell references.
        EXPECT_EQ(L.Cod, "R" + std::to_string(I + 1));
        EXPECT_THAT(L.Texte, ElementsAre(D.NrCrt, D.Denumire, D.CodRand, "{" + D.Cheie + "/1@BILANT@.}",
                                         "{" + D.Cheie + "/2@BILANT@.}"));
    }
}

// A unit with the configurator's tables.
class TabeleBalanta : public BalantaDeTest {
protected:
    // Makes the new unit the current one, because Evalueaza reads the screen formulas for the
    // current unit, or for all units when none is set.
    void SetUp() override {
        Unitate_ = &AdaugaUnitate("0001", "Scoala");
        Banca_.SetUnitateCurenta(Unitate_);
    }
    // Points to the unit returned by AdaugaUnitate and isn't deleted here. One test adds a second
    // unit and goes on using this pointer, so units must keep their address when others are added.
    TUnitate* Unitate_ = nullptr;
};

// Writes only to accounts without sub-accounts and reads the sums further up. The final balances
// of 411 are not netted: 42 debit and 5 credit stand side by side, unlike its opening balances.
TEST_F(TabeleBalanta, SumsClimbThroughTheSubAccountsAndTheTotalCountsNothingTwice) {
    ASSERT_EQ(Unitate_->Tabele().Cauta("BALANTA")->Linii().Count(), 579);
    Scrie(*Unitate_, "BALANTA", "4111", "SFD", 40);
    Scrie(*Unitate_, "BALANTA", "4118", "SFD", 2);
    Scrie(*Unitate_, "BALANTA", "4111", "SFC", 5);
    EXPECT_EQ(Citeste(*Unitate_, "BALANTA", "411", "SFD"), 42);
    EXPECT_EQ(Citeste(*Unitate_, "BALANTA", "411", "SFC"), 5);
    EXPECT_EQ(Citeste(*Unitate_, "BALANTA", "4111", "TD"), 40);

    Scrie(*Unitate_, "BALANTA", "1170101", "SFC", 7);
    Scrie(*Unitate_, "BALANTA", "11702", "SFC", 3);
    // The 7 climbs two levels, from 1170101 through 11701 to 117, where it meets the 3 from 11702
    // and makes 10.
    EXPECT_EQ(Citeste(*Unitate_, "BALANTA", "11701", "SFC"), 7);
    EXPECT_EQ(Citeste(*Unitate_, "BALANTA", "117", "SFC"), 10);
    EXPECT_EQ(Citeste(*Unitate_, "BALANTA", "117", "TC"), 10);

    const TLinieTabelGui& Total = Configurator_.GuiBalanta().Linii.Linie(579);
    // The debit total is 40 + 2; counting 411 as well would give 84. The credit total is 5 + 7 + 3
    // = 15.
    EXPECT_EQ(Evalueaza(Total.Texte[4]), 42);
    EXPECT_EQ(Evalueaza(Total.Texte[5]), 15);
    // The screen row of 411 shows the synthetic account's cell.
    EXPECT_EQ(Evalueaza(Configurator_.GuiBalanta().Linii.Linie(ConturiBalanta().IndexOf("411")).Texte[4]), 42);
}

TEST_F(TabeleBalanta, TheSyntheticAccountsOpeningBalanceIsNetted) {
    struct Caz {
        std::int64_t Debit, Credit, Sid, Sic;
    };
    // The cases cover a larger debit, a larger credit and equal sides. The debit is split between
    // 4111 and 4112, so it must be summed before netting: 90 + 10 against 30 leaves 70 debit and 0
    // credit. Each pass overwrites the same three cells, so nothing carries over.
    for (const Caz& C : {Caz{100, 30, 70, 0}, Caz{30, 100, 0, 70}, Caz{50, 50, 0, 0}}) {
        Scrie(*Unitate_, "BALANTA", "4111", "SID", C.Debit - 10);
        Scrie(*Unitate_, "BALANTA", "4112", "SID", 10);
        Scrie(*Unitate_, "BALANTA", "4118", "SIC", C.Credit);
        EXPECT_EQ(Citeste(*Unitate_, "BALANTA", "411", "SID"), C.Sid) << C.Debit << "/" << C.Credit;
        EXPECT_EQ(Citeste(*Unitate_, "BALANTA", "411", "SIC"), C.Sic) << C.Debit << "/" << C.Credit;
    }
    EXPECT_FALSE(Celula(*Unitate_, "BALANTA", "411", "SID").EsteCelulaStocata());
    EXPECT_TRUE(Celula(*Unitate_, "BALANTA", "4111", "SID").EsteCelulaStocata());
}

TEST_F(TabeleBalanta, TheBalanceSheetIsComputedWhollyFromTheAccounts) {
    TTabelDate* Bilant = Unitate_->Tabele().Cauta("BILANT");
    ASSERT_NE(Bilant, nullptr);
    ASSERT_EQ(Bilant->Linii().Count(), 50);
    // Every cell is computed, except that a cell made of one account without sub-accounts
    // is that account's stored balance itself, reached through its position.
    const TSablonDateBilant& Sablon = Configurator_.SablonBilant();
    for (const TReferintaIncrucisata& R : Sablon.ReferinteIncrucisate) {
        ICelulaDate& C = Celula(*Unitate_, "BILANT", R.CodLinie, R.CodColoana);
        // True for a formula that is nothing but one reference to an account without sub-accounts,
        // such as {215/SID@BALANTA@}. The test on the first character rules out a reference
        // wrapped in a function or preceded by "0-". The account is cut out between the brace and
        // the slash, and it is looked up last, once the formula is known to refer to BALANTA.
        const bool UnSingurCont =
            std::count(R.Formula.begin(), R.Formula.end(), '{') == 1 && R.Formula.front() == '{' &&
            R.Formula.find("@BALANTA@") != std::string::npos &&
            ConturiBalanta().EsteFrunza(ConturiBalanta().IndexOf(R.Formula.substr(1, R.Formula.find('/') - 1)));
        EXPECT_EQ(C.EsteReadOnly(), !UnSingurCont) << R.CodLinie << "/" << R.CodColoana << " " << R.Formula;
        EXPECT_EQ(C.EsteCelulaStocata(), UnSingurCont) << R.CodLinie << "/" << R.CodColoana;
    }

    Scrie(*Unitate_, "BALANTA", "215", "SID", 11);
    Scrie(*Unitate_, "BALANTA", "215", "SFD", 12);
    Scrie(*Unitate_, "BALANTA", "505", "SFD", 100);
    Scrie(*Unitate_, "BALANTA", "595", "SFC", 30);
    // 117 and 11701 are computed from their sub-accounts, so these zeros must not hide the 9
    // written below them in 1170101. RR2 depends on that 9.
    Scrie(*Unitate_, "BALANTA", "117", "SFD", 0);
    Scrie(*Unitate_, "BALANTA", "11701", "SFD", 0);
    Scrie(*Unitate_, "BALANTA", "1170101", "SFD", 9);
    Scrie(*Unitate_, "BALANTA", "11702", "SFC", 4);
    EXPECT_EQ(Citeste(*Unitate_, "BILANT", "AN4", "1"), 11);
    EXPECT_EQ(Citeste(*Unitate_, "BILANT", "AN4", "2"), 12);
    // AC5 subtracts the credit balance of 595 from the debit balance of 505: 100 - 30.
    EXPECT_EQ(Citeste(*Unitate_, "BILANT", "AC5", "2"), 70);
    // 117's final balance is 9 debit and 4 credit: netted on the debit side.
    EXPECT_EQ(Citeste(*Unitate_, "BILANT", "RR2", "2"), 5);
    // RR1 and RR2 split one net balance between them, so when the debit side wins, the credit line
    // is 0.
    EXPECT_EQ(Citeste(*Unitate_, "BILANT", "RR1", "2"), 0);
    EXPECT_EQ(Citeste(*Unitate_, "BILANT", "ANT", "2"), 12);
    // ANT brings the 12 from AN4, and the current assets bring the 70 from AC5. The check has to
    // come before the cash-flow amounts are written, since those also feed this total through AC6.
    EXPECT_EQ(Citeste(*Unitate_, "BILANT", "T_ACTIVE", "2"), 12 + 70);

    // The cash lines read the cash-flow statements' totals.
    Scrie(*Unitate_, "FT", "NI", "5121", 300);
    Scrie(*Unitate_, "FT", "D", "5121", 25);
    Scrie(*Unitate_, "FB", "NI", "5124", 8);
    EXPECT_EQ(Citeste(*Unitate_, "BILANT", "AC7", "1"), 300);
    // Nothing was written to NS, yet its total is 300: it follows from NI, and the 25 entered
    // under D doesn't change it.
    EXPECT_EQ(Citeste(*Unitate_, "BILANT", "AC7", "2"), 300);
    EXPECT_EQ(Citeste(*Unitate_, "BILANT", "AC8", "2"), 25);
    EXPECT_EQ(Citeste(*Unitate_, "BILANT", "AC9", "1"), 8);
    // AC6 adds the treasury and bank lines, 300 + 8.
    EXPECT_EQ(Citeste(*Unitate_, "BILANT", "AC6", "1"), 308);
}

TEST_F(TabeleBalanta, TheScreenWithoutACurrentUnitAddsEveryUnit) {
    TUnitate& Alta = AdaugaUnitate("0002", "Gradinita");
    Scrie(*Unitate_, "BALANTA", "5121", "SFD", 10);
    Scrie(Alta, "BALANTA", "5121", "SFD", 5);
    Scrie(Alta, "BALANTA", "5311", "SFD", 1);
    // The same formula text is evaluated twice below; only the current unit changes in between.
    const std::string& Total = Configurator_.GuiBalanta().Linii.Linie(579).Texte[4];
    EXPECT_EQ(Evalueaza(Total), 10);
    Banca_.SetUnitateCurenta(nullptr);
    // With no current unit the two units are added together: 10 from the first, 5 + 1 from the
    // second.
    EXPECT_EQ(Evalueaza(Total), 16);
}

} // namespace kpv
