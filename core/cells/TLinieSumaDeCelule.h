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
    // cell is read straight from the row's slots, sparing the large sums two objects per
    // term: the slot addresses are taken once, as a row's slots never move, so a
    // term costs two independent loads instead of a walk through the row.
    Currency Valoare() const {
        if (Stocata_ != nullptr && SlotCelula_->get() == Stocata_)
            return ModRotunjire ? TCelulaDateBazaImp::ValoareLa(*Stocata_->Linie(), Stocata_->Coloana()) : *SlotValoare_;
        return Celula_->Valoare();
    }

private:
    PCelulaDate Celula_;
    // Set from a position reference term (which keeps the stored cell alive).
    const TCelulaDateBazaImp* Stocata_ = nullptr;
    const PCelulaDate* SlotCelula_ = nullptr;
    const Currency* SlotValoare_ = nullptr;
    bool Plus_;
};
