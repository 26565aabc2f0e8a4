/*
 * Loads the whole budget classification through the four callbacks of
 * IncarcaClasificatiiBugetFiltrat and checks what comes out: how many calls, in which order, with
 * which codes, names and formulas. Every call becomes one Apel in a single vector, so the
 * interleaving of the kinds survives and can be tested. The fixture makes that vector once for its
 * suite, and its tests only read it, picking one list, one entry or all lists grouped. Some tests
 * compare rows with tables written out here, others compare hashes of whole lists, and one checks
 * rules that hold across a list. The plain tests at the end call the loader with callbacks of
 * their own and check the prefix test for invented totals.
 */
#include "config/budget/IncarcaClasificatiiBuget.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <tuple>
#include <vector>

namespace kpv {

namespace {

// The order of the enumerators matters: AmprentaIntreaga hashes the numeric value (Sursa 0,
// Functionala 1, Venit 2, Economica 3), so inserting or moving one changes every pinned hash that
// covers names and formulas. Lista sorts by it too.
enum class Fel { Sursa, Functionala, Venit, Economica };

// One callback call with its arguments. Fields that a kind of call does not receive stay empty,
// except that a source call has its code in both Sursa and Cod.
struct Apel {
    Fel Tip;
    std::string Sursa; // empty for an economic entry
    std::string Cod;
    std::string Denumire;
    // Signed codes without dots, such as "+01+70+79", that name other entries of the same list; an
    // empty formula marks a leaf.
    std::string Formula;
};

// All four callbacks append to the same vector, so an index in it is the position of the call in
// the whole load. The ordering tests depend on this; a vector per kind would lose where one source
// ends and the next begins.
std::vector<Apel> IncarcaTot() {
    std::vector<Apel> Apeluri;
    IncarcaClasificatiiBugetFiltrat(
        [&](const std::string& Cod, const std::string& Denumire) {
            // The code goes in twice so that a search by source also works for source entries:
            // DinLista(Fel::Sursa, "02") gives just that one.
            Apeluri.push_back({Fel::Sursa, Cod, Cod, Denumire, {}});
        },
        [&](const std::string& S, const std::string& C, const std::string& D, const std::string& F) {
            Apeluri.push_back({Fel::Functionala, S, C, D, F});
        },
        [&](const std::string& S, const std::string& C, const std::string& D, const std::string& F) {
            Apeluri.push_back({Fel::Venit, S, C, D, F});
        },
        [&](const std::string& C, const std::string& D, const std::string& F) {
            // The economic list belongs to no source, so its entries are looked up with an empty
            // Sursa.
            Apeluri.push_back({Fel::Economica, {}, C, D, F});
        });
    return Apeluri;
}

std::string Cifre(const std::string& Cod) {
    std::string R;
    std::copy_if(Cod.begin(), Cod.end(), std::back_inserter(R), [](char C) { return C >= '0' && C <= '9'; });
    return R;
}

// One list of the catalogue: the economic list, or one source's functional or revenue list.
struct Lista {
    // For the economic list, Sursa is empty and the kind alone identifies it.
    Fel Tip;
    std::string Sursa;
    // Needed by the std::map in Liste. Lists sort by kind and then by the source code as text, so
    // "01" comes before "02" although the catalogue delivers "02" first; nothing about delivery
    // order can be read from this map.
    bool operator<(const Lista& Alta) const { return std::tie(Tip, Sursa) < std::tie(Alta.Tip, Alta.Sursa); }
};

// Shares one load among its tests, which get it only as const, so no test can disturb another.
// Tests that need a second load call IncarcaTot themselves.
class CatalogBugetIncarcat : public ::testing::Test {
protected:
    // Runs before the first test of the suite; until then the pointer is null and Apeluri() must
    // not be called.
    static void SetUpTestSuite() { ApeluriIncarcate = new std::vector<Apel>(IncarcaTot()); }
    static void TearDownTestSuite() {
        delete ApeluriIncarcate;
        // Setting the pointer back to null keeps it from dangling between suite runs, as when the
        // program is told to repeat its tests and SetUpTestSuite fills it again.
        ApeluriIncarcate = nullptr;
    }

    static const std::vector<Apel>& Apeluri() { return *ApeluriIncarcate; }

    // Copies the matching entries in the order they were delivered, which the hashes and the front
    // and back checks rely on. An unknown source gives an empty vector, not an error.
    static std::vector<Apel> DinLista(Fel Tip, const std::string& Sursa) {
        std::vector<Apel> R;
        for (const Apel& A : Apeluri())
            if (A.Tip == Tip && A.Sursa == Sursa)
                R.push_back(A);
        return R;
    }

    // Compares the code exactly as delivered, dots included, so "74.08.50." is found only with its
    // trailing dot. The result points into the shared vector, or is null when there is no such
    // entry, and callers assert on that before using it.
    static const Apel* Cauta(Fel Tip, const std::string& Sursa, const std::string& Cod) {
        for (const Apel& A : Apeluri())
            if (A.Tip == Tip && A.Sursa == Sursa && A.Cod == Cod)
                return &A;
        return nullptr;
    }

    // Groups the functional, revenue and economic entries by list. Source calls are left out
    // because each would otherwise form a list of one. A key is created only by pushing an entry,
    // so no vector in the result is empty and front() can be called on each.
    static std::map<Lista, std::vector<Apel>> Liste() {
        std::map<Lista, std::vector<Apel>> R;
        for (const Apel& A : Apeluri())
            if (A.Tip != Fel::Sursa)
                R[{A.Tip, A.Sursa}].push_back(A);
        return R;
    }

private:
    static inline std::vector<Apel>* ApeluriIncarcate = nullptr;
};

// The four counts add up to the total, 8 + 1034 + 495 + 276 = 1813. They also match the per-list
// sizes in CazuriListe: the eight functional lists sum to 1034 and the six revenue lists to 495.
TEST_F(CatalogBugetIncarcat, CountsTheCallsOfEachKind) {
    std::map<Fel, int> Numar;
    // operator[] starts a missing kind at zero, so a kind that is never delivered shows up below
    // as a count of 0.
    for (const Apel& A : Apeluri())
        ++Numar[A.Tip];
    EXPECT_EQ(Numar[Fel::Sursa], 8);
    EXPECT_EQ(Numar[Fel::Functionala], 1034);
    EXPECT_EQ(Numar[Fel::Venit], 495);
    EXPECT_EQ(Numar[Fel::Economica], 276);
    EXPECT_EQ(Apeluri().size(), 1813u);
}

// A second load in the same process must match the first, so nothing the loader might keep between
// calls may alter what it delivers.
TEST_F(CatalogBugetIncarcat, EveryLoadMakesTheSameCalls) {
    const std::vector<Apel> ADoua = IncarcaTot();
    // The loop indexes both vectors with one counter, so unequal sizes have to end the test here.
    ASSERT_EQ(ADoua.size(), Apeluri().size());
    for (std::size_t I = 0; I < ADoua.size(); ++I) {
        EXPECT_EQ(ADoua[I].Tip, Apeluri()[I].Tip) << I;
        EXPECT_EQ(ADoua[I].Cod, Apeluri()[I].Cod) << I;
        EXPECT_EQ(ADoua[I].Denumire, Apeluri()[I].Denumire) << I;
        EXPECT_EQ(ADoua[I].Formula, Apeluri()[I].Formula) << I;
    }
}

TEST_F(CatalogBugetIncarcat, EconomicEntriesComeFirstThenEachSourceWithItsLists) {
    const Apel& Primul = Apeluri().front();
    EXPECT_EQ(Primul.Tip, Fel::Economica);
    EXPECT_EQ(Primul.Cod, "98763");
    EXPECT_EQ(Primul.Denumire, "Total cheltuieli");
    EXPECT_EQ(Primul.Formula, "+01+70+79");
    // The 276 economic entries take indexes 0 to 275, so 275 is the last of them and 276 is the
    // first source call. Adding or removing an economic entry moves both numbers, and the start of
    // the loop below.
    const Apel& UltimaEconomica = Apeluri()[275];
    EXPECT_EQ(UltimaEconomica.Tip, Fel::Economica);
    EXPECT_EQ(UltimaEconomica.Cod, "93.01");
    EXPECT_EQ(UltimaEconomica.Denumire, "Deficit");
    EXPECT_EQ(Apeluri()[276].Tip, Fel::Sursa);
    EXPECT_EQ(Apeluri()[276].Cod, "02");
    EXPECT_EQ(Apeluri()[276].Denumire, "Bugetul local");

    // After the economic block: each source, then its functional entries, then its revenue entries,
    // always passing the source's own code.
    std::vector<std::string> Ordine;
    std::string Curenta;
    // Holds the kind of the call before the current one. It starts as Economica because the entry
    // just before index 276 is economic.
    Fel Precedent = Fel::Economica;
    for (std::size_t I = 276; I < Apeluri().size(); ++I) {
        const Apel& A = Apeluri()[I];
        ASSERT_NE(A.Tip, Fel::Economica) << I;
        if (A.Tip == Fel::Sursa) {
            Ordine.push_back(A.Cod);
            Curenta = A.Cod;
        } else {
            // Curenta is the code from the latest source call, so an entry that carries another
            // source's code, or that arrives before its source is announced, fails here.
            EXPECT_EQ(A.Sursa, Curenta) << A.Cod;
            if (A.Tip == Fel::Functionala) {
                // A functional entry straight after a revenue one means the two lists of a source
                // are mixed or swapped. The next source call resets Precedent, so the first
                // functional entry of a new source passes.
                EXPECT_NE(Precedent, Fel::Venit) << A.Cod;
            }
        }
        Precedent = A.Tip;
    }
    // The delivery order of the sources is fixed and is not numeric; a source that is missing,
    // repeated or moved fails here.
    EXPECT_EQ(Ordine, (std::vector<std::string>{"02", "01", "11", "10", "07", "06", "15", "08"}));
}

TEST_F(CatalogBugetIncarcat, SourcesWithoutRevenueMakeNoRevenueCall) {
    // Looks at the source code passed with each revenue call. The loop below looks at position
    // instead, so it also catches a revenue call made in this stretch under some other source's
    // code.
    EXPECT_TRUE(DinLista(Fel::Venit, "07").empty());
    EXPECT_TRUE(DinLista(Fel::Venit, "06").empty());
    // Between the source calls for "07" and "06", and for "06" and "15", only functional entries.
    bool Intre = false;
    for (const Apel& A : Apeluri()) {
        if (A.Tip == Fel::Sursa) {
            // Recomputed at each source call: it turns on at "07", stays on at "06", which follows
            // directly, and turns off at "15". Before the first source call it is false, so the
            // economic block is not examined.
            Intre = A.Cod == "07" || A.Cod == "06";
        } else if (Intre) {
            EXPECT_EQ(A.Tip, Fel::Functionala) << A.Cod;
        }
    }
}

// Hashes the codes in order, so a changed, added, dropped or moved key changes the result. The
// newline after each code keeps boundaries visible: without it, "01" then "10" would hash like
// "011" then "0".
std::uint64_t Amprenta(const std::vector<Apel>& Lista) {
    std::uint64_t H = 0xcbf29ce484222325ull;
    for (const Apel& A : Lista)
        for (const char C : A.Cod + "\n") {
            // The cast matters where char is signed: a byte above 127 would otherwise be
            // sign-extended to 64 bits and give another hash than on a platform with unsigned
            // char.
            H ^= static_cast<unsigned char>(C);
            // The unsigned multiplication wraps modulo 2 to the 64th, which the hash counts on.
            H *= 0x100000001b3ull;
        }
    return H;
}

// The expected shape of one list. The hash covers the keys exactly; the other fields are there so
// that a failure says something readable.
struct CazLista {
    const char* Nume;
    Fel Tip;
    const char* Sursa;
    // Totals plus leaves. The economic list has 276 entries of which 234 are leaves, and the
    // remaining 42 are the totals written out in TotaluriEconomice.
    std::size_t Intrari;
    // Entries delivered with an empty formula.
    std::size_t Frunze;
    const char* Primul;
    const char* Ultimul;
    std::uint64_t AmprentaCheilor; // FNV-1a of the keys in fill order, each followed by "\n"
};

// Counts, leaves and the exact keys of every list.
const CazLista CazuriListe[] = {
    {"economic", Fel::Economica, "", 276, 234, "98763", "93.01", 0x1f65d33d8acd6034ull},
    {"02 functional", Fel::Functionala, "02", 123, 81, "9876102", "99.02", 0xd4a08eb2b42a3212ull},
    {"02 revenue", Fel::Venit, "02", 119, 74, "9876202", "43.02.08", 0x4cc8430dd5ca7503ull},
    {"01 functional", Fel::Functionala, "01", 145, 118, "9876101", "99.01", 0x719b30d2a0bdc784ull},
    {"01 revenue", Fel::Venit, "01", 180, 134, "9876201", "44.01.03", 0xb87772afcb9a8967ull},
    {"11 functional", Fel::Functionala, "11", 99, 60, "9876111", "99.11", 0xb601360911c8d68aull},
    {"11 revenue", Fel::Venit, "11", 11, 6, "9876211", "36.11.50", 0x92281d97fd6d6368ull},
    {"10 functional", Fel::Functionala, "10", 138, 95, "9876110", "99.10", 0xd6b8a41a125dadc3ull},
    {"10 revenue", Fel::Venit, "10", 81, 53, "9876210", "43.10.09", 0x57afcc1303e94cd0ull},
    {"07 functional", Fel::Functionala, "07", 71, 41, "9876107", "99.07", 0x81afc51211a9acebull},
    {"06 functional", Fel::Functionala, "06", 117, 74, "9876106", "99.06", 0xe3919993c39f28b1ull},
    {"15 functional", Fel::Functionala, "15", 138, 95, "9876115", "99.15", 0xc4f53f9f7f4f4e63ull},
    {"15 revenue", Fel::Venit, "15", 81, 53, "9876215", "43.15.09", 0xd72232b13fb19bceull},
    {"08 functional", Fel::Functionala, "08", 203, 154, "9876108", "99.08", 0x27d4d232f5c66fddull},
    {"08 revenue", Fel::Venit, "08", 23, 10, "9876208", "44.08.03.02", 0x7c11dc9b7a8ae231ull},
};

TEST_F(CatalogBugetIncarcat, EachListHasItsKeysInOrderAndItsLeaves) {
    for (const CazLista& C : CazuriListe) {
        SCOPED_TRACE(C.Nume);
        const std::vector<Apel> L = DinLista(C.Tip, C.Sursa);
        // Also guards the front() and back() calls below, which need a list that is not empty. A
        // wrong size ends the whole test, so later lists are not checked in that run.
        ASSERT_EQ(L.size(), C.Intrari);
        // std::count_if returns a signed count, so the expected number is cast to a signed type to
        // avoid comparing signed with unsigned.
        EXPECT_EQ(std::count_if(L.begin(), L.end(), [](const Apel& A) { return A.Formula.empty(); }),
                  static_cast<long>(C.Frunze));
        EXPECT_EQ(L.front().Cod, C.Primul);
        EXPECT_EQ(L.back().Cod, C.Ultimul);
        EXPECT_EQ(Amprenta(L), C.AmprentaCheilor);
    }
}

// FNV-1a of every call of a list, kind, source, code, name and formula, in fill order.
std::uint64_t AmprentaIntreaga(const std::vector<Apel>& Lista) {
    // Each entry is hashed as kind, source, code, name and formula joined by bars and ended by a
    // newline. The first economic entry, for example, becomes "3||98763|Total
    // cheltuieli|+01+70+79".
    std::uint64_t H = 0xcbf29ce484222325ull;
    for (const Apel& A : Lista)
        for (const char C : std::to_string(static_cast<int>(A.Tip)) + "|" + A.Sursa + "|" + A.Cod + "|" + A.Denumire +
                                "|" + A.Formula + "\n") {
            H ^= static_cast<unsigned char>(C);
            H *= 0x100000001b3ull;
        }
    return H;
}

// The names and formulas of every list as well as its keys: how the catalogue's tables are
// written in the program may change, what it delivers may not.
TEST_F(CatalogBugetIncarcat, EveryListDeliversItsNamesAndFormulasAsPinned) {
    // Covers the same fifteen lists as CazuriListe. When only a hash here fails and the key hash
    // of that list still holds, the change is in a name or a formula.
    const struct {
        Fel Tip;
        const char* Sursa;
        std::uint64_t Amprenta;
    } Cazuri[] = {
        {Fel::Economica, "", 0xeaf6317171722d91ull},     {Fel::Functionala, "02", 0x5ab7c430c88690f2ull},
        {Fel::Venit, "02", 0x6756c6e1d0687624ull},       {Fel::Functionala, "01", 0x0c95ab7226cdfe9full},
        {Fel::Venit, "01", 0x651c6603facd2eecull},       {Fel::Functionala, "11", 0x05c9c5e8c5bbda21ull},
        {Fel::Venit, "11", 0x9fe775bd912af2caull},       {Fel::Functionala, "10", 0x67ddc09331eb5368ull},
        {Fel::Venit, "10", 0x2f78f1c553482f5bull},       {Fel::Functionala, "07", 0xd9d3d84a60784cb7ull},
        {Fel::Functionala, "06", 0x5d8803e553285edcull}, {Fel::Functionala, "15", 0x0250975bc734edafull},
        {Fel::Venit, "15", 0x4f573a4bce604516ull},       {Fel::Functionala, "08", 0x96e906d1b181eaedull},
        {Fel::Venit, "08", 0x3c0cbb92b375a27dull},
    };
    for (const auto& C : Cazuri)
        EXPECT_EQ(AmprentaIntreaga(DinLista(C.Tip, C.Sursa)), C.Amprenta) << static_cast<int>(C.Tip) << " " << C.Sursa;
    // Source calls belong to none of the lists above, so the eight are gathered and hashed
    // together in delivery order. The first of them contributes "0|02|02|Bugetul local|".
    std::vector<Apel> Surse;
    std::copy_if(Apeluri().begin(), Apeluri().end(), std::back_inserter(Surse),
                 [](const Apel& A) { return A.Tip == Fel::Sursa; });
    EXPECT_EQ(AmprentaIntreaga(Surse), 0x17356d782ed670e7ull);
}

// Checks rules that must hold whatever the catalogue contains, so unlike the pinned tables it also
// tests entries added later.
TEST_F(CatalogBugetIncarcat, EveryListKeepsTheInvariantsOfTheClassification) {
    for (const auto& [Cheie, L] : Liste()) {
        SCOPED_TRACE(std::string(Cheie.Sursa) + " list of kind " + std::to_string(int(Cheie.Tip)));
        // Indexed by digits because formula parts are written without dots: the part "650203" has
        // to find "65.02.03".
        std::map<std::string, std::size_t> Pozitie; // digits -> index
        for (std::size_t I = 0; I < L.size(); ++I) {
            // emplace refuses a key already present, so two codes that differ only in their dots
            // are reported. A formula part could not tell such entries apart.
            EXPECT_TRUE(Pozitie.emplace(Cifre(L[I].Cod), I).second) << "two entries with the digits of " << L[I].Cod;
            EXPECT_FALSE(L[I].Denumire.empty()) << L[I].Cod;
        }
        // Each list opens with its grand total, which carries an invented code, such as "98763" or
        // "9876102".
        EXPECT_TRUE(EsteCodTotalInventat(L.front().Cod));
        // A second pass is needed because parts name later entries, so the index must be complete
        // before any formula is checked.
        for (std::size_t I = 0; I < L.size(); ++I) {
            const Apel& A = L[I];
            if (Cheie.Tip != Fel::Economica && !EsteCodTotalInventat(A.Cod)) {
                EXPECT_EQ(A.Cod.substr(3, 2), Cheie.Sursa) << A.Cod;
            }
            // Every part names a later entry of the same list, written without dots.
            std::string Parte;
            // The added "+" closes the last part, which no sign follows. "+01+70+79" thus yields
            // an empty part, then "01", "70" and "79"; a leaf yields a single empty part and
            // nothing to check.
            for (const char C : A.Formula + "+") {
                if (C != '+' && C != '-') {
                    Parte += C;
                    continue;
                }
                // The leading sign of a formula produces an empty part, which is passed over.
                // "740850" is left out of this check; the rows "74.08" and "74.08.50." in Randuri
                // cover it.
                if (!Parte.empty() && Parte != "740850") {
                    EXPECT_EQ(Parte, Cifre(Parte)) << A.Cod;
                    const auto It = Pozitie.find(Parte);
                    // A part must stand strictly after the entry that names it, so an entry cannot
                    // name itself and the checked references cannot form a circle. Going through a
                    // list backwards therefore meets the parts before their total.
                    if (It == Pozitie.end())
                        ADD_FAILURE() << A.Cod << " names " << Parte << ", which the list does not have";
                    else
                        EXPECT_GT(It->second, I) << A.Cod << " comes after its part " << Parte;
                }
                Parte.clear();
            }
        }
    }
}

// One expected catalogue row, used by the three tables of rows below. An empty Formula means the
// row must be a leaf.
struct CazRand {
    Fel Tip;
    const char* Sursa;
    const char* Cod;
    const char* Denumire; // nullptr: a name the classification leaves to the catalogue
    const char* Formula;
};

// The rows the classification is recognised by: the skeleton of the local budget, rows below
// chapters, the grand totals of each list and the two entries that depart from the rules.
const CazRand Randuri[] = {
    {Fel::Functionala, "02", "9876102", "TOTAL CHELTUIELI", "+5002+5902+6402+6902+7902+9602"},
    {Fel::Functionala, "02", "50.02", "Partea I-a SERVICII PUBLICE GENERALE", "+5102+5402+5502+5602"},
    {Fel::Functionala, "02", "51.02", "Autoritati publice si actiuni externe", "+510201"},
    {Fel::Functionala, "02", "54.02", "Alte servicii publice generale", "+540205+540206+540207+540210+540250"},
    {Fel::Functionala, "02", "55.02", "Dobanzi", ""},
    {Fel::Functionala, "02", "56.02", "Transferuri cu caracter general intre diferite nivele ale administratiei",
     "+560206+560207+560209"},
    {Fel::Functionala, "02", "59.02", "Partea a II-a APARARE, ORDINE PUBLICA SI SIGURANTA NATIONALA", "+6002+6102"},
    {Fel::Functionala, "02", "64.02", "Partea a III-a CHELTUIELI SOCIAL-CULTURALE", "+6502+6602+6702+6802"},
    {Fel::Functionala, "02", "65.02", "Invatamant", "+650203+650204+650205+650207+650211+650250"},
    {Fel::Functionala, "02", "65.02.03", "Invatamant prescolar si primar", "+65020301+65020302"},
    {Fel::Functionala, "02", "65.02.03.01", "Invatamant prescolar", ""},
    {Fel::Functionala, "02", "65.02.03.02", "Invatamant primar", ""},
    {Fel::Functionala, "02", "69.02", "Partea a IV-a SERVICII SI DEZVOLTARE PUBLICA, LOCUINTE, MEDIU SI APE",
     "+7002+7402"},
    {Fel::Functionala, "02", "79.02", "Partea a V-a ACTIUNI ECONOMICE", "+8002+8102+8302+8402+8702"},
    {Fel::Functionala, "02", "96.02", "Partea a VII-a REZERVE, EXCEDENT/DEFICIT", "+9702+9802+9902"},
    {Fel::Functionala, "02", "97.02", "Rezerve", ""},
    {Fel::Functionala, "02", "98.02", "Excedent", ""},
    {Fel::Functionala, "02", "99.02", "Deficit", ""},
    {Fel::Functionala, "07", "9876107", "TOTAL CHELTUIELI", "+5007+5907+6407+6907+7907+9607"},
    {Fel::Functionala, "08", "9876108", "TOTAL CHELTUIELI", "+5008+5908+6408+6908+7908+9608"},
    // A part heading sums the chapters up to the next part heading, not their subchapters.
    {Fel::Functionala, "11", "59.11", "Partea a II-a APARARE, ORDINE PUBLICA SI SIGURANTA NATIONALA", "+6111"},
    // The departure of source "08", and the key written with a trailing dot that it reaches.
    {Fel::Functionala, "08", "74.08", nullptr, "+740801+740802+740803+740804+740805+740806+740825+740850"},
    {Fel::Functionala, "08", "74.08.50.", nullptr, ""},
    {Fel::Venit, "02", "9876202", "TOTAL VENITURI", "+98761003+98761016+98761017+98761019"},
    {Fel::Venit, "02", "07.02", "Impozite si taxe pe proprietate", "+070201+070202+070203+070250"},
    {Fel::Venit, "02", "07.02.01", "Impozit pe cladiri", "+07020101+07020102"},
    {Fel::Venit, "02", "07.02.01.01", nullptr, ""},
    {Fel::Venit, "02", "42.02", "Subventii de la bugetul de stat", "+98761020+98761021"},
    {Fel::Venit, "02", "11.02", nullptr, "+110201+110202+110203+110204+110205+110206"},
    {Fel::Venit, "11", "36.11", nullptr, "+361106+361107+361108+361109+361110+361150"},
    {Fel::Venit, "08", "44.08", nullptr, "+440801+440802+440803"},
};

TEST_F(CatalogBugetIncarcat, TellingRowsHaveTheirNamesAndFormulas) {
    for (const CazRand& R : Randuri) {
        SCOPED_TRACE(std::string(R.Sursa) + " " + R.Cod);
        const Apel* A = Cauta(R.Tip, R.Sursa, R.Cod);
        // A missing row ends the test, since the lines below read through the pointer. A wrong
        // name or formula is only recorded, and the remaining rows are still compared.
        ASSERT_NE(A, nullptr);
        // Rows with a null name pin only the formula; their names are covered by the hashes of the
        // full lists.
        if (R.Denumire) {
            EXPECT_EQ(A->Denumire, R.Denumire);
        }
        EXPECT_EQ(A->Formula, R.Formula);
    }
}

// Own revenue is current revenue plus capital revenue less chapter 11.02,
// "+98761003+98761016-1102". Only formulas are searched for a minus, because names may contain
// one, as that of 98761009 does.
TEST_F(CatalogBugetIncarcat, OnlyRevenueGroupVenituriPropriiSubtracts) {
    std::vector<std::string> CuMinus;
    for (const Apel& A : Apeluri())
        if (A.Formula.find('-') != std::string::npos)
            CuMinus.push_back(A.Sursa + "/" + A.Cod);
    EXPECT_EQ(CuMinus, std::vector<std::string>{"02/98761002"});
}

// The revenue group tables, as the classification gives them.
const CazRand CazuriGrupe[] = {
    {Fel::Venit, "02", "9876202", "TOTAL VENITURI", "+98761003+98761016+98761017+98761019"},
    {Fel::Venit, "02", "98761002", "VENITURI PROPRII", "+98761003+98761016-1102"},
    {Fel::Venit, "02", "98761003", "I. VENITURI CURENTE", "+98761004+98761013"},
    {Fel::Venit, "02", "98761004", "A. VENITURI FISCALE", "+98761005+98761009+98761010+98761011+98761012"},
    {Fel::Venit, "02", "98761005", "A1. IMPOZIT PE VENIT, PROFIT SI CASTIGURI DIN CAPITAL",
     "+98761006+98761007+98761008"},
    {Fel::Venit, "02", "98761006", "A11. IMPOZIT PE VENIT, PROFIT SI CASTIGURI DIN CAPITAL DE LA PERSOANE JURIDICE",
     "+0102"},
    {Fel::Venit, "02", "98761007", "A12. IMPOZIT PE VENIT, PROFIT, SI CASTIGURI DIN CAPITAL DE LA PERSOANE FIZICE",
     "+0402"},
    {Fel::Venit, "02", "98761008", "A13. ALTE IMPOZITE PE VENIT, PROFIT SI CASTIGURI DIN CAPITAL", "+0502"},
    {Fel::Venit, "02", "98761009", "A2. IMPOZIT PE SALARII - TOTAL -= Restante din anii anteriori =-", "+0602"},
    {Fel::Venit, "02", "98761010", "A3. IMPOZITE SI TAXE PE PROPRIETATE", "+0702"},
    {Fel::Venit, "02", "98761011", "A4. IMPOZITE SI TAXE PE BUNURI SI SERVICII", "+1102+1202+1502+1602"},
    {Fel::Venit, "02", "98761012", "A6. ALTE IMPOZITE SI TAXE FISCALE", "+1802"},
    {Fel::Venit, "02", "98761013", "C. VENITURI NEFISCALE", "+98761014+98761015"},
    {Fel::Venit, "02", "98761014", "C1. VENITURI DIN PROPRIETATE", "+3002+3102"},
    {Fel::Venit, "02", "98761015", "C2. VENITURI DIN VANZARI DE BUNURI SI SERVICII", "+3302+3402+3502+3602+3702"},
    {Fel::Venit, "02", "98761016", "II. VENITURI DIN CAPITAL", "+3902"},
    {Fel::Venit, "02", "98761017", "III. OPERATIUNI FINANCIARE", "+4002"},
    {Fel::Venit, "02", "98761018", "IV. SUBVENTII", "+98761019"},
    {Fel::Venit, "02", "98761019", "SUBVENTII DE LA ALTE NIVELE ALE ADMINISTRATIEI", "+4202+4302"},
    {Fel::Venit, "02", "98761020", "A. De capital", "+420201+420203+420204+420205+420206+420207+420209+420210"},
    {Fel::Venit, "02", "98761021", "B. Curente", "+420221+420228+420229"},
    {Fel::Venit, "01", "9876201", "TOTAL VENITURI", "+98761024+98761039+98761040+98761041"},
    {Fel::Venit, "01", "98761024", "I. VENITURI CURENTE", "+98761025+98761035+98761036"},
    {Fel::Venit, "01", "98761025", "A. VENITURI FISCALE", "+98761026+98761030+98761031+98761032+98761033+98761034"},
    {Fel::Venit, "01", "98761026", "A1. IMPOZIT PE VENIT, PROFIT SI CASTIGURI DIN CAPITAL",
     "+98761027+98761028+98761029"},
    {Fel::Venit, "01", "98761027", "A11. IMPOZIT PE VENIT, PROFIT SI CASTIGURI DIN CAPITAL DE LA PERSOANE JURIDICE",
     "+0101+0201"},
    {Fel::Venit, "01", "98761028", "A12. IMPOZIT PE VENIT, PROFIT, SI CASTIGURI DIN CAPITAL DE LA PERSOANE FIZICE",
     "+0301+0401"},
    {Fel::Venit, "01", "98761029", "A13. ALTE IMPOZITE PE VENIT, PROFIT SI CASTIGURI DIN CAPITAL", "+0501"},
    {Fel::Venit, "01", "98761030", "A2. IMPOZIT PE SALARII - TOTAL -= Restante din anii anteriori =-", "+0601"},
    {Fel::Venit, "01", "98761031", "A3. IMPOZITE SI TAXE PE PROPRIETATE", "+0701"},
    {Fel::Venit, "01", "98761032", "A4. IMPOZITE SI TAXE PE BUNURI SI SERVICII", "+1001+1101+1201+1401+1501+1601"},
    {Fel::Venit, "01", "98761033", "A5. IMPOZIT PE COMERTUL EXTERIOR SI TRANZACTIILE INTERNATIONALE", "+1701"},
    {Fel::Venit, "01", "98761034", "A6. ALTE IMPOZITE SI TAXE FISCALE", "+1801"},
    {Fel::Venit, "01", "98761035", "B. CONTRIBUTII DE ASIGURARI", "+2001+2101"},
    {Fel::Venit, "01", "98761036", "C. VENITURI NEFISCALE", "+98761037+98761038"},
    {Fel::Venit, "01", "98761037", "C1. VENITURI DIN PROPRIETATE", "+3001+3101"},
    {Fel::Venit, "01", "98761038", "C2. VANZARI DE BUNURI SI SERVICII", "+3301+3401+3501+3601+3701"},
    {Fel::Venit, "01", "98761039", "II. VENITURI DIN CAPITAL", "+3901"},
    {Fel::Venit, "01", "98761040", "III. OPERATIUNI FINANCIARE", "+4001"},
    {Fel::Venit, "01", "98761041", "IV. SUBVENTII", "+4401"},
    {Fel::Venit, "11", "9876211", "TOTAL VENITURI", "+98761044"},
    {Fel::Venit, "11", "98761044", "I. VENITURI CURENTE", "+98761045"},
    {Fel::Venit, "11", "98761045", "C. VENITURI NEFISCALE", "+98761046"},
    {Fel::Venit, "11", "98761046", "C2. VANZARI DE BUNURI SI SERVICII", "+3611"},
    {Fel::Venit, "10", "9876210", "TOTAL VENITURI", "+98761049+98761057+98761058+98761059"},
    {Fel::Venit, "10", "98761049", "I. VENITURI CURENTE", "+98761050+98761053+98761054"},
    {Fel::Venit, "10", "98761050", "A. VENITURI NEFISCALE", "+98761051+98761052"},
    {Fel::Venit, "10", "98761051", "A4. IMPOZITE SI TAXE PE BUNURI SI SERVICII", "+1210+1410+1510+1610"},
    {Fel::Venit, "10", "98761052", "A6. ALTE IMPOZITE SI TAXE FISCALE", "+1810"},
    {Fel::Venit, "10", "98761053", "B. CONTRIBUTII DE ASIGURARI", "+2010"},
    {Fel::Venit, "10", "98761054", "C. VENITURI NEFISCALE", "+98761055+98761056"},
    {Fel::Venit, "10", "98761055", "C1. VENITURI DIN PROPRIETATE", "+3010+3110"},
    {Fel::Venit, "10", "98761056", "C2. VANZARI DE BUNURI SI SERVICII", "+3310+3410+3510+3610+3710"},
    {Fel::Venit, "10", "98761057", "II. VENITURI DIN CAPITAL", "+3910"},
    {Fel::Venit, "10", "98761058", "III. OPERATIUNI FINANCIARE", "+4010"},
    {Fel::Venit, "10", "98761059", "IV. SUBVENTII", "+4310"},
    {Fel::Venit, "15", "9876215", "TOTAL VENITURI", "+98761064+98761072+98761073+98761074"},
    {Fel::Venit, "15", "98761064", "I. VENITURI CURENTE", "+98761065+98761068+98761069"},
    {Fel::Venit, "15", "98761065", "A. VENITURI FISCALE", "+98761066+98761067"},
    {Fel::Venit, "15", "98761066", "A4. IMPOZITE SI TAXE PE BUNURI SI SERVICII", "+1215+1415+1515+1615"},
    {Fel::Venit, "15", "98761067", "A6. ALTE IMPOZITE SI TAXE FISCALE", "+1815"},
    {Fel::Venit, "15", "98761068", "B. CONTRIBUTII DE ASIGURARI", "+2015"},
    {Fel::Venit, "15", "98761069", "C. VENITURI NEFISCALE", "+98761070+98761071"},
    {Fel::Venit, "15", "98761070", "C1. VENITURI DIN PROPRIETATE", "+3015+3115"},
    {Fel::Venit, "15", "98761071", "C2. VANZARI DE BUNURI SI SERVICII", "+3315+3415+3515+3615+3715"},
    {Fel::Venit, "15", "98761072", "II. VENITURI DIN CAPITAL", "+3915"},
    {Fel::Venit, "15", "98761073", "III. OPERATIUNI FINANCIARE", "+4015"},
    {Fel::Venit, "15", "98761074", "IV. SUBVENTII", "+4315"},
    {Fel::Venit, "08", "9876208", "TOTAL VENITURI", "+98761077+98761081"},
    {Fel::Venit, "08", "98761077", "I. VENITURI CURENTE", "+98761078"},
    {Fel::Venit, "08", "98761078", "C. VENITURI NEFISCALE", "+98761079+98761080"},
    {Fel::Venit, "08", "98761079", "C1. VENITURI DIN PROPRIETATE", "+3108"},
    {Fel::Venit, "08", "98761080", "C2. VANZARI DE BUNURI SI SERVICII", "+3608+3708"},
    {Fel::Venit, "08", "98761081", "IV. SUBVENTII", "+4408"},
};

// Together the count and the lookups make the table exact: a group added only to the catalogue
// fails the count, and one removed or recoded there fails the lookup. The 74 rows are 21 for "02",
// 19 for "01", 4 for "11", 12 each for "10" and "15", and 6 for "08".
TEST_F(CatalogBugetIncarcat, RevenueGroupTotalsFollowTheGroupTables) {
    std::size_t Grupe = 0;
    for (const Apel& A : Apeluri())
        if (A.Tip == Fel::Venit && EsteCodTotalInventat(A.Cod))
            ++Grupe;
    EXPECT_EQ(Grupe, std::size(CazuriGrupe));
    for (const CazRand& R : CazuriGrupe) {
        SCOPED_TRACE(std::string(R.Sursa) + " " + R.Cod);
        const Apel* A = Cauta(R.Tip, R.Sursa, R.Cod);
        ASSERT_NE(A, nullptr);
        // The name is compared without a null test, unlike in
        // TellingRowsHaveTheirNamesAndFormulas, so every row of CazuriGrupe has to give one.
        EXPECT_EQ(A->Denumire, R.Denumire);
        EXPECT_EQ(A->Formula, R.Formula);
    }
}

// Totals of the economic classification; every other economic entry is a leaf.
const CazRand TotaluriEconomice[] = {
    {Fel::Economica, "", "98763", "Total cheltuieli", "+01+70+79"},
    {Fel::Economica, "", "01", "CHELTUIELI CURENTE", "+10+20+30+40+50+51+55+57+59"},
    {Fel::Economica, "", "10", "TITLUL I CHELTUIELI DE PERSONAL", "+1001+1002+1003"},
    {Fel::Economica, "", "10.01", "Cheltuieli salariale in bani",
     "+100101+100102+100103+100104+100105+100106+100107+100108+100109+100110+100111+100112+100113+100114+100115+100116+100130"},
    {Fel::Economica, "", "10.02", "Cheltuieli salariale in natura", "+100201+100202+100203+100204+100205+100230"},
    {Fel::Economica, "", "10.03", "Contributii", "+100301+100302+100303+100304+100305+100306"},
    {Fel::Economica, "", "20", "TITLUL II BUNURI SI SERVICII",
     "+2001+2002+2003+2004+2005+2006+2009+2010+2011+2012+2013+2014+2015+2016+2018+2019+2020+2021+2022+2023+2024+2025+2030"},
    {Fel::Economica, "", "20.01", "Bunuri si servicii",
     "+200101+200102+200103+200104+200105+200106+200107+200108+200109+200130"},
    {Fel::Economica, "", "20.03", "Hrana", "+200301+200302"},
    {Fel::Economica, "", "20.04", "Medicamente si materiale sanitare", "+200401+200402+200403+200404"},
    {Fel::Economica, "", "20.05", "Bunuri de natura obiectelor de inventar", "+200501+200503+200530"},
    {Fel::Economica, "", "20.06", "Deplasari, detasari, transferari", "+200601+200602"},
    {Fel::Economica, "", "20.24", "comisioane si alte costuri aferente imprumuturilor", "+202401+202402+202403"},
    {Fel::Economica, "", "20.30", "Alte cheltuieli", "+203001+203002+203003+203004+203006+203007+203008+203009+203030"},
    {Fel::Economica, "", "30", "TITLUL III DOBANZI", "+3001+3002+3003"},
    {Fel::Economica, "", "30.01", "Dobanzi aferente datoriei publice interne", "+300101+300102"},
    {Fel::Economica, "", "30.02", "Dobanzi aferente datoriei publice externe", "+300201+300202+300203+300205"},
    {Fel::Economica, "", "30.03", "Alte dobanzi", "+300301+300302+300303+300304+300305"},
    {Fel::Economica, "", "40", "TITLUL IV SUBVENTII",
     "+4001+4002+4003+4004+4005+4006+4007+4008+4009+4010+4011+4012+4013+4014+4015+4016+4017+4018+4019+4030"},
    {Fel::Economica, "", "50", "TITLUL V FONDURI DE REZERVA", "+5001+5002+5004"},
    {Fel::Economica, "", "51", "TITLUL VI TRANSFERURI INTRE UNITATI ALE ADMINISTRATIEI PUBLICE", "+5101+5102"},
    {Fel::Economica, "", "51.01", "Transferuri curente",
     "+510101+510102+510103+510104+510105+510106+510107+510108+510109+510110+510111+510112+510113+510114+510115+510116+510117+510118+510119+510120+510121+510122+510123+510124+510125+510131"},
    {Fel::Economica, "", "51.02", "Transferuri de capital",
     "+510201+510202+510203+510204+510205+510206+510207+510208+510209+510210+510211+510212"},
    {Fel::Economica, "", "55", "TITLUL VII ALTE TRANSFERURI", "+5501+5502+5503"},
    {Fel::Economica, "", "55.01", "A. Transferuri interne",
     "+550101+550102+550103+550104+550105+550106+550107+550108+550109+550110+550111+550112+550113+550114+550115+550116+550117+550118+550121+550122+550123+550124+550125"},
    {Fel::Economica, "", "55.02", "B.Transferuri curente in strainatate (catre organizatii internationale)",
     "+550201+550202+550204"},
    {Fel::Economica, "", "55.03", "C.Contributia Romaniei la bugetul U.E.", "+550301+550302+550303+550310"},
    {Fel::Economica, "", "57", "TITLUL VIII ASISTENTA SOCIALA", "+5701+5702"},
    {Fel::Economica, "", "57.02", "Ajutoare pentru daune provocate de calamitatile naturale", "+570201+570202"},
    {Fel::Economica, "", "59", "TITLUL IX ALTE CHELTUIELI",
     "+5901+5902+5903+5904+5905+5906+5907+5908+5909+5910+5911+5912+5913+5914+5915+5916+5917+5918+5919+5920+5921+5922+5923+5924"},
    {Fel::Economica, "", "70", "CHELTUIELI DE CAPITAL", "+71+72"},
    {Fel::Economica, "", "71", "TITLUL X ACTIVE NEFINANCIARE", "+7101+7102+7103"},
    {Fel::Economica, "", "71.01", "Active fixe (inclusiv reparatii capitale)", "+710101+710102+710103+710130"},
    {Fel::Economica, "", "71.02", "Stocuri", "+710201"},
    {Fel::Economica, "", "72", "TITLUL XI ACTIVE FINANCIARE", "+7201"},
    {Fel::Economica, "", "72.01", "Active financiare", "+720101"},
    {Fel::Economica, "", "79", "OPERATIUNI FINANCIARE", "+80+81+90"},
    {Fel::Economica, "", "80", "TITLUL XII IMPRUMUTURI", "+8001+8002+8003+8004+8005+8006+8007+8008+8009+8030"},
    {Fel::Economica, "", "81", "TITLUL XIII RAMBURSARI DE CREDITE", "+8101+8102"},
    {Fel::Economica, "", "81.01", "Rambursari de credite externe", "+810101+810102+810105+810106"},
    {Fel::Economica, "", "81.02", "Rambursari de credite interne", "+810201+810202+810205"},
    {Fel::Economica, "", "90", "TITLUL XIV REZERVE, EXCEDENT, DEFICIT", "+9101+9201+9301"},
};

TEST_F(CatalogBugetIncarcat, EconomicTotalsHaveTheirFormulasAndAllOthersAreLeaves) {
    // Collects the codes of the table so that the second half of the test can treat every other
    // economic entry as a leaf.
    std::set<std::string> Totaluri;
    for (const CazRand& R : TotaluriEconomice) {
        SCOPED_TRACE(R.Cod);
        Totaluri.insert(R.Cod);
        const Apel* A = Cauta(Fel::Economica, "", R.Cod);
        ASSERT_NE(A, nullptr);
        EXPECT_EQ(A->Denumire, R.Denumire);
        EXPECT_EQ(A->Formula, R.Formula);
    }
    // Counts distinct codes, so a row pasted twice into the table is noticed. It agrees with
    // CazuriListe: 276 entries less 234 leaves.
    EXPECT_EQ(Totaluri.size(), 42u);
    for (const Apel& A : DinLista(Fel::Economica, "")) {
        // An entry that gains a formula without being listed in TotaluriEconomice fails here.
        if (!Totaluri.contains(A.Cod)) {
            EXPECT_EQ(A.Formula, "") << A.Cod;
        }
    }
}

// Leaves each of the four callbacks empty in turn. All the others count their calls, so the final
// zero shows that the arguments are checked before loading starts. With an empty source callback,
// a late check would already have let the economic entries through, since they come first.
TEST(IncarcaClasificatiiBugetFiltrat, RefusesAnEmptyCallbackBeforeAnyCall) {
    int Apeluri = 0;
    const TProcAdaugaSursa S = [&](const std::string&, const std::string&) { ++Apeluri; };
    // Functional and revenue entries have the same callback signature, so one counter serves both
    // positions.
    const TProcAdaugaClasificatie C = [&](const std::string&, const std::string&, const std::string&,
                                          const std::string&) { ++Apeluri; };
    const TProcAdaugaClasificatieEconomica E = [&](const std::string&, const std::string&, const std::string&) {
        ++Apeluri;
    };
    EXPECT_THROW(IncarcaClasificatiiBugetFiltrat({}, C, C, E), std::invalid_argument);
    EXPECT_THROW(IncarcaClasificatiiBugetFiltrat(S, {}, C, E), std::invalid_argument);
    EXPECT_THROW(IncarcaClasificatiiBugetFiltrat(S, C, {}, E), std::invalid_argument);
    EXPECT_THROW(IncarcaClasificatiiBugetFiltrat(S, C, C, {}), std::invalid_argument);
    EXPECT_EQ(Apeluri, 0);
}

// The LOT export keeps, digits only and in order, the economic codes and one source's revenue
// codes that are not invented totals, ignoring the other callbacks.
TEST(IncarcaClasificatiiBugetFiltrat, ServesALoaderThatKeepsOnlyOfficialCodes) {
    std::vector<std::string> Economice;
    std::vector<std::string> Venituri02;
    // Callbacks for entries this loader ignores still have to be supplied, because empty ones are
    // refused.
    const auto Nimic2 = [](const std::string&, const std::string&) {};
    const auto Nimic4 = [](const std::string&, const std::string&, const std::string&, const std::string&) {};
    IncarcaClasificatiiBugetFiltrat(
        Nimic2, Nimic4,
        [&](const std::string& Sursa, const std::string& Cod, const std::string&, const std::string&) {
            // The revenue callback receives the lists of every source that has revenue, so the
            // source must be tested as well as the code.
            if (Sursa == "02" && !EsteCodTotalInventat(Cod))
                Venituri02.push_back(Cifre(Cod));
        },
        [&](const std::string& Cod, const std::string&, const std::string&) {
            if (!EsteCodTotalInventat(Cod))
                Economice.push_back(Cifre(Cod));
        });
    // The economic list has 276 entries and one invented code, "98763", which leaves 275 and makes
    // "01" the first one kept.
    ASSERT_EQ(Economice.size(), 275u);
    EXPECT_EQ(Economice.front(), "01");
    EXPECT_EQ(Economice[1], "10");
    // Each total is followed directly by its own parts, so the order goes down from "10" to
    // "10.01" to "10.01.01" before moving sideways.
    EXPECT_EQ(Economice[2], "1001");
    EXPECT_EQ(Economice[3], "100101");
    EXPECT_EQ(Economice.back(), "9301");
    // Source "02" has 119 revenue entries, and 21 of them are the invented groups listed in
    // CazuriGrupe, which leaves 98.
    ASSERT_EQ(Venituri02.size(), 98u);
    EXPECT_EQ(Venituri02.front(), "0102");
    EXPECT_EQ(Venituri02.back(), "430208");
}

// The code must begin with "9876", and those four characters alone are enough. "987" is too short,
// "19876" has them in the wrong place, and "98.76" shows that dots are not skipped, so an official
// code such as "98.02" is not mistaken for a total.
TEST(EsteCodTotalInventat, RecognisesTheInventedPrefixOnly) {
    struct Caz {
        const char* Cod;
        bool Inventat;
    };
    for (const Caz& C : {Caz{"98763", true}, Caz{"9876102", true}, Caz{"98761003", true}, Caz{"9876", true},
                         Caz{"987", false}, Caz{"98.76", false}, Caz{"01", false}, Caz{"", false}, Caz{"19876", false}})
        EXPECT_EQ(EsteCodTotalInventat(C.Cod), C.Inventat) << C.Cod;
}

} // namespace

} // namespace kpv
