#pragma once
// The budget activities a benchmark's units are configured with.
#include "tests/config/support/UnitateCompleta.h"

#include <string>
#include <vector>

namespace kpv {

// The first PeSursa leaf activities of every funding source, in catalogue order, as
// "<source>/<classification>" codes.
inline std::vector<std::string> PrimeleActivitatiPeSursa(int PeSursa) {
    return unitatecompleta::ActivitatiPeSursa(PeSursa);
}

} // namespace kpv
