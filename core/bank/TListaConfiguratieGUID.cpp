/*
 * Keeps configuration records in insertion order and finds them by scanning names; stream reading
 * and writing go through the object OperatiiBanca() returns.
 */
#include "core/bank/TListaConfiguratieGUID.h"

#include "core/bank/IOperatiiBanca.h"
#include "core/containers/IndexLista.h"

#include <stdexcept>

namespace kpv {

TConfiguratieGUID& TListaConfiguratieGUID::Configuratie(int Index) const {
    VerificaIndexLista(Index, Count());
    return *Configuratii_[static_cast<std::size_t>(Index)];
}

TConfiguratieGUID& TListaConfiguratieGUID::GasesteSauCreeaza(const std::string& Nume) {
    for (const auto& Configuratie : Configuratii_)
        if (Configuratie->Nume == Nume)
            return *Configuratie;
    return Adauga(std::make_unique<TConfiguratieGUID>(Nume));
}

// Names are not compared here, so a second record of the same name can go in; GasesteSauCreeaza
// then keeps returning the earlier one.
TConfiguratieGUID& TListaConfiguratieGUID::Adauga(std::unique_ptr<TConfiguratieGUID> Configuratie) {
    // The vector holds pointers, so references to records survive its growth, until Goleste
    // destroys them.
    Configuratii_.push_back(std::move(Configuratie));
    return *Configuratii_.back();
}

void TListaConfiguratieGUID::Goleste() { Configuratii_.clear(); }

void TListaConfiguratieGUID::Citeste(TCititorFlux& Flux) { OperatiiBanca().CitesteConfiguratii(*this, Flux); }

void TListaConfiguratieGUID::Scrie(TScriitorFlux& Flux) const { OperatiiBanca().ScrieConfiguratii(*this, Flux); }

} // namespace kpv
