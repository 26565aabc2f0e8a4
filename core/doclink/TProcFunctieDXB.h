#pragma once
// The calling convention of document functions, the functions DXB formulas call: the
// call's arguments in order, each an amount or a text, and the result, which the caller
// sets to 0 before the call. Errors are exceptions whose what() is the user's text.
#include "core/cells/Currency.h"

#include <functional>
#include <string>
#include <variant>
#include <vector>

namespace kpv {

using TValoareDXB = std::variant<Currency, std::string>;

using TProcFunctieDXB = std::function<void(const std::vector<TValoareDXB>& Argumente, Currency& Rezultat)>;

// An argument as text: a text unchanged; an amount with ',' before its decimals, trailing
// zeros and a bare ',' dropped ("12", "-1,5", "0,0001").
std::string ValoareDXBCaText(const TValoareDXB& Valoare);

} // namespace kpv
