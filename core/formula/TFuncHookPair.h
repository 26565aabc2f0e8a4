#pragma once
// One function of the formula language as a function list registers it.
#include "core/cells/ICelulaDate.h"

#include <functional>
#include <string>
#include <vector>

namespace kpv {

// Builds the cell of a call from its compiled argument cells: sets Rezultat, or leaves it
// null to let an older list answer. An error it raises aborts the compilation.
using TFuncHook = std::function<void(const std::vector<PCelulaDate>& Argumente, PCelulaDate& Rezultat)>;

struct TFuncHookPair {
    // As registered, unchanged.
    std::string Nume;
    TFuncHook Hook;
};

} // namespace kpv
