#pragma once
// Adding a unit to a statement, shared by the free unit editor and the pick by fiscal code.
#include <functional>
#include <string>

namespace kpv {

class TBancaDeDate;
class TListaUnitati;
class TUnitate;

// The first of "0000", "0001", "0002", ... that no unit of the list has.
std::string PrimulCodLiber(const TListaUnitati& Unitati);

// A new unit of the bank with the first free code, given its texts by Completeaza, added
// at the end of the bank's units. It does not become the current unit.
TUnitate& AdaugaUnitateNoua(TBancaDeDate& Banca, const std::function<void(TUnitate&)>& Completeaza);

} // namespace kpv
