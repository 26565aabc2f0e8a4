#pragma once

// The budget classification's catalogue as it is written in the program: literal tables of
// codes and names, from which the delivered entries are prepared once per process.
// Only IncarcaClasificatiiBugetFiltrat calls into it.

#include "config/budget/IncarcaClasificatiiBuget.h"

#include <span>
#include <string_view>

namespace kpv {

namespace CatalogBuget {

struct TIntrareEconomica {
    const char* Cod;
    const char* Denumire;
    const char* Formula;
};

// A revenue group total ("9876" and a serial) or a source's revenue grand total.
struct TTotalGrupa {
    const char* Cod;
    const char* Denumire;
    const char* Formula;
};

struct TSursaCatalog {
    const char* Cod;
    const char* Denumire;
    std::span<const char* const> Functionale; // keys in fill order
    std::span<const char* const> Venituri;    // keys in fill order, group totals included
    std::span<const TTotalGrupa> Grupe;
};

// An entry whose formula is not the one its key list implies.
struct TAbatere {
    const char* Sursa;
    bool Functionala; // false: a revenue entry
    const char* Cod;
    const char* Formula;
};

// Economic entries in fill order, formulas as written.
std::span<const TIntrareEconomica> Economice();
// The eight sources in fill order.
std::span<const TSursaCatalog> Surse();
std::span<const TAbatere> Abateri();

// Name of a functional or revenue entry that is not an invented total; an empty view
// when the catalogue has none. Names are kept per code without the source pair, so
// "65.02.03" and "65.10.03" share one name, unless a source has its own.
std::string_view DenumireFunctionala(std::string_view Sursa, std::string_view Cod);
std::string_view DenumireVenit(std::string_view Sursa, std::string_view Cod);

// Name of the functional grand total of every source.
inline constexpr std::string_view DenumireTotalCheltuieli = "TOTAL CHELTUIELI";

} // namespace CatalogBuget

// Delivers the catalogue through the four callbacks (see IncarcaClasificatiiBugetFiltrat,
// which checks them first). Every call makes the same calls in the same order.
void IncarcaClasificatiiBuget(const TProcAdaugaSursa& AdaugaSursa, const TProcAdaugaClasificatie& AdaugaFunctionala,
                              const TProcAdaugaClasificatie& AdaugaVenit,
                              const TProcAdaugaClasificatieEconomica& AdaugaEconomica);

} // namespace kpv
