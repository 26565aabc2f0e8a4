/*
 * Looks a budget code up in a small fixed table and falls back to the code itself, so a caller can
 * use the result as a label without first checking that the code is known.
 */
#include "core/checks/NumeBuget.h"

#include <array>
#include <utility>

namespace kpv {

std::string NumeBuget(std::string_view Cod) {
    static constexpr std::array<std::pair<std::string_view, std::string_view>, 8> Bugete{{
        {"01", "Buget de stat"},
        {"02", "Buget local"},
        {"06", "Buget credit externe"},
        {"07", "Buget credite interne"},
        {"08", "Buget fondurilor externe nerambursabile"},
        {"10", "Buget de venituri proprii+subventii"},
        {"11", "Buget in afara bugetului local"},
        {"15", "Buget de venituri proprii"},
    }};
    for (const auto& [C, Nume] : Bugete)
        if (C == Cod)
            return std::string(Nume);
    return std::string(Cod);
}

} // namespace kpv
