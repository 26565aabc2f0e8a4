#pragma once
// The units of a bank, in insertion order, with an index of unit codes.
#include "core/bank/TListaIndexata.h"
#include "core/bank/TUnitate.h"

namespace kpv {

class TListaUnitati : public TListaIndexata<TUnitate, &TUnitate::Cod> {
public:
    // Upper-cases the unit's code and takes the unit; a code already present raises
    // "O unitate cu codul <COD> a fost deja inregistrata!" and leaves the unit with the caller.
    TUnitate& Adauga(std::unique_ptr<TUnitate>&& Unitate);
    // std::out_of_range outside the list.
    TUnitate& Unitate(int Index) const { return ElementLa(Index); }
};

} // namespace kpv
