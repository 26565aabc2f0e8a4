/*
 * Builds the row lists of two annexes and compares their codes, titles and sum formulas with
 * literal expected values. A formula is text that names other rows by code in braces, joined with
 * plus signs, and the helpers evaluate it recursively over a map of typed amounts, so totals can
 * be tested without a data table. The fixture builds the 158-row list and indexes it by code
 * before a test runs. The tests outside it build a list of their own to append rows, or gather the
 * eleven rows of the second annex through a callback.
 */
#include "config/balance/LiniiAnexa14b.h"
#include "config/balance/TListaLiniiActiveDatorii.h"

#include <gtest/gtest.h>

#include <map>
#include <regex>
#include <string>
#include <vector>

namespace kpv {

namespace {

// Row codes named by a line formula such as "{13}+{14}+{15}".
std::vector<std::string> RanduriDin(const std::string& Formula) {
    std::vector<std::string> Coduri;
    // The group captures the digits without the braces and keeps them as text, so "{03}" gives
    // "03". The leading zero has to survive because the maps are keyed by that exact text. Being
    // static, the pattern is compiled on the first call and reused.
    static const std::regex Referinta(R"(\{(\d+)\})");
    // A default-constructed iterator marks the end of the matches. An empty formula therefore
    // never enters the loop and yields an empty list.
    for (auto It = std::sregex_iterator(Formula.begin(), Formula.end(), Referinta); It != std::sregex_iterator(); ++It)
        Coduri.push_back((*It)[1]);
    return Coduri;
}

// The amount a row shows: its formula's sum, else the typed value.
double Valoare(const std::map<std::string, const TLinieActiveDatorii*>& Linii,
               const std::map<std::string, double>& Tastat, const std::string& Cod) {
    // A code that no row has makes at() throw, so a formula pointing at a missing row fails the
    // test instead of silently counting as zero.
    const TLinieActiveDatorii& Linie = *Linii.at(Cod);
    // Rows without a formula end the recursion. One that was not typed counts as 0; a row with a
    // formula ignores any typed value.
    if (Linie.Formula.empty())
        return Tastat.count(Cod) ? Tastat.at(Cod) : 0.0;
    double Suma = 0;
    // Named rows may have formulas themselves, hence the recursive call. It terminates because
    // formulas refer to later rows, a rule tested further down; a row naming itself would recurse
    // without end.
    for (const std::string& Rand : RanduriDin(Linie.Formula))
        Suma += Valoare(Linii, Tastat, Rand);
    return Suma;
}

class Anexa40b : public ::testing::Test {
protected:
    // Should two rows share a code, the later would replace the earlier in the map. The test of
    // row codes and their order would show that, since it compares the whole list.
    void SetUp() override {
        for (int I = 0; I < Lista_.Count(); ++I)
            PeCod_[Lista_.Linie(I).CodRand] = &Lista_.Linie(I);
    }

    TListaLiniiActiveDatorii Lista_;
    // These pointers refer to rows inside Lista_, so tests that use the map must leave the list
    // unchanged. The test that appends rows works on a list of its own.
    std::map<std::string, const TLinieActiveDatorii*> PeCod_;
};

} // namespace

TEST_F(Anexa40b, HasTheRowCodes01To158InOrder) {
    ASSERT_EQ(Lista_.Count(), 158);
    for (int I = 0; I < Lista_.Count(); ++I) {
        // Codes run one above the index and have at least two digits: index 8 gives "09", index 9
        // gives "10" and index 99 gives "100".
        std::string Cod = std::to_string(I + 1);
        if (Cod.size() < 2)
            Cod = "0" + Cod;
        EXPECT_EQ(Lista_.Linie(I).CodRand, Cod);
    }
    EXPECT_EQ(Lista_.Linie(0).Denumire, "TOTAL ACTIVE");
    // Index 104 is the row coded 105, where the liabilities begin.
    EXPECT_EQ(Lista_.Linie(104).Denumire, "TOTAL DATORII");
    // Valid indexes end at 157, so the count itself is the first index that must throw.
    EXPECT_THROW(Lista_.Linie(158), std::out_of_range);
}

TEST_F(Anexa40b, TellingLinesAndTheyAloneCarryFormulas) {
    struct Caz {
        const char* Cod;
        const char* NrCrt;
        const char* Denumire;
        const char* Formula;
    };
    // Holds the rows expected to have a formula, mixed with headings that must have none. Row 29
    // is titled as a total and still has an empty formula, so its amount is typed.
    const Caz Cazuri[] = {
        {"01", "", "TOTAL ACTIVE", ""},
        {"02", "A", "NUMERAR SI DEPOZITE, din care", ""},
        {"03", "A.1", "Numerar", "{04}"},
        {"06", "I", "Total (in baze cash)(rd 07)", "{07}"},
        {"09", "I", "Total (in baze cash)", "{10}+{11}"},
        {"12", "II", "Total (in baze accrual)", "{13}+{14}+{15}"},
        {"17", "I", "Total (in baze cash)", "{18}"},
        {"20", "I", "Total (in baze cash)", "{21}+{22}"},
        {"23", "II", "Total (in baze accrual)", "{24}+{25}+{26}"},
        {"29", "I", "Total (in baze cash)", ""},
        {"31", "II", "Total (in baze accrual)", "{32}+{33}"},
        {"34", "B", "TITLURI ALTELE DECAT ACTIUNI, din care:", ""},
        {"37", "I", "Total (la valoare nominala)", "{38}"},
        {"38", "1", "Titluri pe termen scurt altele decat actiuni si produse financiare derivate...",
         "{39}+{40}+{41}+{42}"},
        {"44", "I", "Total (la valoare nominala)", "{45}+{50}"},
        {"45", "1", "Titluri pe termen lung altele decat actiuni si produse financiare derivate...",
         "{46}+{47}+{48}+{49}"},
        {"50", "2",
         "Obligatiuni si alte titluri detinute in contul creantelor bugetare, emise de:", "{51}+{52}+{53}+{54}"},
        {"55", "C", "CREDITE, din care:", ""},
        {"57", "I", "Total (in baze cash)", "{58}"},
        {"58", "1", "Credite acordate de la bugetele locale, din care:", "{59}+{60}+{61}+{62}"},
        {"63", "II", "Total (in baze accrual)", "{64}+{65}"},
        {"67", "I", "Total (in baze cash)", "{68}"},
        {"68", "1", "Credite acordate de la bugetele locale, din care acordate:", "{69}+{70}+{71}+{72}"},
        {"73", "II", "Total (in baze accrual)", "{74}+{75}"},
        {"76", "D", "ACTIUNI SI ALTE PARTICIPATII, din care:", ""},
        {"79", "I", "Total (la valoarea nominala)", "{80}+{81}+{82}"},
        {"84", "I", "Total (la valoarea nominala)", "{85}+{86}+{87}"},
        {"89", "I", "Total (la valoarea nominala)", "{90}+{91}"},
        {"92", "E", "ALTE CONTURI DE PRIMIT, din care:", ""},
        {"94", "I", "Total (in baze accrual)", "{95}"},
        {"95", "1", "Creante financiare legate de livrari de bunuri si servicii...", "{96}+{97}+{98}"},
        {"100", "I", "Total (in baze accrual)", "{101}"},
        {"101", "", "Creante ale bugetului local, din care:", "{102}+{103}+{104}"},
        {"105", "", "TOTAL DATORII", ""},
        {"106", "A", "NUMERAR SI DEPOZITE, din care:", ""},
        {"108", "I", "Total (in baze cash)", "{109}"},
        {"110", "B", "TITLURI, ALTELE DECAT ACTIUNI", ""},
        {"113", "I", "Total (la valoarea nominala)", "{114}"},
        {"114", "",
         "Titluri pe termen scurt, altele decat actiuni si produse financiare..., din care:", "{115}+{116}+{117}"},
        {"119", "I", "Total (la valoarea nominala)", "{120}"},
        {"120", "", "Titluri pe termen lung altele decat... achizitionate de:", "{121}+{122}+{123}"},
        {"124", "C", "CREDITE", ""},
        {"126", "I", "Total (in baze cash)", "{127}"},
        {"128", "II", "Total (in baze accrual)", "{129}+{133}"},
        {"129", "1",
         "Credite pe termen scurt contractate de autoritatile locale... din care acordate de:", "{130}+{131}+{132}"},
        {"135", "I", "Total (in baze cash)", "{136}"},
        {"136", "1", "Credite pe termen lung contractate...  din care acordate de:", "{137}+{138}+{139}"},
        {"140", "II", "Total (in baze accrual)", "{141}+{142}"},
        {"143", "E", "ALTE CONTURI DE PLATIT", ""},
        {"145", "I", "Total (in baze accrual)", "{146}"},
        {"146", "",
         "Obligatii financiare legate de livrari de bunuri si servicii... din care catre:", "{147}+{148}+{149}+{150}"},
        {"152", "I", "Total (in baze accrual)", "{153}+{158}"},
        {"153", "1",
         "Arierate de plata ale autoritatilor locale si institutiilor de subordonare locala, din "
         "care catre:",
         "{154}+{155}+{156}+{157}"},
    };
    int CuFormula = 0;
    for (const Caz& C : Cazuri) {
        const TLinieActiveDatorii& Linie = *PeCod_.at(C.Cod);
        EXPECT_EQ(Linie.NrCrt, C.NrCrt) << C.Cod;
        EXPECT_EQ(Linie.Denumire, C.Denumire) << C.Cod;
        EXPECT_EQ(Linie.Formula, C.Formula) << C.Cod;
        CuFormula += std::string(C.Formula).empty() ? 0 : 1;
    }
    // Counting over the full list closes the gap left by the table: if a row missing from it had a
    // formula, this total would exceed CuFormula.
    int TotalCuFormula = 0;
    for (int I = 0; I < Lista_.Count(); ++I)
        TotalCuFormula += !Lista_.Linie(I).Formula.empty();
    EXPECT_EQ(TotalCuFormula, CuFormula);
}

TEST_F(Anexa40b, NamesGivenExactly) {
    // Titles are compared to the character, including the leading space and dash of the sub-items,
    // so a change of wording in the list needs the same change here.
    const std::map<std::string, std::string> Denumiri = {
        {"04", "Numerar in casieria institutiilor publice locale si de subordonare locala"},
        {"07", "Excedentele cumulate ale bugetelor locale (ct 5212+5222)"},
        {"08", " - disponibilitati la banci comerciale"},
        {"25", "Disponibilitati la banic in strainatate ale instituiilor de subordonare locala"},
        {"109",
         "Disponibilitati ale agentilor economici din garantii si cautiuni constituite la institutii "
         "publice"},
        {"137", " - Banci comerciale rezidante"},
        {"158",
         "Drepturi salariale, ajutoare si alte drepturi aferente perioadelor anterioare "
         "neacordate"},
    };
    for (const auto& [Cod, Denumire] : Denumiri)
        EXPECT_EQ(PeCod_.at(Cod)->Denumire, Denumire) << Cod;
    for (int I = 0; I < Lista_.Count(); ++I)
        EXPECT_FALSE(Lista_.Linie(I).Denumire.empty()) << I;
}

TEST_F(Anexa40b, FormulasNameOnlyLaterRowsOfTheSameSection) {
    for (int I = 0; I < Lista_.Count(); ++I) {
        const TLinieActiveDatorii& Linie = Lista_.Linie(I);
        for (const std::string& Rand : RanduriDin(Linie.Formula)) {
            // Stops at an unknown code and prints it as "row -> code", before the numeric
            // comparisons add failures that would follow from it.
            ASSERT_TRUE(PeCod_.count(Rand)) << Linie.CodRand << " -> " << Rand;
            // Strictly greater rules out self-references and cycles, which is what lets Valoare
            // finish.
            EXPECT_GT(std::stoi(Rand), std::stoi(Linie.CodRand));
            // Assets and liabilities never mix.
            EXPECT_EQ(std::stoi(Rand) <= 104, std::stoi(Linie.CodRand) <= 104) << Linie.CodRand;
        }
    }
}

TEST_F(Anexa40b, TotalsAddTheirRowsWhileTheGrandTotalsStayTyped) {
    const std::map<std::string, double> Tastat = {{"01", 100}, {"13", 5},  {"14", 7},  {"15", 1},
                                                  {"29", 4},   {"155", 2}, {"156", 3}, {"158", 10}};
    // Row 12 names 13, 14 and 15, so 5 + 7 + 1 = 13. Exact comparison of doubles works here
    // because small whole numbers have exact representations.
    EXPECT_EQ(Valoare(PeCod_, Tastat, "12"), 13);
    EXPECT_EQ(Valoare(PeCod_, Tastat, "01"), 100);
    EXPECT_EQ(Valoare(PeCod_, Tastat, "29"), 4);
    // Rows 154 and 157 are not typed and count as 0, so row 153 is 0 + 2 + 3 + 0 = 5, and adding
    // 10 from row 158 gives 15.
    EXPECT_EQ(Valoare(PeCod_, Tastat, "152"), 15); // {153}+{158}, 153 = {154}..{157}
}

TEST(ListaLiniiActiveDatorii, BangTakesTheNextNumberOfAtLeastTwoDigits) {
    TListaLiniiActiveDatorii Lista; // already holds 158 lines
    // The "!" stands for the row's own position, counted from 1, so the first row added after 158
    // becomes "159".
    EXPECT_EQ(Lista.AdaugaLinie("", "Alta", "", "!").CodRand, "159");
    EXPECT_EQ(Lista.AdaugaLinie("", "Cu cod", "{01}", "X7").CodRand, "X7");
    // The row coded "X7" took position 160 although it shows no number, so the next automatic code
    // is 161 and not 160.
    EXPECT_EQ(Lista.AdaugaLinie("", "Iar", "", "!").CodRand, "161");
    // With 161 rows, Count() - 2 is index 159, the row with the explicit code. It shows that title
    // and formula went to the right fields.
    const TLinieActiveDatorii& Ultima = Lista.Linie(Lista.Count() - 2);
    EXPECT_EQ(Ultima.Formula, "{01}");
    EXPECT_EQ(Ultima.Denumire, "Cu cod");
    // The 9th and the 100th line of the built list.
    EXPECT_EQ(Lista.Linie(8).CodRand, "09");
    EXPECT_EQ(Lista.Linie(98).CodRand, "99");
    EXPECT_EQ(Lista.Linie(99).CodRand, "100");
}

TEST(LiniiAnexa14b, ElevenRowsInOrderWithTheTotalFirst) {
    struct Rand {
        std::string Cod, Titlu, Formula;
    };
    std::vector<Rand> Randuri;
    // The loader hands over one row per call, and the strings are copied into Randuri so that they
    // can be compared after it returns.
    IncarcaLiniiAnexa14b([&](const std::string& C, const std::string& T, const std::string& F) {
        Randuri.push_back({C, T, F});
    });
    // Fatal on a wrong count, because the fixed indexes below reach up to 10.
    ASSERT_EQ(Randuri.size(), 11u);
    EXPECT_EQ(Randuri[0].Cod, "01");
    EXPECT_EQ(Randuri[0].Titlu, "TOTAL (rd 02 la 01)");
    EXPECT_EQ(Randuri[0].Formula, "{02}+{03}+{04}+{05}+{06}+{07}+{08}+{09}+{10}+{11}");
    for (size_t I = 1; I < Randuri.size(); ++I) {
        EXPECT_EQ(Randuri[I].Cod, (I + 1 < 10 ? "0" : "") + std::to_string(I + 1));
        // Searching backwards from position 0 can match only at the very start, which makes this a
        // prefix test.
        EXPECT_EQ(Randuri[I].Titlu.rfind(" - ", 0), 0u) << Randuri[I].Cod;
        EXPECT_TRUE(Randuri[I].Formula.empty()) << Randuri[I].Cod;
    }
    EXPECT_EQ(Randuri[1].Titlu, " - Sume primite ca donatii si sponsorizari (ct.550/analitic distinct)");
    EXPECT_EQ(Randuri[4].Titlu, " - Paza obsteasca comuncala");
    EXPECT_EQ(Randuri[7].Titlu,
              " - Sume primite din credite externe contractate de stat pentru finantarea programului "
              "de pietruire a drumurilor comunale");
    EXPECT_EQ(Randuri[10].Titlu, " - Alte disponibilitati cu destinatie speciala");
}

} // namespace kpv
