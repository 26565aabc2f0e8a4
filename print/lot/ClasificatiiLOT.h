#pragma once
// The budget classification's codes as the LOT file writes them: digits only, trimmed, in
// catalogue order, without the program's invented total codes ("9876...").
#include <string>
#include <vector>

namespace kpv {

// The economic classification (TListaClasificatiiEc).
std::vector<std::string> ClasificatiiEconomiceLOT();
// The revenue classification of one funding source (TListaClasificatiiV).
std::vector<std::string> ClasificatiiVenitLOT(const std::string& Sursa);

} // namespace kpv
