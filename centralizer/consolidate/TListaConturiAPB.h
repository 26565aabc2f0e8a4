#pragma once
// Nets the two sides of an account's balance in a trial balance of the consolidated
// statement: the larger side keeps the difference, the other becomes 0; equal sides stay
// as they are. Works on the rows' stored values, bypassing cells and the modified flag.
#include "core/cells/Currency.h"

namespace kpv {

class TLinieDate;

class TListaConturiAPB {
public:
    // Nets the stored values of Linie at columns A and B (slot indexes of the row).
    // Errors: EDepasireBani when the difference does not fit (sides of opposite sign).
    void Compenseaza(TLinieDate& Linie, int A, int B) const;
    static void Compenseaza(Currency& A, Currency& B);
};

} // namespace kpv
