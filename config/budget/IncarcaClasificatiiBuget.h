#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace kpv {

// The built-in budget classification (first quarter of 2006) is delivered one entry at a
// time through these callbacks; whoever loads it decides what to keep. The callee copies
// whatever it keeps: the strings live only for the duration of the call.
//
// Formula is empty for a leaf, else a run of parts, each a sign and a code without dots
// ("+01+70+79", "+98761003+98761016-1102").
using TProcAdaugaSursa = std::function<void(const std::string& Cod, const std::string& Denumire)>;
using TProcAdaugaClasificatie = std::function<void(const std::string& Sursa, const std::string& Cod,
                                                   const std::string& Denumire, const std::string& Formula)>;
using TProcAdaugaClasificatieEconomica =
    std::function<void(const std::string& Cod, const std::string& Denumire, const std::string& Formula)>;

// Codes the program invents for totals ("98763", "9876102", "98761003") start with this
// prefix; they belong to no official classification, so screens leave their code column
// empty and the LOT export skips them.
inline constexpr std::string_view PrefixCodTotalInventat = "9876";
bool EsteCodTotalInventat(std::string_view Cod);

// Delivers the whole classification, synchronously and always in the same order:
// the 276 economic entries first, then for each of the eight funding sources
// ("02", "01", "11", "10", "07", "06", "15", "08") the source itself, its functional
// entries and its revenue entries. Within each list a parent precedes its children and
// the first entry is the list's grand total. 1,813 calls in all.
// Throws std::invalid_argument, before any call, when a callback is empty.
void IncarcaClasificatiiBugetFiltrat(const TProcAdaugaSursa& AdaugaSursa,
                                     const TProcAdaugaClasificatie& AdaugaFunctionala,
                                     const TProcAdaugaClasificatie& AdaugaVenit,
                                     const TProcAdaugaClasificatieEconomica& AdaugaEconomica);

} // namespace kpv
