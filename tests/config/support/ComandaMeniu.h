#pragma once
// What the configurator tests record of each menu command a configurator adds.
#include "core/bank/TUnitate.h"
#include "config/framework/TConfigurator.h"

#include <cstdint>
#include <string>
#include <vector>

namespace kpv {

struct TComandaMeniu {
    std::string Cale;
    std::int32_t Imagine;
    TNotifyEvent Handler;
    TUnitate* Unitate;
};

// The ids of a unit's tables, in order.
inline std::vector<std::string> IdTabele(const TUnitate& Unitate) {
    std::vector<std::string> Iduri;
    for (const TTabelDate& Tabel : Unitate.Tabele())
        Iduri.push_back(Tabel.Id());
    return Iduri;
}

} // namespace kpv
