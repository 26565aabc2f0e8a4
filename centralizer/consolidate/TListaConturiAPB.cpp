/*
 * Both overloads share one netting: the row version nets copies of two stored values and writes
 * them back only after the subtraction has succeeded.
 */
#include "centralizer/consolidate/TListaConturiAPB.h"

#include "core/bank/TLinieDate.h"

namespace kpv {

// Sides 500 and 200 become 300 and 0.
void TListaConturiAPB::Compenseaza(Currency& A, Currency& B) {
    if (A > B) {
        A = Bani::Scade(A, B);
        B = 0;
    } else if (B > A) {
        B = Bani::Scade(B, A);
        A = 0;
    }
}

void TListaConturiAPB::Compenseaza(TLinieDate& Linie, int A, int B) const {
    Currency ValoareA = Linie.Valoare(A);
    Currency ValoareB = Linie.Valoare(B);
    Compenseaza(ValoareA, ValoareB);
    Linie.SetValoareDirect(A, ValoareA);
    Linie.SetValoareDirect(B, ValoareB);
}

} // namespace kpv
