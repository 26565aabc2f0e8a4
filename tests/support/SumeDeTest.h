#pragma once
// Amounts in whole units, as money: Unitati(12) is 12,00.
#include "core/cells/Currency.h"

#include <cstdint>

namespace kpv {

constexpr Currency Unitati(std::int64_t N) { return N * Bani::Scala; }

} // namespace kpv
