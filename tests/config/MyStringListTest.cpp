/*
 * Checks a list of account symbols that can carry a parallel list of names, where one index serves
 * both. The chart's loaders feed symbols and names into the list through callbacks. A sorted list
 * keeps text order and drops repeats, while an unsorted one keeps insertion order and repeats;
 * lookups ignore case in both. The names list must be created before names can be set, and from
 * then on inserting, deleting and sorting move each name with its symbol.
 */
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
        Lista_.InsertSymbolOnce("7701");
        Lista_.InsertSymbolOnce("7702");
        IncarcaConturiTrezorerie([this](const std::string& S) { Lista_.InsertSymbolOnce(S); });
        IncarcaConturiBanci([this](const std::string& S) { Lista_.InsertSymbolOnce(S); });
        // SetDenumire in the loop below throws unless the names list exists.
        Lista_.CreeazaDenumiri();
        // The placeholders share one prefix, so a test can tell which names the chart has not
        // replaced.
        for (int I = 0; I < Lista_.Count(); ++I)
            Lista_.SetDenumire(I, "Contul " + Lista_[I]);
    }

    TMyStringList Lista_{true};
};

} // namespace

TEST_F(SortedMyStringList, HoldsTheUnionOfBothListsSortedAsText) {
    // An account present in both loaded lists counts once; 7701 and 7702 are among the 61.
    ASSERT_EQ(Lista_.Count(), 61);
    EXPECT_TRUE(std::is_sorted(Lista_.Simboluri().begin(), Lista_.Simboluri().end()));
    EXPECT_EQ(Lista_[0], "510");
    EXPECT_EQ(Lista_[Lista_.Count() - 1], "7702");
    EXPECT_EQ(Lista_.Denumiri().size(), 61u);
}

TEST_F(SortedMyStringList, SetNameThroughTheChartReplacesEveryPlaceholderName) {
    // The whole chart can be passed through, because SetName ignores accounts that the list does
    // not hold.
    IncarcaConturiBalanta(
        [this](const std::string& S, const std::string& D, const std::string& T) { Lista_.SetName(S, D, T); });
    // IndexOf gives -1 for an absent symbol, which this cast would turn into a huge index, so the
    // account must be in the list.
    EXPECT_EQ(Lista_.Denumiri()[static_cast<size_t>(Lista_.IndexOf("5121"))], "Conturi la banci in lei");
    EXPECT_EQ(Lista_.Denumiri()[static_cast<size_t>(Lista_.IndexOf("7701"))], "Finantarea de la bugetul de stat");
    for (const std::string& Denumire : Lista_.Denumiri())
        EXPECT_NE(Denumire.rfind("Contul ", 0), 0u) << Denumire;
}

TEST_F(SortedMyStringList, SetNameOfAnAbsentSymbolAndInsertOnceOfAPresentOneChangeNothing) {
    const std::vector<std::string> Simboluri = Lista_.Simboluri();
    const std::vector<std::string> Denumiri = Lista_.Denumiri();
    Lista_.SetName("999", "Nimic", "A");
    Lista_.InsertSymbolOnce("5121");
    Lista_.InsertSymbol("5121"); // a sorted list ignores a repeat
    EXPECT_EQ(Lista_.Simboluri(), Simboluri);
    EXPECT_EQ(Lista_.Denumiri(), Denumiri);
}

TEST(MyStringList, UnsortedListKeepsOrderAndRepeatsAndIgnoresCase) {
    TMyStringList Lista;
    for (const char* s : {"5121", "510", "TOTAL", "5121"})
        Lista.InsertSymbol(s);
    EXPECT_EQ(Lista.Simboluri(), (std::vector<std::string>{"5121", "510", "TOTAL", "5121"}));
    EXPECT_EQ(Lista.IndexOf("total"), 2);
    // Of the two equal symbols, at 0 and 3, the first is found.
    EXPECT_EQ(Lista.IndexOf("5121"), 0);
    EXPECT_EQ(Lista.IndexOf("T5"), -1);
    // "Total" matches TOTAL without regard to case and is not added; T5 is new and goes to the
    // end.
    Lista.InsertSymbolOnce("Total");
    Lista.InsertSymbolOnce("T5");
    EXPECT_EQ(Lista.Simboluri(), (std::vector<std::string>{"5121", "510", "TOTAL", "5121", "T5"}));
}

TEST(MyStringList, NamesFollowTheirSymbolsThroughInsertDeleteAndSorting) {
    TMyStringList Lista;
    for (const char* s : {"531", "5121", "T5"})
        Lista.InsertSymbol(s);
    Lista.SetName("531", "Casa", "A"); // no names list yet: nothing happens
    EXPECT_FALSE(Lista.AreDenumiri());
    EXPECT_THROW(Lista.SetDenumire(0, "x"), std::logic_error);

    Lista.CreeazaDenumiri();
    Lista.SetName("531", "Casa", "A");
    Lista.SetName("t5", "Total 5xx", "");
    Lista.InsertSymbol("510");
    EXPECT_EQ(Lista.Denumiri(), (std::vector<std::string>{"Casa", "", "Total 5xx", ""}));

    // Order is by text, not by number: 5121 comes before 531 because 1 is less than 3 in the
    // second place. Casa therefore moves from index 0 to 2 along with 531.
    Lista.SetSorted(true);
    EXPECT_EQ(Lista.Simboluri(), (std::vector<std::string>{"510", "5121", "531", "T5"}));
    EXPECT_EQ(Lista.Denumiri(), (std::vector<std::string>{"", "", "Casa", "Total 5xx"}));

    Lista.Delete(2);
    EXPECT_EQ(Lista.Simboluri(), (std::vector<std::string>{"510", "5121", "T5"}));
    EXPECT_EQ(Lista.Denumiri(), (std::vector<std::string>{"", "", "Total 5xx"}));
    // Add returns the position where the sorted list placed the symbol: 5125 falls between 5121
    // and T5, at 2, and gets an empty name.
    EXPECT_EQ(Lista.Add("5125"), 2);
    EXPECT_EQ(Lista.Denumiri(), (std::vector<std::string>{"", "", "", "Total 5xx"}));
    // Four symbols are left, so 4 is the first index past the end.
    EXPECT_THROW(Lista.Delete(4), std::out_of_range);
    EXPECT_THROW(Lista[-1], std::out_of_range);
}

TEST(MyStringList, CaseBlindTextComparison) {
    EXPECT_EQ(CompareTextFaraMajuscule("TOTAL", "total"), 0);
    // Characters decide, not numeric value: 5 is less than 6 in the third place, although 1051 is
    // the larger number.
    EXPECT_LT(CompareTextFaraMajuscule("1051", "106"), 0);
    // When one text is the beginning of the other, the shorter comes first.
    EXPECT_LT(CompareTextFaraMajuscule("531", "5311"), 0);
    EXPECT_GT(CompareTextFaraMajuscule("t5", "5"), 0);
}

} // namespace kpv
