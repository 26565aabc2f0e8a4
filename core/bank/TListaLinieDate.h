#pragma once
// The rows of a table, in insertion order, with an index of row codes.
#include "core/bank/TLinieDate.h"
#include "core/bank/TListaIndexata.h"

namespace kpv {

class TListaLinieDate : public TListaIndexata<TLinieDate, &TLinieDate::Cod> {
public:
    // Upper-cases the row's code and takes the row; a code already present raises
    // "Tabelul include deja o linie cu codul <COD>" and leaves the row with the caller.
    TLinieDate& Adauga(std::unique_ptr<TLinieDate>&& Linie);
    // std::out_of_range outside the list.
    TLinieDate& Linie(int Index) const { return ElementLa(Index); }
};

} // namespace kpv
