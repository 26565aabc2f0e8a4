/*
 * Checks that all four callbacks are present, then hands them to the catalogue, which makes the
 * calls.
 */
#include "config/budget/IncarcaClasificatiiBuget.h"

#include "config/budget/CatalogBuget.h"

#include <stdexcept>

namespace kpv {

bool EsteCodTotalInventat(std::string_view Cod) { return Cod.starts_with(PrefixCodTotalInventat); }

void IncarcaClasificatiiBugetFiltrat(const TProcAdaugaSursa& AdaugaSursa,
                                     const TProcAdaugaClasificatie& AdaugaFunctionala,
                                     const TProcAdaugaClasificatie& AdaugaVenit,
                                     const TProcAdaugaClasificatieEconomica& AdaugaEconomica) {
    // Checked up front because calling an empty std::function throws std::bad_function_call, which
    // would otherwise stop the load midway with some entries already delivered.
    if (!AdaugaSursa || !AdaugaFunctionala || !AdaugaVenit || !AdaugaEconomica)
        throw std::invalid_argument("IncarcaClasificatiiBugetFiltrat: every callback is required");
    IncarcaClasificatiiBuget(AdaugaSursa, AdaugaFunctionala, AdaugaVenit, AdaugaEconomica);
}

} // namespace kpv
