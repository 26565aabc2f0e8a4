#include "core/formula/TListaFuncHookPair.h"

#include "core/formula/TextFormula.h"

namespace kpv {

namespace {

std::string Cheie(std::string_view Nume)
{
    while (!Nume.empty() && static_cast<unsigned char>(Nume.front()) <= ' ')
        Nume.remove_prefix(1);
    while (!Nume.empty() && static_cast<unsigned char>(Nume.back()) <= ' ')
        Nume.remove_suffix(1);
    return LitereMici(Nume);
}

} // namespace

void TListaFuncHookPair::Inregistreaza(std::string Nume, TFuncHook Hook)
{
    auto pereche = std::make_unique<TFuncHookPair>(TFuncHookPair{std::move(Nume), std::move(Hook)});
    Index_.try_emplace(Cheie(pereche->Nume), pereche.get());
    Perechi_.push_back(std::move(pereche));
}

const TFuncHookPair* TListaFuncHookPair::Cauta(std::string_view Nume) const
{
    const auto gasit = Index_.find(Cheie(Nume));
    return gasit == Index_.end() ? nullptr : gasit->second;
}

} // namespace kpv
