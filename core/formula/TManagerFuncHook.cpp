#include "core/formula/TManagerFuncHook.h"

#include "core/formula/EFormula.h"
#include "core/formula/TListaImp_1_FuncHookPair.h"

#include <algorithm>

namespace kpv {

TManagerFuncHook::~TManagerFuncHook() = default;

void TManagerFuncHook::AdaugaLista(TListaFuncHookPair& Lista)
{
    Liste_.push_back({&Lista, nullptr});
}

void TManagerFuncHook::AdaugaLista(std::unique_ptr<TListaFuncHookPair> Lista)
{
    if (!Lista)
        return;
    TListaFuncHookPair* lista = Lista.get();
    Liste_.push_back({lista, std::move(Lista)});
}

std::unique_ptr<TListaFuncHookPair> TManagerFuncHook::ScoateLista(const TListaFuncHookPair& Lista)
{
    const auto gasit =
        std::find_if(Liste_.begin(), Liste_.end(), [&](const TIntrare& Intrare) { return Intrare.Lista == &Lista; });
    if (gasit == Liste_.end())
        return nullptr;
    std::unique_ptr<TListaFuncHookPair> detinuta = std::move(gasit->Detinuta);
    Liste_.erase(gasit);
    return detinuta;
}

PCelulaDate TManagerFuncHook::CreeazaCelula(const std::string& Nume, const std::vector<PCelulaDate>& Argumente) const
{
    // By index, so that a hook which adds or removes lists cannot invalidate the walk.
    for (std::size_t i = Liste_.size(); i-- > 0;) {
        if (i >= Liste_.size())
            continue;
        const TFuncHookPair* pereche = Liste_[i].Lista->Cauta(Nume);
        if (pereche == nullptr || !pereche->Hook)
            continue;
        PCelulaDate celula;
        pereche->Hook(Argumente, celula);
        if (celula)
            return celula;
    }
    throw EFormula("NU pot identifica functia \"" + Nume + "\"");
}

std::unique_ptr<TManagerFuncHook> CreeazaManagerFuncHook() {
    auto Registru = std::make_unique<TManagerFuncHook>();
    Registru->AdaugaLista(std::make_unique<TListaImp_1_FuncHookPair>());
    return Registru;
}

} // namespace kpv
