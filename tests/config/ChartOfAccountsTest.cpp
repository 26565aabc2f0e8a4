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

std::vector<TContBalanta> CitesteCatalogul() {
    std::vector<TContBalanta> conturi;
    IncarcaConturiBalanta([&](const std::string& s, const std::string& d, const std::string& t) {
        conturi.push_back({s, d, t});
    });
    return conturi;
}

std::vector<std::string> Simboluri(void (*incarca)(const TProcAdaugaSimbol&)) {
    std::vector<std::string> simboluri;
    incarca([&](const std::string& s) { simboluri.push_back(s); });
    return simboluri;
}

std::vector<std::string> SimboluriDin(const std::vector<const TContBalanta*>& conturi) {
    std::vector<std::string> simboluri;
    for (const TContBalanta* c : conturi) simboluri.push_back(c->Simbol);
    return simboluri;
}

bool IncepeCu(const std::string& text, const std::string& prefix) {
    return text.size() >= prefix.size() && text.compare(0, prefix.size(), prefix) == 0;
}

}  // namespace

TEST(CatalogConturi, HandsOver579AccountsWithTheirTypeAndLengthCounts) {
    const auto conturi = CitesteCatalogul();
    ASSERT_EQ(conturi.size(), 579u);
    std::map<std::string, int> peTip;
    std::map<size_t, int> peLungime;
    for (const auto& c : conturi) {
        ++peTip[c.Tip];
        ++peLungime[c.Simbol.size()];
    }
    EXPECT_EQ(peTip, (std::map<std::string, int>{{"A", 268}, {"P", 272}, {"B", 39}}));
    EXPECT_EQ(peLungime, (std::map<size_t, int>{{3, 272}, {4, 275}, {5, 16}, {6, 6}, {7, 10}}));
}

TEST(CatalogConturi, IsInTextOrderWithoutRepeatsAndEverySubAccountHasItsParent) {
    const auto conturi = CitesteCatalogul();
    std::vector<std::string> simboluri;
    for (const auto& c : conturi) simboluri.push_back(c.Simbol);
    EXPECT_TRUE(std::is_sorted(simboluri.begin(), simboluri.end()));
    EXPECT_EQ(std::adjacent_find(simboluri.begin(), simboluri.end()), simboluri.end());
    for (const auto& c : conturi) {
        EXPECT_TRUE(c.Simbol.find_first_not_of("0123456789") == std::string::npos) << c.Simbol;
        if (c.Simbol.size() == 3) continue;
        const bool areParinte = std::any_of(conturi.begin(), conturi.end(), [&](const auto& p) {
            return p.Simbol != c.Simbol && IncepeCu(c.Simbol, p.Simbol);
        });
        EXPECT_TRUE(areParinte) << c.Simbol;
    }
}

TEST(CatalogConturi, NamesAreOneNonEmptyLineOfAtMost154Characters) {
    for (const auto& c : CitesteCatalogul()) {
        EXPECT_FALSE(c.Denumire.empty()) << c.Simbol;
        EXPECT_LE(c.Denumire.size(), 154u) << c.Simbol;
        EXPECT_EQ(c.Denumire.find_first_of("\r\n"), std::string::npos) << c.Simbol;
    }
}

TEST(CatalogConturi, TheBifunctionalAccountsAreExactlyThese) {
    std::vector<std::string> bifunctionale;
    for (const auto& c : CitesteCatalogul())
        if (c.Tip == "B") bifunctionale.push_back(c.Simbol);
    EXPECT_EQ(bifunctionale,
              (std::vector<std::string>{"121",  "12101", "1210101", "1210102", "1210103",
                                        "1210104", "12102", "12103", "12104",   "12105",
                                        "12108",   "12109", "12110", "1211001", "1211002",
                                        "348",     "378",   "428",   "442",     "4428",
                                        "448",     "450",   "451",   "453",     "454",
                                        "455",     "473",   "481",   "4811",    "4812",
                                        "4813",    "4819",  "482",   "483",     "518",
                                        "521",     "5211",  "5212",  "581"}));
}

TEST(CatalogConturi, TellingRowsCarryTheirExactTypeAndName) {
    struct Caz {
        const char* simbol;
        const char* tip;
        const char* denumire;
    };
    const Caz cazuri[] = {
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
    const TListaConturiBalanta& conturi = ConturiBalanta();
    for (const Caz& caz : cazuri) {
        const TContBalanta* cont = conturi.Cauta(caz.simbol);
        ASSERT_NE(cont, nullptr) << caz.simbol;
        EXPECT_EQ(cont->Tip, caz.tip) << caz.simbol;
        EXPECT_EQ(cont->Denumire, caz.denumire) << caz.simbol;
    }
    EXPECT_EQ(conturi.Cont(0).Simbol, "100");
    EXPECT_EQ(conturi.Cont(578).Simbol, "791");
}

TEST(CatalogConturi, TreasuryAndBankListsInTheirOrder) {
    const auto trezorerie = Simboluri(IncarcaConturiTrezorerie);
    const auto banci = Simboluri(IncarcaConturiBanci);
    EXPECT_EQ(trezorerie,
              (std::vector<std::string>{
                  "510",  "5121", "5125", "5131", "5141", "5151", "5161", "5171", "520",  "5211",
                  "5212", "5221", "5222", "523",  "524",  "5251", "5252", "5253", "526",  "527",
                  "528",  "5291", "5292", "5299", "531",  "532",  "542",  "550",  "551",  "552",
                  "553",  "554",  "555",  "556",  "557",  "558",  "5601", "5602", "561",  "562",
                  "5711", "5712", "5713", "5714", "5741", "5742", "5743", "5744"}));
    EXPECT_EQ(banci, (std::vector<std::string>{"5112", "5121", "5124", "5125", "5131", "5132",
                                               "5141", "5142", "5151", "5152", "5153", "5161",
                                               "5162", "5172", "5411", "5412", "550", "558",
                                               "560"}));

    std::set<std::string> reuniune(trezorerie.begin(), trezorerie.end());
    reuniune.insert(banci.begin(), banci.end());
    reuniune.insert({"7701", "7702"});
    EXPECT_EQ(reuniune.size(), 61u);
    for (const std::string& simbol : reuniune)
        EXPECT_NE(ConturiBalanta().Cauta(simbol), nullptr) << simbol;

    std::vector<std::string> comune;
    for (const std::string& simbol : trezorerie)
        if (std::find(banci.begin(), banci.end(), simbol) != banci.end()) comune.push_back(simbol);
    EXPECT_EQ(comune, (std::vector<std::string>{"5121", "5125", "5131", "5141", "5151", "5161",
                                                "550", "558"}));
}

TEST(ListaConturiBalanta, IsBuiltOnceAndMatchesTheCatalogue) {
    const TListaConturiBalanta& conturi = ConturiBalanta();
    EXPECT_EQ(&conturi, &ConturiBalanta());
    const auto catalog = CitesteCatalogul();
    ASSERT_EQ(conturi.Count(), static_cast<int>(catalog.size()));
    for (int i = 0; i < conturi.Count(); ++i) {
        EXPECT_EQ(conturi.Cont(i).Simbol, catalog[static_cast<size_t>(i)].Simbol);
        EXPECT_EQ(conturi.Cont(i).Denumire, catalog[static_cast<size_t>(i)].Denumire);
        EXPECT_EQ(conturi.Cont(i).Tip, catalog[static_cast<size_t>(i)].Tip);
    }
    EXPECT_THROW(conturi.Cont(579), std::out_of_range);
    EXPECT_THROW(conturi.Cont(-1), std::out_of_range);
    EXPECT_EQ(conturi.IndexOf("791"), 578);
    EXPECT_EQ(conturi.IndexOf("999"), -1);
    EXPECT_EQ(conturi.Cauta("79"), nullptr);
}

TEST(ListaConturiBalanta, TypeOfAnAccountIsThatOfItsLongestPrefixInTheChart) {
    struct Caz {
        const char* cont;
        const char* tip;
    };
    const Caz cazuri[] = {
        {"4282", "A"},   // its own type, not the bifunctional parent's
        {"428", "B"},     {"4281", "P"},   {"42899", "B"},  // unknown analytic: the parent's
        {"1170101", "P"}, {"999", ""},     {"000", ""},     {"", ""},
        {"42", ""},
    };
    for (const Caz& caz : cazuri) EXPECT_EQ(ConturiBalanta().TipCont(caz.cont), caz.tip) << caz.cont;
}

TEST(ListaConturiBalanta, NearestSubAccountsLeavesAndPrefixLists) {
    const TListaConturiBalanta& conturi = ConturiBalanta();
    EXPECT_EQ(SimboluriDin(conturi.SubconturiApropiate(conturi.IndexOf("117"))),
              (std::vector<std::string>{"11701", "11702", "11703", "11704", "11705", "11708",
                                        "11709", "11710"}));
    EXPECT_EQ(SimboluriDin(conturi.SubconturiApropiate(conturi.IndexOf("11701"))),
              (std::vector<std::string>{"1170101", "1170102", "1170103", "1170104"}));
    EXPECT_EQ(SimboluriDin(conturi.SubconturiApropiate(conturi.IndexOf("411"))),
              (std::vector<std::string>{"4111", "4112", "4118"}));
    EXPECT_EQ(SimboluriDin(conturi.SubconturiApropiate(conturi.IndexOf("645"))),
              (std::vector<std::string>{"6451", "6452", "6453", "6454", "6455", "6458"}));
    EXPECT_TRUE(conturi.SubconturiApropiate(conturi.IndexOf("791")).empty());

    int frunze = 0, cuSubconturi = 0;
    for (int i = 0; i < conturi.Count(); ++i) {
        const bool frunza = conturi.EsteFrunza(i);
        frunze += frunza;
        cuSubconturi += !conturi.SubconturiApropiate(i).empty();
        EXPECT_EQ(frunza, conturi.SubconturiApropiate(i).empty()) << conturi.Cont(i).Simbol;
    }
    EXPECT_EQ(frunze, 480);
    EXPECT_EQ(cuSubconturi, 99);
    EXPECT_TRUE(conturi.EsteFrunza(conturi.IndexOf("1170101")));
    EXPECT_FALSE(conturi.EsteFrunza(conturi.IndexOf("6453")));

    EXPECT_EQ(SimboluriDin(conturi.ConturiCuPrefix("53")),
              (std::vector<std::string>{"531", "5311", "5314", "532", "5321", "5322", "5323",
                                        "5324", "5325", "5326", "5328"}));
    EXPECT_EQ(conturi.ConturiCuPrefix("").size(), 579u);
    EXPECT_TRUE(conturi.ConturiCuPrefix("8").empty());
    std::map<char, int> peClasa;
    for (const TContBalanta& cont : conturi) ++peClasa[cont.Simbol[0]];
    for (const auto& [clasa, numar] : peClasa)
        EXPECT_EQ(static_cast<int>(conturi.ConturiCuPrefix(std::string(1, clasa)).size()), numar);
}

} // namespace kpv
