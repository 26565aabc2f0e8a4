#pragma once
// The cells a wildcard reference matched.
#include "core/cells/ICelulaDate.h"

namespace kpv {

class IListaCelule {
public:
    virtual ~IListaCelule() = default;

    virtual int Numar() const = 0;
    virtual PCelulaDate Celula(int Index) const = 0;
    virtual void Adauga(PCelulaDate Celula) = 0;
};

} // namespace kpv
