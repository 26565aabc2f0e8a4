#include "config/balance/CatalogConturi.h"
#include "config/balance/TMyStringList.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace kpv {

namespace {

// The tick list of accounts with turnover: 7701, 7702, then the treasury and bank
// accounts, each once, sorted, named from the chart.
class SortedMyStringList : public ::testing::Test {
protected:
    void SetUp() override {
        lista.InsertSymbolOnce("7701");
        lista.InsertSymbolOnce("7702");
        IncarcaConturiTrezorerie([this](const std::string& s) { lista.InsertSymbolOnce(s); });
        IncarcaConturiBanci([this](const std::string& s) { lista.InsertSymbolOnce(s); });
        lista.CreeazaDenumiri();
        for (int i = 0; i < lista.Count(); ++i) lista.SetDenumire(i, "Contul " + lista[i]);
    }

    TMyStringList lista{true};
};

}  // namespace

TEST_F(SortedMyStringList, HoldsTheUnionOfBothListsSortedAsText) {
    ASSERT_EQ(lista.Count(), 61);
    EXPECT_TRUE(std::is_sorted(lista.Simboluri().begin(), lista.Simboluri().end()));
    EXPECT_EQ(lista[0], "510");
    EXPECT_EQ(lista[lista.Count() - 1], "7702");
    EXPECT_EQ(lista.Denumiri().size(), 61u);
}

TEST_F(SortedMyStringList, SetNameThroughTheChartReplacesEveryPlaceholderName) {
    IncarcaConturiBalanta([this](const std::string& s, const std::string& d, const std::string& t) {
        lista.SetName(s, d, t);
    });
    EXPECT_EQ(lista.Denumiri()[static_cast<size_t>(lista.IndexOf("5121"))], "Conturi la banci in lei");
    EXPECT_EQ(lista.Denumiri()[static_cast<size_t>(lista.IndexOf("7701"))],
              "Finantarea de la bugetul de stat");
    for (const std::string& denumire : lista.Denumiri())
        EXPECT_NE(denumire.rfind("Contul ", 0), 0u) << denumire;
}

TEST_F(SortedMyStringList, SetNameOfAnAbsentSymbolAndInsertOnceOfAPresentOneChangeNothing) {
    const std::vector<std::string> simboluri = lista.Simboluri();
    const std::vector<std::string> denumiri = lista.Denumiri();
    lista.SetName("999", "Nimic", "A");
    lista.InsertSymbolOnce("5121");
    lista.InsertSymbol("5121");  // a sorted list ignores a repeat
    EXPECT_EQ(lista.Simboluri(), simboluri);
    EXPECT_EQ(lista.Denumiri(), denumiri);
}

TEST(MyStringList, UnsortedListKeepsOrderAndRepeatsAndIgnoresCase) {
    TMyStringList lista;
    for (const char* s : {"5121", "510", "TOTAL", "5121"}) lista.InsertSymbol(s);
    EXPECT_EQ(lista.Simboluri(), (std::vector<std::string>{"5121", "510", "TOTAL", "5121"}));
    EXPECT_EQ(lista.IndexOf("total"), 2);
    EXPECT_EQ(lista.IndexOf("5121"), 0);
    EXPECT_EQ(lista.IndexOf("T5"), -1);
    lista.InsertSymbolOnce("Total");
    lista.InsertSymbolOnce("T5");
    EXPECT_EQ(lista.Simboluri(), (std::vector<std::string>{"5121", "510", "TOTAL", "5121", "T5"}));
}

TEST(MyStringList, NamesFollowTheirSymbolsThroughInsertDeleteAndSorting) {
    TMyStringList lista;
    for (const char* s : {"531", "5121", "T5"}) lista.InsertSymbol(s);
    lista.SetName("531", "Casa", "A");  // no names list yet: nothing happens
    EXPECT_FALSE(lista.AreDenumiri());
    EXPECT_THROW(lista.SetDenumire(0, "x"), std::logic_error);

    lista.CreeazaDenumiri();
    lista.SetName("531", "Casa", "A");
    lista.SetName("t5", "Total 5xx", "");
    lista.InsertSymbol("510");
    EXPECT_EQ(lista.Denumiri(), (std::vector<std::string>{"Casa", "", "Total 5xx", ""}));

    lista.SetSorted(true);
    EXPECT_EQ(lista.Simboluri(), (std::vector<std::string>{"510", "5121", "531", "T5"}));
    EXPECT_EQ(lista.Denumiri(), (std::vector<std::string>{"", "", "Casa", "Total 5xx"}));

    lista.Delete(2);
    EXPECT_EQ(lista.Simboluri(), (std::vector<std::string>{"510", "5121", "T5"}));
    EXPECT_EQ(lista.Denumiri(), (std::vector<std::string>{"", "", "Total 5xx"}));
    EXPECT_EQ(lista.Add("5125"), 2);
    EXPECT_EQ(lista.Denumiri(), (std::vector<std::string>{"", "", "", "Total 5xx"}));
    EXPECT_THROW(lista.Delete(4), std::out_of_range);
    EXPECT_THROW(lista[-1], std::out_of_range);
}

TEST(MyStringList, CaseBlindTextComparison) {
    EXPECT_EQ(CompareTextFaraMajuscule("TOTAL", "total"), 0);
    EXPECT_LT(CompareTextFaraMajuscule("1051", "106"), 0);
    EXPECT_LT(CompareTextFaraMajuscule("531", "5311"), 0);
    EXPECT_GT(CompareTextFaraMajuscule("t5", "5"), 0);
}

} // namespace kpv
