/*
 * Keeps document functions under lower-case names and finds them by a linear search on the
 * trimmed, lowered name.
 */
#include "core/doclink/TListaFunctiiDisponibile.h"

#include "core/formula/TextFormula.h"

namespace kpv {

TFunctieDisponibila& TListaFunctiiDisponibile::Adauga(std::string_view Nume, std::string Ajutor,
                                                      TProcFunctieDXB Procedura) {
    // Each item has its own allocation, so a reference returned earlier stays valid when the
    // vector grows.
    Functii_.push_back(std::make_unique<TFunctieDisponibila>(
        TFunctieDisponibila{LitereMici(Nume), std::move(Ajutor), std::move(Procedura)}));
    return *Functii_.back();
}

const TFunctieDisponibila* TListaFunctiiDisponibile::Cauta(std::string_view Nume) const {
    const std::string Cheie = LitereMici(Taie(Nume));
    for (const auto& Functie : Functii_) {
        if (Functie->Nume == Cheie)
            return Functie.get();
    }
    return nullptr;
}

} // namespace kpv
