#pragma once
// One signed term of a sum.
#include "core/cells/ICelulaDate.h"

namespace kpv {

class ICelulaSuma {
public:
    virtual ~ICelulaSuma() = default;

    virtual PCelulaDate Celula() const = 0;
    // True when the term is added, false when it is subtracted.
    virtual bool Plus() const = 0;
    virtual void SetPlus(bool Plus) = 0;
};

} // namespace kpv
