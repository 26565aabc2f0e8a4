#pragma once
// The tables of a unit, in insertion order, with an index of table ids.
#include "core/bank/TListaIndexata.h"
#include "core/bank/TTabelDate.h"

namespace kpv {

class TListaTabelDate : public TListaIndexata<TTabelDate, &TTabelDate::Id> {
public:
    // Upper-cases the table's id and takes the table; an id already present raises
    // "Unitatea include deja un tabel de date cu ID=<ID>" and leaves the table with the caller.
    TTabelDate& Adauga(std::unique_ptr<TTabelDate>&& Tabel);
    // std::out_of_range outside the list.
    TTabelDate& Tabel(int Index) const { return ElementLa(Index); }
};

} // namespace kpv
