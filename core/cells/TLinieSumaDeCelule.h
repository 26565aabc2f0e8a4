#pragma once
// One signed term of a sum.
#include "core/cells/ICelulaSuma.h"

class TLinieSumaDeCelule : public ICelulaSuma {
public:
    TLinieSumaDeCelule(PCelulaDate Celula, bool Plus);

    PCelulaDate Celula() const override;
    bool Plus() const override;
    void SetPlus(bool Plus) override;

    // The term's cell without taking a reference, for the sum's evaluation loop.
    ICelulaDate& CelulaRef() const { return *Celula_; }

private:
    PCelulaDate Celula_;
    bool Plus_;
};
