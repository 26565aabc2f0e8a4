/*
 * Checks the chart of accounts both as the catalogue loaders deliver it, entry by entry through a
 * callback, and as the shared list returned by ConturiBalanta(). Small helpers gather the
 * callbacks into vectors, so order, counts and contents can be compared directly. The list is then
 * checked against the catalogue, and its searches by symbol, prefix and level are tried on known
 * accounts. The expected figures hang together: 579 accounts in text order fix the last index at
 * 578, so adding or removing an account means changing several tests at once.
 */
#include "config/balance/CatalogConturi.h"
#include "config/balance/TListaConturiBalanta.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace kpv {

namespace {

// Runs the loader afresh on each call and keeps the order of delivery, which the order checks
// depend on. The callback receives symbol, name and type, in that order.
std::vector<TContBalanta> CitesteCatalogul() {
    std::vector<TContBalanta> Conturi;
    IncarcaConturiBalanta([&](const std::string& S, const std::string& D, const std::string& T) {
        Conturi.push_back({S, D, T});
    });
    return Conturi;
}

// Takes the loader as a plain function pointer, so one helper serves both the treasury and the
// bank list.
std::vector<std::string> Simboluri(void (*Incarca)(const TProcAdaugaSimbol&)) {
    std::vector<std::string> Rezultat;
    Incarca([&](const std::string& S) { Rezultat.push_back(S); });
    return Rezultat;
}

// Copies the symbols out of the accounts pointed to, so results can be compared by value; the
// pointers are not freed here.
std::vector<std::string> SimboluriDin(const std::vector<const TContBalanta*>& Conturi) {
    std::vector<std::string> Simboluri;
    for (const TContBalanta* C : Conturi)
        Simboluri.push_back(C->Simbol);
    return Simboluri;
}

// A text equal to the prefix counts as beginning with it, so a caller looking for a parent has to
// exclude the account itself.
bool IncepeCu(const std::string& Text, const std::string& Prefix) {
    return Text.size() >= Prefix.size() && Text.compare(0, Prefix.size(), Prefix) == 0;
}

} // namespace

TEST(CatalogConturi, HandsOver579AccountsWithTheirTypeAndLengthCounts) {
    const auto Conturi = CitesteCatalogul();
    ASSERT_EQ(Conturi.size(), 579u);
    std::map<std::string, int> PeTip;
    std::map<size_t, int> PeLungime;
    for (const auto& C : Conturi) {
        ++PeTip[C.Tip];
        ++PeLungime[C.Simbol.size()];
    }
    // Comparing whole maps also rejects a type other than A, P or B, which would add a key. The
    // counts sum to 579: 268 + 272 + 39.
    EXPECT_EQ(PeTip, (std::map<std::string, int>{{"A", 268}, {"P", 272}, {"B", 39}}));
    // These counts sum to 579 as well, and a symbol shorter than 3 or longer than 7 digits would
    // add a key and fail.
    EXPECT_EQ(PeLungime, (std::map<size_t, int>{{3, 272}, {4, 275}, {5, 16}, {6, 6}, {7, 10}}));
}

TEST(CatalogConturi, IsInTextOrderWithoutRepeatsAndEverySubAccountHasItsParent) {
    const auto Conturi = CitesteCatalogul();
    std::vector<std::string> Simboluri;
    for (const auto& C : Conturi)
        Simboluri.push_back(C.Simbol);
    // The order is that of text, not of numbers: 12101 and 1210101 come before 12102. This puts an
    // account directly ahead of those that extend its symbol.
    EXPECT_TRUE(std::is_sorted(Simboluri.begin(), Simboluri.end()));
    // is_sorted accepts equal neighbours, so repeats need their own check. Looking at neighbours
    // is enough because sorting brings equal symbols together.
    EXPECT_EQ(std::adjacent_find(Simboluri.begin(), Simboluri.end()), Simboluri.end());
    for (const auto& C : Conturi) {
        EXPECT_TRUE(C.Simbol.find_first_not_of("0123456789") == std::string::npos) << C.Simbol;
        // Three-digit accounts are the top of the chart and have no parent.
        if (C.Simbol.size() == 3)
            continue;
        // Any shorter account that begins the symbol will do, not just the nearest one: for
        // 1170101 either 11701 or 117 satisfies this.
        const bool AreParinte = std::any_of(Conturi.begin(), Conturi.end(), [&](const auto& P) {
            return P.Simbol != C.Simbol && IncepeCu(C.Simbol, P.Simbol);
        });
        EXPECT_TRUE(AreParinte) << C.Simbol;
    }
}

TEST(CatalogConturi, NamesAreOneNonEmptyLineOfAtMost154Characters) {
    for (const auto& C : CitesteCatalogul()) {
        EXPECT_FALSE(C.Denumire.empty()) << C.Simbol;
        // size() counts bytes, so a letter with a diacritic stored as UTF-8 would use up more than
        // one of the 154.
        EXPECT_LE(C.Denumire.size(), 154u) << C.Simbol;
        EXPECT_EQ(C.Denumire.find_first_of("\r\n"), std::string::npos) << C.Simbol;
    }
}

TEST(CatalogConturi, TheBifunctionalAccountsAreExactlyThese) {
    std::vector<std::string> Bifunctionale;
    for (const auto& C : CitesteCatalogul())
        if (C.Tip == "B")
            Bifunctionale.push_back(C.Simbol);
    // The list is in chart order and has 39 entries, matching the count for type B above.
    EXPECT_EQ(Bifunctionale,
              (std::vector<std::string>{
                  "121",   "12101", "1210101", "1210102", "1210103", "1210104", "12102", "12103", "12104", "12105",
                  "12108", "12109", "12110",   "1211001", "1211002", "348",     "378",   "428",   "442",   "4428",
                  "448",   "450",   "451",     "453",     "454",     "455",     "473",   "481",   "4811",  "4812",
                  "4813",  "4819",  "482",     "483",     "518",     "521",     "5211",  "5212",  "581"}));
}

TEST(CatalogConturi, TellingRowsCarryTheirExactTypeAndName) {
    struct Caz {
        const char* Simbol;
        const char* Tip;
        const char* Denumire;
    };
    // Names are compared character for character, so altering a letter in the catalogue, or the
    // double space in 5194, fails here. The rows mix plain accounts with parents and their
    // sub-accounts of another type.
    const Caz Cazuri[] = {
        {"100", "P", "Fondul activelor fixe necorporale"},
        {"1055", "P", "rezerve din reevaluarea altor active ale statului"},
        {"117", "P", "Rezultatul reportat"},
        {"121", "B", "Rezultatul patrimonial"},
        {"12103", "B", "Rezultatul patrimonial - bugetul asigurarilor sociale se stat"},
        {"1612", "P",
         "Imprumuturi din emisiunea de obligatiuni cu termne de rascumparare in exercitiile "
         "viitoare"},
        {"346", "A", "Produse reziduale"},
        {"348", "B", "Diferente de pret la produse"},
        {"378", "B", "Diferente de pret la marfuri (adaos comercial)"},
        {"4428", "B", "Taxa pe valoare adaugata neexigibila"},
        {"473", "B", "Decontari din operatii in curs de clarificare"},
        {"481", "B", "Decontari intre institutia superioara si institutiile subordonate"},
        {"5121", "A", "Conturi la banci in lei"},
        {"5125", "A", "Sume in curs de decontare"},
        {"5194", "P",
         "Imprumuturi primite din bugetul de stat pentru infiintarea unor institutii sau a unor "
         "activitati finantate  integral din venituri proprii"},
        {"521", "B", "Disponibil al bugetului local"},
        {"5211", "B", "Disponibil al bugetului local"},
        {"5212", "B", "Rezultatul executiei bugetare din anul curent"},
        {"531", "A", "Casa"},
        {"532", "A", "Alte valori"},
        {"542", "A", "Avansuri de trezorerie"},
        {"550", "A", "Disponibil din fonduri cu destinatie speciala"},
        {"709", "P", "variatia stocurilor"},
        {"7701", "P", "Finantarea de la bugetul de stat"},
        {"7702", "P", "Finantarea de la bugetele locale"},
        {"786", "P", "Venituri financiare din ajustari pentru pierdere de valoare"},
        {"791", "P", "Venituri din valorificarea unor bunuri ale statului"},
        // A sub-account may differ in type from its parent.
        {"428", "B", "Alte datorii si creante in legatura cu personalul"},
        {"4281", "P", "Alte datorii in legatura cu personalul"},
        {"4282", "A", "Alte creante in legatura cu personalul"},
        {"518", "B", "Dobanzi"},
        {"5186", "P", "Dobanzi de platit"},
        {"5187", "A", "Dobanzi de incasat"},
    };
    const TListaConturiBalanta& Conturi = ConturiBalanta();
    for (const Caz& C : Cazuri) {
        const TContBalanta* Cont = Conturi.Cauta(C.Simbol);
        // This has to stop the test, since the next lines read through the pointer.
        ASSERT_NE(Cont, nullptr) << C.Simbol;
        EXPECT_EQ(Cont->Tip, C.Tip) << C.Simbol;
        EXPECT_EQ(Cont->Denumire, C.Denumire) << C.Simbol;
    }
    // The first and the last of the 579 accounts fix both ends of the index range.
    EXPECT_EQ(Conturi.Cont(0).Simbol, "100");
    EXPECT_EQ(Conturi.Cont(578).Simbol, "791");
}

TEST(CatalogConturi, TreasuryAndBankListsInTheirOrder) {
    const auto Trezorerie = Simboluri(IncarcaConturiTrezorerie);
    const auto Banci = Simboluri(IncarcaConturiBanci);
    // Order matters here: the cash-flow templates lay out their account columns in the order of
    // these lists.
    EXPECT_EQ(Trezorerie,
              (std::vector<std::string>{"510",  "5121", "5125", "5131", "5141", "5151", "5161", "5171", "520", "5211",
                                        "5212", "5221", "5222", "523",  "524",  "5251", "5252", "5253", "526", "527",
                                        "528",  "5291", "5292", "5299", "531",  "532",  "542",  "550",  "551", "552",
                                        "553",  "554",  "555",  "556",  "557",  "558",  "5601", "5602", "561", "562",
                                        "5711", "5712", "5713", "5714", "5741", "5742", "5743", "5744"}));
    EXPECT_EQ(Banci,
              (std::vector<std::string>{"5112", "5121", "5124", "5125", "5131", "5132", "5141", "5142", "5151", "5152",
                                        "5153", "5161", "5162", "5172", "5411", "5412", "550", "558", "560"}));

    std::set<std::string> Reuniune(Trezorerie.begin(), Trezorerie.end());
    Reuniune.insert(Banci.begin(), Banci.end());
    Reuniune.insert({"7701", "7702"});
    // 48 treasury accounts and 19 bank accounts, less the 8 they share, plus 7701 and 7702 give
    // 61.
    EXPECT_EQ(Reuniune.size(), 61u);
    // A symbol in either list that is not in the chart would have no name or type to look up.
    for (const std::string& Simbol : Reuniune)
        EXPECT_NE(ConturiBalanta().Cauta(Simbol), nullptr) << Simbol;

    std::vector<std::string> Comune;
    for (const std::string& Simbol : Trezorerie)
        if (std::find(Banci.begin(), Banci.end(), Simbol) != Banci.end())
            Comune.push_back(Simbol);
    // The shared accounts appear in treasury order because that is the list being walked. These 8
    // are the overlap taken off in the union count.
    EXPECT_EQ(Comune, (std::vector<std::string>{"5121", "5125", "5131", "5141", "5151", "5161", "550", "558"}));
}

TEST(ListaConturiBalanta, IsBuiltOnceAndMatchesTheCatalogue) {
    const TListaConturiBalanta& Conturi = ConturiBalanta();
    // Two requests return the same object, so indexes and account pointers obtained from one hold
    // for the other.
    EXPECT_EQ(&Conturi, &ConturiBalanta());
    const auto Catalog = CitesteCatalogul();
    // The loop indexes the catalogue with the list's positions, so unequal sizes must end the test
    // before it starts.
    ASSERT_EQ(Conturi.Count(), static_cast<int>(Catalog.size()));
    for (int I = 0; I < Conturi.Count(); ++I) {
        EXPECT_EQ(Conturi.Cont(I).Simbol, Catalog[static_cast<size_t>(I)].Simbol);
        EXPECT_EQ(Conturi.Cont(I).Denumire, Catalog[static_cast<size_t>(I)].Denumire);
        EXPECT_EQ(Conturi.Cont(I).Tip, Catalog[static_cast<size_t>(I)].Tip);
    }
    // 579 is one past the last index.
    EXPECT_THROW(Conturi.Cont(579), std::out_of_range);
    // IndexOf gives -1 for an unknown symbol, so passing its result on unchecked throws instead of
    // reading some other account.
    EXPECT_THROW(Conturi.Cont(-1), std::out_of_range);
    EXPECT_EQ(Conturi.IndexOf("791"), 578);
    EXPECT_EQ(Conturi.IndexOf("999"), -1);
    // Cauta needs the full symbol: 79 begins 791 but is not an account itself, so the result is
    // null.
    EXPECT_EQ(Conturi.Cauta("79"), nullptr);
}

// The longest matching prefix wins, so 4282 gives its own A although 428 is B. 42899 has no closer
// match than 428 and takes its B. Where no account begins the text, as with 999, 42 or the empty
// text, the type is empty.
TEST(ListaConturiBalanta, TypeOfAnAccountIsThatOfItsLongestPrefixInTheChart) {
    struct Caz {
        const char* Cont;
        const char* Tip;
    };
    const Caz Cazuri[] = {
        {"4282", "A"},                                   // its own type, not the bifunctional parent's
        {"428", "B"},     {"4281", "P"}, {"42899", "B"}, // unknown analytic: the parent's
        {"1170101", "P"}, {"999", ""},   {"000", ""},    {"", ""}, {"42", ""},
    };
    for (const Caz& C : Cazuri)
        EXPECT_EQ(ConturiBalanta().TipCont(C.Cont), C.Tip) << C.Cont;
}

TEST(ListaConturiBalanta, NearestSubAccountsLeavesAndPrefixLists) {
    const TListaConturiBalanta& Conturi = ConturiBalanta();
    // The nearest level is the next one that exists in the chart, however many digits it adds: two
    // from 117 to 11701, but one from 411 to 4111. Deeper accounts such as 1170101 are left out,
    // so the level can't be worked out from the symbol's length alone.
    EXPECT_EQ(SimboluriDin(Conturi.SubconturiApropiate(Conturi.IndexOf("117"))),
              (std::vector<std::string>{"11701", "11702", "11703", "11704", "11705", "11708", "11709", "11710"}));
    EXPECT_EQ(SimboluriDin(Conturi.SubconturiApropiate(Conturi.IndexOf("11701"))),
              (std::vector<std::string>{"1170101", "1170102", "1170103", "1170104"}));
    EXPECT_EQ(SimboluriDin(Conturi.SubconturiApropiate(Conturi.IndexOf("411"))),
              (std::vector<std::string>{"4111", "4112", "4118"}));
    EXPECT_EQ(SimboluriDin(Conturi.SubconturiApropiate(Conturi.IndexOf("645"))),
              (std::vector<std::string>{"6451", "6452", "6453", "6454", "6455", "6458"}));
    // An account without sub-accounts gives an empty result, not an error.
    EXPECT_TRUE(Conturi.SubconturiApropiate(Conturi.IndexOf("791")).empty());

    int Frunze = 0, CuSubconturi = 0;
    for (int I = 0; I < Conturi.Count(); ++I) {
        const bool Frunza = Conturi.EsteFrunza(I);
        // A bool adds as 0 or 1, so this counts the leaves.
        Frunze += Frunza;
        CuSubconturi += !Conturi.SubconturiApropiate(I).empty();
        // Being a leaf and having no nearest sub-accounts must agree for each account. The totals
        // below then cover the whole chart: 480 + 99 = 579.
        EXPECT_EQ(Frunza, Conturi.SubconturiApropiate(I).empty()) << Conturi.Cont(I).Simbol;
    }
    EXPECT_EQ(Frunze, 480);
    EXPECT_EQ(CuSubconturi, 99);
    EXPECT_TRUE(Conturi.EsteFrunza(Conturi.IndexOf("1170101")));
    EXPECT_FALSE(Conturi.EsteFrunza(Conturi.IndexOf("6453")));

    // The prefix need not be an account itself: 53 is not in the chart. Unlike the nearest
    // sub-accounts, the result takes in every depth, parents and children alike, in chart order.
    EXPECT_EQ(SimboluriDin(Conturi.ConturiCuPrefix("53")),
              (std::vector<std::string>{"531", "5311", "5314", "532", "5321", "5322", "5323", "5324", "5325", "5326",
                                        "5328"}));
    // The empty prefix begins every symbol, so it returns the whole chart.
    EXPECT_EQ(Conturi.ConturiCuPrefix("").size(), 579u);
    EXPECT_TRUE(Conturi.ConturiCuPrefix("8").empty());
    // Counts the accounts by first digit while walking the list, then compares each count with the
    // prefix search. The two get their numbers independently, so an account lost or repeated by
    // the search shows up.
    std::map<char, int> PeClasa;
    for (const TContBalanta& Cont : Conturi)
        ++PeClasa[Cont.Simbol[0]];
    for (const auto& [Clasa, Numar] : PeClasa)
        EXPECT_EQ(static_cast<int>(Conturi.ConturiCuPrefix(std::string(1, Clasa)).size()), Numar);
}

} // namespace kpv
