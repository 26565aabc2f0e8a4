/*
 * Passes reads and sign changes of one term through to the sum that holds it, by the term's index.
 */
#include "core/bank/TLinieSumaDeCelule.h"

#include "core/bank/TSumaDeCelule.h"

namespace kpv {

TLinieSumaDeCelule::TLinieSumaDeCelule(std::shared_ptr<const TSumaDeCelule> Suma, int Index)
    : Suma_(std::move(Suma)), Index_(Index) {}

PCelulaDate TLinieSumaDeCelule::Celula() const { return Suma_->CelulaTermen(Index_); }

bool TLinieSumaDeCelule::Plus() const { return Suma_->PlusTermen(Index_); }

// The sum is held as const, so the cast is needed to reach its setter.
void TLinieSumaDeCelule::SetPlus(bool Plus) { const_cast<TSumaDeCelule&>(*Suma_).SetPlusTermen(Index_, Plus); }

} // namespace kpv
