#pragma once
// The rounding that keeps correlations: turns every stored value of the bank's current unit
// into whole units, flipping the rounding direction of some values so that as many check
// sides as possible equal their own correctly rounded value.
#include "core/rounding/TProgresRotunjire.h"

namespace kpv {

class TBancaDeDate;

struct TRezultatRotunjire {
    // Check sides whose value after rounding differs from their rounded exact value.
    int TotaluriNepastrate = 0;
    // Stored values the final write changed.
    int ValoriModificate = 0;
};

// One run over Banca (its current unit is the one written):
// 1. one equality per side of every catalogue check (276), compiled and read exactly;
// 2. with the rounding mode on, each equality in turn is kept (TEgalitateDePastrat::Pastreaza)
//    and then counts as settled; the sides left off their target are counted;
// 3. with the rounding mode off again, every stored value of the current unit is replaced by
//    its whole-unit value in its flip direction, straight in the rows. When that changes any
//    value the bank is marked modified, so that closing the statement asks to save it.
// The rounding mode is off again when this returns or raises. Errors (formula errors, a
// value at the edge of the money range) propagate; values already written stay written and,
// when there are any, the bank is marked modified.
TRezultatRotunjire RotunjesteCuCorelatii(TBancaDeDate& Banca, const TProgresRotunjire& Progres = {});

} // namespace kpv
