/*
 * Adds a unit to the bank's list under its upper-cased code.
 */
#include "core/bank/TListaUnitati.h"

namespace kpv {

TUnitate& TListaUnitati::Adauga(std::unique_ptr<TUnitate>&& Unitate) {
    // The index hashes this code, so it is settled before the unit goes in.
    Unitate->SetCod(CodMajuscule(Unitate->Cod()));
    const std::string Cod = Unitate->Cod();
    return AdaugaIndexat(std::move(Unitate), Cod, "O unitate cu codul ", " a fost deja inregistrata!");
}

} // namespace kpv
