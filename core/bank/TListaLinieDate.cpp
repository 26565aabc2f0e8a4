/*
 * Adds a row under its upper-cased code and numbers it by its place in the list.
 */
#include "core/bank/TListaLinieDate.h"

namespace kpv {

TLinieDate& TListaLinieDate::Adauga(std::unique_ptr<TLinieDate>&& Linie) {
    Linie->SetCod(CodMajuscule(Linie->Cod()));
    const std::string Cod = Linie->Cod();
    // Counted before the row goes in: with two rows present, the new one gets index 2.
    const int Index = Count();
    TLinieDate& Adaugata = AdaugaIndexat(std::move(Linie), Cod, "Tabelul include deja o linie cu codul ", "");
    Adaugata.SetIndex(Index);
    return Adaugata;
}

} // namespace kpv
