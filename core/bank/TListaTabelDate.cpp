/*
 * Adds a table to a unit's list under its upper-cased id.
 */
#include "core/bank/TListaTabelDate.h"

namespace kpv {

TTabelDate& TListaTabelDate::Adauga(std::unique_ptr<TTabelDate>&& Tabel) {
    // Done before the duplicate check, so a refused table keeps the upper-cased id.
    Tabel->SetId(CodMajuscule(Tabel->Id()));
    const std::string Id = Tabel->Id();
    return AdaugaIndexat(std::move(Tabel), Id, "Unitatea include deja un tabel de date cu ID=", "");
}

} // namespace kpv
