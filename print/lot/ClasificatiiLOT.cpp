/*
 * Collects codes from the budget catalogue through the loader's four callbacks, of which each
 * function fills in only the one it needs.
 */
#include "print/lot/ClasificatiiLOT.h"

#include "config/budget/IncarcaClasificatiiBuget.h"
#include "core/text/TextFormat.h"

namespace kpv {

namespace {

// The total test sees the code as the catalogue gives it, before KeepDigits strips the separators.
void AdaugaCod(std::vector<std::string>& Lista, const std::string& Cod) {
    if (!EsteCodTotalInventat(Cod))
        Lista.push_back(KeepDigits(Cod));
}

// Empty callbacks for the catalogue sections a caller does not want.
void Nimic(const std::string&, const std::string&) {}
void NimicClasificatie(const std::string&, const std::string&, const std::string&, const std::string&) {}
void NimicEconomic(const std::string&, const std::string&, const std::string&) {}

} // namespace

std::vector<std::string> ClasificatiiEconomiceLOT() {
    std::vector<std::string> Lista;
    IncarcaClasificatiiBugetFiltrat(
        Nimic, NimicClasificatie, NimicClasificatie,
        [&Lista](const std::string& Cod, const std::string&, const std::string&) { AdaugaCod(Lista, Cod); });
    return Lista;
}

// Keeps the codes whose source equals Sursa exactly; an unknown source gives an empty list.
std::vector<std::string> ClasificatiiVenitLOT(const std::string& Sursa) {
    std::vector<std::string> Lista;
    IncarcaClasificatiiBugetFiltrat(
        Nimic, NimicClasificatie,
        [&Lista, &Sursa](const std::string& SursaCod, const std::string& Cod, const std::string&, const std::string&) {
            if (SursaCod == Sursa)
                AdaugaCod(Lista, Cod);
        },
        NimicEconomic);
    return Lista;
}

} // namespace kpv
