#pragma once
// One signed term of a sum.
#include "core/cells/ICelulaSuma.h"
#include "core/cells/TCelulaDateBazaImp.h"

class TLinieSumaDeCelule final : public ICelulaSuma {
public:
    TLinieSumaDeCelule(PCelulaDate Celula, bool Plus);

    PCelulaDate Celula() const override;
    bool Plus() const override { return Plus_; }
    void SetPlus(bool Plus) override;

    // The term's cell without taking a reference, for the sum's evaluation loop.
    ICelulaDate& CelulaRef() const { return *Celula_; }

    // The term's value. A position reference whose position still holds its own stored
    // cell is read straight from the row, sparing the large sums two objects per term.
    Currency Valoare() const {
        if (Stocata_ != nullptr && Linie_->Celule[static_cast<std::size_t>(Coloana_)].get() == Stocata_)
            return TCelulaDateBazaImp::ValoareLa(*Linie_, Coloana_);
        return Celula_->Valoare();
    }

private:
    PCelulaDate Celula_;
    bool Plus_;
    // Copied from a position reference term (which keeps the stored cell alive).
    int Coloana_ = 0;
    TLinieDate* Linie_ = nullptr;
    const TCelulaDateBazaImp* Stocata_ = nullptr;
};
