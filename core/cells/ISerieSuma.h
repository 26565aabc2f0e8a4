#pragma once
// A flat series of signed terms.
#include "core/cells/ICelulaSuma.h"

#include <memory>

namespace kpv {

class ISerieSuma {
public:
    virtual ~ISerieSuma() = default;

    virtual int Numar() const = 0;
    virtual std::shared_ptr<ICelulaSuma> Termen(int Index) const = 0;
    virtual void Adauga(bool Plus, PCelulaDate Celula) = 0;
};

} // namespace kpv
