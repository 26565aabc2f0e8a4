/*
 * Turns the print dialog's page numbers, counted from 1, into a list of page indexes, counted from
 * 0.
 */
#include "print/preview/SelectiePagini.h"

#include <algorithm>

namespace kpv {

std::vector<int> PaginiDeTiparit(int NrPagini, int PaginaCurenta, const TSelectiePagini& Selectie) {
    int De = 0, Pana = NrPagini - 1;
    if (Selectie.Portiune == TPortiune::PaginaCurenta)
        De = Pana = PaginaCurenta - 1;
    if (Selectie.Portiune == TPortiune::Interval) {
        De = Selectie.DeLa - 1;
        Pana = Selectie.PanaLa - 1;
    }
    // Interval 2..9 of a 5-page report becomes indexes 1..4; odd pages only leaves 2 and 4, which
    // are pages 3 and 5.
    Pana = std::min(Pana, NrPagini - 1);
    De = std::max(De, 0);
    std::vector<int> Pagini;
    for (int Index = De; Index <= Pana; ++Index) {
        // Page numbers 1, 3, 5 ... are the even indexes.
        const bool Impara = Index % 2 == 0;
        if (Selectie.Paritate == TParitate::Impare && !Impara)
            continue;
        if (Selectie.Paritate == TParitate::Pare && Impara)
            continue;
        Pagini.push_back(Index);
    }
    return Pagini;
}

} // namespace kpv
