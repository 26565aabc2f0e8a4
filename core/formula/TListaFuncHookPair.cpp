/*
 * Holds the registered functions and finds them through an index keyed by Cheie on both storing
 * and lookup.
 */
#include "core/formula/TListaFuncHookPair.h"

#include "core/formula/TextFormula.h"

namespace kpv {

namespace {

std::string Cheie(std::string_view Nume) {
    // Compared as unsigned, so that bytes above 127 do not count as negative and get trimmed.
    while (!Nume.empty() && static_cast<unsigned char>(Nume.front()) <= ' ')
        Nume.remove_prefix(1);
    while (!Nume.empty() && static_cast<unsigned char>(Nume.back()) <= ' ')
        Nume.remove_suffix(1);
    return LitereMici(Nume);
}

} // namespace

void TListaFuncHookPair::Inregistreaza(std::string Nume, TFuncHook Hook) {
    auto Pereche = std::make_unique<TFuncHookPair>(TFuncHookPair{std::move(Nume), std::move(Hook)});
    // The first registration of a key wins; the pointer stays valid as Perechi_ grows because each
    // pair has its own allocation.
    Index_.try_emplace(Cheie(Pereche->Nume), Pereche.get());
    Perechi_.push_back(std::move(Pereche));
}

const TFuncHookPair* TListaFuncHookPair::Cauta(std::string_view Nume) const {
    const auto Gasit = Index_.find(Cheie(Nume));
    return Gasit == Index_.end() ? nullptr : Gasit->second;
}

} // namespace kpv
