#pragma once
// One signed term of a sum, as TSumaDeCelule::Termen hands it out: a view of the sum's
// term that keeps the sum alive. Its cell is the term's cell, or for a term that names a
// position, a position reference made for the caller. SetPlus changes the sum's term.
#include "core/bank/TCelulaDateBazaImp.h"
#include "core/cells/ICelulaSuma.h"

#include <memory>

namespace kpv {

class TSumaDeCelule;

class TLinieSumaDeCelule final : public ICelulaSuma {
public:
    TLinieSumaDeCelule(std::shared_ptr<const TSumaDeCelule> Suma, int Index);

    PCelulaDate Celula() const override;
    bool Plus() const override;
    void SetPlus(bool Plus) override;

private:
    std::shared_ptr<const TSumaDeCelule> Suma_;
    int Index_;
};

} // namespace kpv
