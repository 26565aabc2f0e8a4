#pragma once
// The face of a stored cell that the rounding pass works with (reach it with
// std::dynamic_pointer_cast<ICelulaRotunjiri> on a PCelulaDate).
#include "core/cells/Currency.h"

#include <memory>
#include <string>

namespace kpv {

class ICelulaRotunjiri {
public:
    virtual ~ICelulaRotunjiri() = default;

    virtual bool GetInversat() const = 0;
    virtual void SetInversat(bool Inversat) = 0;
    // "<row identity>:<column index>", the same for every cell object at that position.
    virtual std::string IdCelula() const = 0;
    // |RotunjesteLaUnitati(raw value, true) - raw value|, whatever the rounding mode.
    virtual Currency CostInversare() const = 0;
};

} // namespace kpv
