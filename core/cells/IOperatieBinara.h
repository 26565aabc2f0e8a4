#pragma once
// A binary operator node of a compiled formula.
#include "core/cells/ICelulaDate.h"

#include <string>

namespace kpv {

class IOperatieBinara {
public:
    virtual ~IOperatieBinara() = default;

    // The cell that replaces the node: for "+" and "-" one flat sum of signed terms,
    // for any other operator the node itself.
    virtual PCelulaDate CaSerie() = 0;
    virtual bool Operanzi(PCelulaDate& Stanga, PCelulaDate& Dreapta, std::string& Operator) const = 0;
};

} // namespace kpv
