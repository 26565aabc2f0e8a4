/*
 * Prepares the budget classifications from the literal tables and hands them to the caller's
 * callbacks. The first request builds the whole catalogue: economic entries are copied with their
 * own formulas, while the functional and revenue entries of each source are given a name and a
 * formula. Later requests reuse that result. Delivery sends the economic entries first, then the
 * sources in a fixed order, each source ahead of its functional and revenue entries. A missing
 * name or source ends in std::logic_error.
 */
#include "config/budget/CatalogBuget.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

// The catalogue delivers its entries as prepared strings, built from the literal tables the
// first time it is asked and kept for the life of the process. Formulas of the functional and
// revenue lists follow from their keys:
//  - an entry with dotted code c adds, in list order, the entries whose code is c, "." and one
//    more pair (a leaf has none);
//  - a part heading of a functional list (two pairs, the first one of 50, 59, 64, 69, 79, 96)
//    adds the two-pair chapters that follow it up to the next part heading;
//  - a functional grand total adds its source's six part headings;
//  - revenue totals and group totals carry the formulas of their group table;
//  - the entries of Abateri() carry their own formula.

namespace kpv {

namespace CatalogBuget {
namespace {

// Cod keeps its dots, whereas the formulas derived from keys name codes without them. An empty
// Formula means that there is nothing to add.
struct TIntrarePregatita {
    std::string Cod;
    std::string Denumire;
    std::string Formula;
};

// Both lists keep the order of the source's tables, which is also the order of delivery.
struct TSursaPregatita {
    std::string Cod;
    std::string Denumire;
    std::vector<TIntrarePregatita> Functionale;
    std::vector<TIntrarePregatita> Venituri;
};

struct TCatalogPregatit {
    std::vector<TIntrarePregatita> Economice;
    std::vector<TSursaPregatita> Surse;
};

// Also the order of the terms in a functional grand total.
constexpr std::array<std::string_view, 6> PartiFunctionale = {"50", "59", "64", "69", "79", "96"};

// For example, "65.02.03" becomes "650203".
std::string FaraPuncte(std::string_view Cod) {
    std::string Rezultat;
    std::copy_if(Cod.begin(), Cod.end(), std::back_inserter(Rezultat), [](char C) { return C != '.'; });
    return Rezultat;
}

bool EsteCifra(char C) { return C >= '0' && C <= '9'; }

// Two pairs of digits: a chapter, or a part heading of a functional list.
bool AreDouaPerechi(std::string_view Cod) { return Cod.size() == 5 && Cod[2] == '.'; }

// "50.02" is a part heading and "51.02" an ordinary chapter. "50.02.01" is neither, because only
// codes of exactly two pairs qualify.
bool EsteParte(std::string_view Cod) {
    return AreDouaPerechi(Cod) &&
           std::find(PartiFunctionale.begin(), PartiFunctionale.end(), Cod.substr(0, 2)) != PartiFunctionale.end();
}

bool EsteCopilDirect(std::string_view Parinte, std::string_view Cod) {
    const std::size_t L = Parinte.size();
    return Cod.size() == L + 3 && Cod.starts_with(Parinte) && Cod[L] == '.' && EsteCifra(Cod[L + 1]) &&
           EsteCifra(Cod[L + 2]);
}

// Returns nullptr when the entry has no formula of its own. The flag keeps the two lists apart, so
// a functional exception does not touch a revenue entry with the same code. The first match wins.
const char* FormulaAbatere(std::string_view Sursa, bool Functionala, std::string_view Cod) {
    for (const TAbatere& A : Abateri())
        if (A.Functionala == Functionala && Sursa == A.Sursa && Cod == A.Cod)
            return A.Formula;
    return nullptr;
}

// Scans the whole list, so children need not stand next to their parent. Children 65.02.03 and
// 65.02.04 give "+650203+650204"; every term, the first included, starts with a plus.
std::string FormulaCopii(std::span<const char* const> Chei, std::string_view Cod) {
    std::string Formula;
    for (std::string_view Alt : Chei)
        if (EsteCopilDirect(Cod, Alt))
            Formula += "+" + FaraPuncte(Alt);
    return Formula;
}

std::string FormulaParte(std::span<const char* const> Chei, std::size_t Index) {
    std::string Formula;
    for (std::size_t I = Index + 1; I < Chei.size(); ++I) {
        const std::string_view Alt = Chei[I];
        if (EsteParte(Alt))
            break;
        if (AreDouaPerechi(Alt))
            Formula += "+" + FaraPuncte(Alt);
    }
    return Formula;
}

// Callers go on without a return after this call and rely on it not coming back;
// PregatesteVenituri dereferences its group iterator right after it.
[[noreturn]] void LipsaDenumire(std::string_view Sursa, std::string_view Cod) {
    throw std::logic_error("Catalogul bugetar nu are denumire pentru " + std::string(Cod) + " (sursa " +
                           std::string(Sursa) + ")");
}

std::vector<TIntrarePregatita> PregatesteFunctionale(const TSursaCatalog& Sursa) {
    std::vector<TIntrarePregatita> Lista;
    const std::span<const char* const> Chei = Sursa.Functionale;
    // Goes by index because FormulaParte must look ahead from the current position.
    for (std::size_t I = 0; I < Chei.size(); ++I) {
        const std::string_view Cod = Chei[I];
        TIntrarePregatita Intrare{std::string(Cod), {}, {}};
        if (EsteCodTotalInventat(Cod)) {
            Intrare.Denumire = DenumireTotalCheltuieli;
            // Source "02" gives "+5002+5902+6402+6902+7902+9602". The six terms are written
            // without checking that the headings are in the list.
            for (std::string_view Parte : PartiFunctionale)
                Intrare.Formula += "+" + std::string(Parte) + Sursa.Cod;
        } else {
            Intrare.Denumire = DenumireFunctionala(Sursa.Cod, Cod);
            if (Intrare.Denumire.empty())
                LipsaDenumire(Sursa.Cod, Cod);
            // The order of these tests matters. An entry's own formula overrides the derived ones,
            // and a part heading must be caught before the last case, which would look for codes
            // such as "50.02.01" instead of the chapters that follow.
            if (const char* Abatere = FormulaAbatere(Sursa.Cod, true, Cod))
                Intrare.Formula = Abatere;
            else if (EsteParte(Cod))
                Intrare.Formula = FormulaParte(Chei, I);
            else
                Intrare.Formula = FormulaCopii(Chei, Cod);
        }
        Lista.push_back(std::move(Intrare));
    }
    return Lista;
}

std::vector<TIntrarePregatita> PregatesteVenituri(const TSursaCatalog& Sursa) {
    std::vector<TIntrarePregatita> Lista;
    for (std::string_view Cod : Sursa.Venituri) {
        TIntrarePregatita Intrare{std::string(Cod), {}, {}};
        if (EsteCodTotalInventat(Cod)) {
            // A total's name and formula both come from the source's group table, so a total code
            // without a group there cannot be prepared.
            const auto Grupa = std::find_if(Sursa.Grupe.begin(), Sursa.Grupe.end(),
                                            [&](const TTotalGrupa& G) { return Cod == G.Cod; });
            if (Grupa == Sursa.Grupe.end())
                LipsaDenumire(Sursa.Cod, Cod);
            Intrare.Denumire = Grupa->Denumire;
            Intrare.Formula = Grupa->Formula;
        } else {
            Intrare.Denumire = DenumireVenit(Sursa.Cod, Cod);
            if (Intrare.Denumire.empty())
                LipsaDenumire(Sursa.Cod, Cod);
            const char* Abatere = FormulaAbatere(Sursa.Cod, false, Cod);
            // Revenue lists have no part headings, so a two-pair code adds its direct children
            // like any other entry.
            Intrare.Formula = Abatere ? std::string(Abatere) : FormulaCopii(Sursa.Venituri, Cod);
        }
        Lista.push_back(std::move(Intrare));
    }
    return Lista;
}

TCatalogPregatit Pregateste() {
    TCatalogPregatit Catalog;
    for (const TIntrareEconomica& E : Economice())
        Catalog.Economice.push_back({E.Cod, E.Denumire, E.Formula});
    for (const TSursaCatalog& S : Surse())
        Catalog.Surse.push_back({S.Cod, S.Denumire, PregatesteFunctionale(S), PregatesteVenituri(S)});
    return Catalog;
}

// Built on first use; the initialisation of a function-local static is thread-safe.
const TCatalogPregatit& CatalogPregatit() {
    // If the preparation throws, the static stays uninitialised and the next call tries again.
    static const TCatalogPregatit Catalog = Pregateste();
    return Catalog;
}

// An unknown source throws before any callback runs for it, but sources delivered earlier have
// already reached the caller.
void IncarcaSursa(std::string_view Cod, const TProcAdaugaSursa& AdaugaSursa,
                  const TProcAdaugaClasificatie& AdaugaFunctionala, const TProcAdaugaClasificatie& AdaugaVenit) {
    const std::vector<TSursaPregatita>& Surse = CatalogPregatit().Surse;
    const auto It = std::find_if(Surse.begin(), Surse.end(), [&](const TSursaPregatita& S) { return S.Cod == Cod; });
    if (It == Surse.end())
        throw std::logic_error("Catalogul bugetar nu are sursa " + std::string(Cod));
    const TSursaPregatita& Sursa = *It;
    // Comes before the entries, which refer to the source by its code.
    AdaugaSursa(Sursa.Cod, Sursa.Denumire);
    for (const TIntrarePregatita& E : Sursa.Functionale)
        AdaugaFunctionala(Sursa.Cod, E.Cod, E.Denumire, E.Formula);
    for (const TIntrarePregatita& E : Sursa.Venituri)
        AdaugaVenit(Sursa.Cod, E.Cod, E.Denumire, E.Formula);
}

// One filler per source.
void IncarcaSursa02(const TProcAdaugaSursa& S, const TProcAdaugaClasificatie& F, const TProcAdaugaClasificatie& V) {
    IncarcaSursa("02", S, F, V);
}
void IncarcaSursa01(const TProcAdaugaSursa& S, const TProcAdaugaClasificatie& F, const TProcAdaugaClasificatie& V) {
    IncarcaSursa("01", S, F, V);
}
void IncarcaSursa11(const TProcAdaugaSursa& S, const TProcAdaugaClasificatie& F, const TProcAdaugaClasificatie& V) {
    IncarcaSursa("11", S, F, V);
}
void IncarcaSursa10(const TProcAdaugaSursa& S, const TProcAdaugaClasificatie& F, const TProcAdaugaClasificatie& V) {
    IncarcaSursa("10", S, F, V);
}
void IncarcaSursa07(const TProcAdaugaSursa& S, const TProcAdaugaClasificatie& F, const TProcAdaugaClasificatie& V) {
    IncarcaSursa("07", S, F, V);
}
void IncarcaSursa06(const TProcAdaugaSursa& S, const TProcAdaugaClasificatie& F, const TProcAdaugaClasificatie& V) {
    IncarcaSursa("06", S, F, V);
}
void IncarcaSursa15(const TProcAdaugaSursa& S, const TProcAdaugaClasificatie& F, const TProcAdaugaClasificatie& V) {
    IncarcaSursa("15", S, F, V);
}
void IncarcaSursa08(const TProcAdaugaSursa& S, const TProcAdaugaClasificatie& F, const TProcAdaugaClasificatie& V) {
    IncarcaSursa("08", S, F, V);
}

} // namespace
} // namespace CatalogBuget

void IncarcaClasificatiiBuget(const TProcAdaugaSursa& AdaugaSursa, const TProcAdaugaClasificatie& AdaugaFunctionala,
                              const TProcAdaugaClasificatie& AdaugaVenit,
                              const TProcAdaugaClasificatieEconomica& AdaugaEconomica) {
    using namespace CatalogBuget;
    // The whole catalogue is prepared before the first callback, so a missing name throws while
    // the caller has still received nothing.
    for (const TIntrarePregatita& E : CatalogPregatit().Economice)
        AdaugaEconomica(E.Cod, E.Denumire, E.Formula);
    // These calls fix the order in which the caller receives the sources. A new source in the
    // tables is prepared but not delivered until it gets a call here.
    IncarcaSursa02(AdaugaSursa, AdaugaFunctionala, AdaugaVenit);
    IncarcaSursa01(AdaugaSursa, AdaugaFunctionala, AdaugaVenit);
    IncarcaSursa11(AdaugaSursa, AdaugaFunctionala, AdaugaVenit);
    IncarcaSursa10(AdaugaSursa, AdaugaFunctionala, AdaugaVenit);
    IncarcaSursa07(AdaugaSursa, AdaugaFunctionala, AdaugaVenit);
    IncarcaSursa06(AdaugaSursa, AdaugaFunctionala, AdaugaVenit);
    IncarcaSursa15(AdaugaSursa, AdaugaFunctionala, AdaugaVenit);
    IncarcaSursa08(AdaugaSursa, AdaugaFunctionala, AdaugaVenit);
}

} // namespace kpv
