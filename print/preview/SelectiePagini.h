#pragma once
// Which pages of a report the print dialog's choices print.
#include <vector>

namespace kpv {

enum class TPortiune { IntregDocumentul, PaginaCurenta, Interval };
enum class TParitate { Toate, Impare, Pare };

struct TSelectiePagini {
    TPortiune Portiune = TPortiune::IntregDocumentul;
    int DeLa = 0;   // first page number of the interval, from 1
    int PanaLa = 0; // last page number of the interval
    TParitate Paritate = TParitate::Toate;
};

// Indexes (from 0) of the pages to print, in increasing order, for a report of NrPagini
// pages shown at page PaginaCurenta (from 1): the whole report, the current page, or the
// interval DeLa..PanaLa with its end lowered to the last page; then only odd or even page
// numbers when asked. Empty when nothing is left.
std::vector<int> PaginiDeTiparit(int NrPagini, int PaginaCurenta, const TSelectiePagini& Selectie);

} // namespace kpv
