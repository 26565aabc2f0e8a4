/*
 * Checks the budget classification catalogue: its financing sources with their functional and
 * revenue entries, the separate economic list, and the splitting of formulas into added and
 * subtracted codes. The fixture builds the built-in catalogue once and hands it out as const, so
 * the tests that read it share one object and cannot disturb each other. Tests that need other
 * data pass their own loader, a callable that receives one callback per kind of entry and delivers
 * the data by calling them. A source has to be delivered before the functional or revenue entries
 * that name it.
 */
#include "config/budget/TClasificatiiBuget.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace kpv {

namespace {

using Coduri = std::vector<std::string>;

class ClasificatiiBuget : public ::testing::Test {
protected:
    // GoogleTest runs this once before the suite's first test. The pointer is null until then, so
    // Clasificari() may be used only from tests of this fixture.
    static void SetUpTestSuite() { ClasificariIncarcate = new TClasificatiiBuget(); }
    static void TearDownTestSuite() {
        delete ClasificariIncarcate;
        ClasificariIncarcate = nullptr;
    }

    static const TClasificatiiBuget& Clasificari() { return *ClasificariIncarcate; }

    // Scans from the front and returns the first entry whose code matches exactly, or null. The
    // result points into the list, so it stays valid only as long as the catalogue that owns it.
    static const TClasificatieBuget* Cauta(const TListaClasificatii& Lista, const std::string& Cod) {
        for (const TClasificatieBuget& C : Lista)
            if (C.Cod == Cod)
                return &C;
        return nullptr;
    }

private:
    static inline TClasificatiiBuget* ClasificariIncarcate = nullptr;
};

TEST_F(ClasificatiiBuget, HoldsTheEightSourcesInOrderAndTheEconomicList) {
    const TListaSurseDeFinantare& Surse = Clasificari().Surse();
    Coduri Ordine;
    for (std::size_t I = 0; I < Surse.Count(); ++I)
        Ordine.push_back(Surse.Sursa(I).Cod);
    // Vector equality compares size and position, so this fixes the delivery order too. That order
    // is not numeric: 11 comes before 10, and 08 is last.
    EXPECT_EQ(Ordine, (Coduri{"02", "01", "11", "10", "07", "06", "15", "08"}));
    EXPECT_EQ(Surse.Sursa(0).Denumire, "Bugetul local");
    EXPECT_EQ(Clasificari().Economice().Count(), 276u);
    // Indexes start at 0, so with eight sources 7 is the last valid one and 8 the first to be
    // refused. The same holds for 276 in the economic list.
    EXPECT_THROW(Surse.Sursa(8), std::out_of_range);
    EXPECT_THROW(Clasificari().Economice().Clasificatie(276), std::out_of_range);

    // These are sums over the sources. An entry moved from one source to another would leave them
    // unchanged.
    std::size_t Functionale = 0;
    std::size_t Venituri = 0;
    for (std::size_t I = 0; I < Surse.Count(); ++I) {
        Functionale += Surse.Sursa(I).Functionale.Count();
        Venituri += Surse.Sursa(I).Venituri.Count();
    }
    EXPECT_EQ(Functionale, 1034u);
    EXPECT_EQ(Venituri, 495u);
}

TEST_F(ClasificatiiBuget, FindsASourceByItsExactCode) {
    const TSursaDeFinantare* S07 = Clasificari().Surse().Cauta("07");
    ASSERT_NE(S07, nullptr);
    EXPECT_EQ(S07->Denumire, "Buget credite interne");
    EXPECT_EQ(S07->Venituri.Count(), 0u);
    EXPECT_EQ(S07->Functionale.Count(), 71u);
    // Near misses of real codes: the lookup neither pads, shortens nor trims, so "7", "007" and
    // "02 " find nothing.
    for (const char* Absent : {"99", "7", "007", "", "02 "})
        EXPECT_EQ(Clasificari().Surse().Cauta(Absent), nullptr) << Absent;
}

TEST_F(ClasificatiiBuget, SplitsEveryFormulaIntoPlusAndMinus) {
    const TClasificatieBuget* Total = Cauta(Clasificari().Economice(), "98763");
    ASSERT_NE(Total, nullptr);
    EXPECT_EQ(Total->Plus, (Coduri{"01", "70", "79"}));
    EXPECT_TRUE(Total->Minus.empty());
    EXPECT_FALSE(Total->EsteFrunza());

    const TClasificatieBuget* Proprii = Cauta(Clasificari().Surse().Cauta("02")->Venituri, "98761002");
    ASSERT_NE(Proprii, nullptr);
    EXPECT_EQ(Proprii->Denumire, "VENITURI PROPRII");
    EXPECT_EQ(Proprii->Plus, (Coduri{"98761003", "98761016"}));
    // Both sides are filled here: 98761002 is 98761003 plus 98761016 less 1102, and the codes are
    // stored without their signs.
    EXPECT_EQ(Proprii->Minus, Coduri{"1102"});

    const TClasificatieBuget* Frunza = Cauta(Clasificari().Economice(), "10.01.01");
    ASSERT_NE(Frunza, nullptr);
    EXPECT_TRUE(Frunza->EsteFrunza());
}

// The picker offers only leaves; source "07" has 71 entries, 41 of them leaves, and its first
// entry, the grand total, is not one.
TEST_F(ClasificatiiBuget, TellsLeavesFromTotals) {
    const TListaClasificatiiFunctionale& F = Clasificari().Surse().Cauta("07")->Functionale;
    std::size_t Frunze = 0;
    for (const TClasificatieFunctionala& C : F)
        Frunze += C.EsteFrunza() ? 1 : 0;
    EXPECT_EQ(Frunze, 41u);
    EXPECT_EQ(F.Clasificatie(0).Cod, "9876107");
    EXPECT_EQ(F.Clasificatie(0).Denumire, "TOTAL CHELTUIELI");
    EXPECT_FALSE(F.Clasificatie(0).EsteFrunza());
}

TEST_F(ClasificatiiBuget, TwoInstancesAreIdentical) {
    const TClasificatiiBuget Alta;
    // The counts must match before the loop, because the same index is used on both catalogues and
    // would run past the end of the shorter one.
    ASSERT_EQ(Alta.Surse().Count(), Clasificari().Surse().Count());
    for (std::size_t I = 0; I < Alta.Surse().Count(); ++I) {
        const TSursaDeFinantare& A = Alta.Surse().Sursa(I);
        const TSursaDeFinantare& B = Clasificari().Surse().Sursa(I);
        EXPECT_EQ(A.Cod, B.Cod);
        ASSERT_EQ(A.Functionale.Count(), B.Functionale.Count());
        for (std::size_t J = 0; J < A.Functionale.Count(); ++J) {
            EXPECT_EQ(A.Functionale.Clasificatie(J).Cod, B.Functionale.Clasificatie(J).Cod);
            EXPECT_EQ(A.Functionale.Clasificatie(J).Denumire, B.Functionale.Clasificatie(J).Denumire);
            EXPECT_EQ(A.Functionale.Clasificatie(J).Plus, B.Functionale.Clasificatie(J).Plus);
        }
    }
}

// A sign opens a part that runs to the next sign or the end of the text, and the sign picks the
// list. Empty parts are dropped: "+12++13-" gives only 12 and 13.
TEST(DescompuneFormula, SplitsAsWritten) {
    struct Caz {
        const char* Nume;
        const char* Formula;
        Coduri Plus;
        Coduri Minus;
    };
    const Caz Cazuri[] = {
        {"empty", "", {}, {}},
        {"plain sum", "+01+70+79", {"01", "70", "79"}, {}},
        {"one subtracted part", "+98761003+98761016-1102", {"98761003", "98761016"}, {"1102"}},
        {"text before the first sign is dropped", "abc+12", {"12"}, {}},
        {"no sign at all", "12", {}, {}},
        {"doubled and trailing signs make no empty part", "+12++13-", {"12", "13"}, {}},
        {"only subtracted", "-5", {}, {"5"}},
        {"order kept on both sides", "-3+1-2+4", {"1", "4"}, {"3", "2"}},
        {"characters kept as written", "+ 10.01 +x", {" 10.01 ", "x"}, {}},
        {"a sign right after another", "+-7", {}, {"7"}},
    };
    for (const Caz& C : Cazuri) {
        // New vectors for each case, so no parts can carry over from the case before.
        Coduri Plus;
        Coduri Minus;
        TClasificatiiBuget::DescompuneFormula(C.Formula, Plus, Minus);
        EXPECT_EQ(Plus, C.Plus) << C.Nume;
        EXPECT_EQ(Minus, C.Minus) << C.Nume;
    }
}

// A loader of our own, to reach what the built-in catalogue never does.
TEST_F(ClasificatiiBuget, RefusesAnEntryOfASourceNotYetDelivered) {
    // The entry for 02 follows its source and is acceptable; the one for 01 names a source that
    // was never delivered, and that makes the constructor throw.
    const auto Incarcator = [](const TProcAdaugaSursa& S, const TProcAdaugaClasificatie& F,
                               const TProcAdaugaClasificatie&, const TProcAdaugaClasificatieEconomica&) {
        S("02", "Bugetul local");
        F("02", "51.02", "Autoritati", "");
        F("01", "51.01", "Autoritati", "");
    };
    EXPECT_THROW(TClasificatiiBuget{Incarcator}, std::invalid_argument);

    // The same rule on the revenue callback, this time with no source delivered at all.
    const auto Venit = [](const TProcAdaugaSursa&, const TProcAdaugaClasificatie&, const TProcAdaugaClasificatie& V,
                          const TProcAdaugaClasificatieEconomica&) { V("11", "36.11", "Diverse", ""); };
    EXPECT_THROW(TClasificatiiBuget{Venit}, std::invalid_argument);
}

TEST_F(ClasificatiiBuget, KeepsWhatAnotherLoaderDelivers) {
    const auto Incarcator = [](const TProcAdaugaSursa& S, const TProcAdaugaClasificatie& F,
                               const TProcAdaugaClasificatie& V, const TProcAdaugaClasificatieEconomica& E) {
        // Economic entries belong to no source, so they may come before the first one.
        E("98763", "Total", "+01");
        E("01", "Curente", "");
        S("02", "Bugetul local");
        F("02", "9876102", "TOTAL CHELTUIELI", "+5002");
        V("02", "9876202", "TOTAL VENITURI", "+0102-0202");
    };
    const TClasificatiiBuget C(Incarcator);
    ASSERT_EQ(C.Economice().Count(), 2u);
    EXPECT_EQ(C.Economice().Clasificatie(0).Plus, Coduri{"01"});
    const TSursaDeFinantare* S = C.Surse().Cauta("02");
    ASSERT_NE(S, nullptr);
    EXPECT_EQ(S->Functionale.Clasificatie(0).Plus, Coduri{"5002"});
    EXPECT_EQ(S->Venituri.Clasificatie(0).Minus, Coduri{"0202"});
}

TEST(ListaSurseDeFinantare, RefusesASecondSourceOfTheSameCode) {
    TListaSurseDeFinantare Lista;
    auto Prima = std::make_unique<TSursaDeFinantare>();
    Prima->Cod = "02";
    Lista.Adauga(std::move(Prima));
    auto ADoua = std::make_unique<TSursaDeFinantare>();
    ADoua->Cod = "02";
    EXPECT_THROW(Lista.Adauga(std::move(ADoua)), std::invalid_argument);
    // The refused duplicate must leave the list as it was, still holding only the first source.
    EXPECT_EQ(Lista.Count(), 1u);
    EXPECT_THROW(Lista.Adauga(nullptr), std::invalid_argument);
}

} // namespace

} // namespace kpv
