#include "core/checks/NumeBuget.h"

#include <array>
#include <utility>

namespace kpv {

std::string NumeBuget(std::string_view cod) {
    static constexpr std::array<std::pair<std::string_view, std::string_view>, 8> bugete{{
        {"01", "Buget de stat"},
        {"02", "Buget local"},
        {"06", "Buget credit externe"},
        {"07", "Buget credite interne"},
        {"08", "Buget fondurilor externe nerambursabile"},
        {"10", "Buget de venituri proprii+subventii"},
        {"11", "Buget in afara bugetului local"},
        {"15", "Buget de venituri proprii"},
    }};
    for (const auto& [c, nume] : bugete)
        if (c == cod)
            return std::string(nume);
    return std::string(cod);
}

} // namespace kpv
