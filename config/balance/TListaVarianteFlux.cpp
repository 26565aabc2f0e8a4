/*
 * Owns the cash-flow variants in a vector, in order of addition, and finds them through a map of
 * raw pointers to the same objects.
 */
#include "config/balance/TListaVarianteFlux.h"

#include "config/balance/TMyStringList.h"

#include <stdexcept>

namespace kpv {

bool TListaVarianteFlux::TMaiMicFaraMajuscule::operator()(const std::string& A, const std::string& B) const {
    return CompareTextFaraMajuscule(A, B) < 0;
}

TVariantaFlux& TListaVarianteFlux::Adauga(std::unique_ptr<TVariantaFlux> Varianta) {
    if (!Varianta)
        throw std::invalid_argument("TListaVarianteFlux::Adauga: varianta lipsa");
    // Checked before anything is stored, so a rejected key leaves both containers as they were.
    if (Index_.count(Varianta->Cheie) != 0)
        throw std::logic_error("Varianta de flux " + Varianta->Cheie + " exista deja");
    // Taken before the move empties the pointer. The object itself does not move when the vector
    // grows, so this reference stays valid.
    TVariantaFlux& Adaugata = *Varianta;
    Variante_.push_back(std::move(Varianta));
    Index_.emplace(Adaugata.Cheie, &Adaugata);
    return Adaugata;
}

TVariantaFlux* TListaVarianteFlux::Cauta(const std::string& Cheie) const {
    const auto Gasit = Index_.find(Cheie);
    return Gasit == Index_.end() ? nullptr : Gasit->second;
}

TVariantaFlux& TListaVarianteFlux::Varianta(int Index) const {
    if (Index < 0 || Index >= Count())
        throw std::out_of_range("Indexul variantei de flux este in afara listei: " + std::to_string(Index));
    return *Variante_[static_cast<std::size_t>(Index)];
}

} // namespace kpv
