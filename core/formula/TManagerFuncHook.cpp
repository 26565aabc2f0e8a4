/*
 * Answers a function call by asking the registered lists from newest to oldest until one gives a
 * cell. Each entry has a raw pointer for lookups and, when the registry owns the list, the
 * unique_ptr that frees it; CreeazaManagerFuncHook starts a registry with the built-in list.
 */
#include "core/formula/TManagerFuncHook.h"

#include "core/formula/EFormula.h"
#include "core/formula/TListaImp_1_FuncHookPair.h"

#include <algorithm>

namespace kpv {

TManagerFuncHook::~TManagerFuncHook() = default;

void TManagerFuncHook::AdaugaLista(TListaFuncHookPair& Lista) { Liste_.push_back({&Lista, nullptr}); }

void TManagerFuncHook::AdaugaLista(std::unique_ptr<TListaFuncHookPair> Lista) {
    if (!Lista)
        return;
    TListaFuncHookPair* ListaBruta = Lista.get();
    Liste_.push_back({ListaBruta, std::move(Lista)});
}

std::unique_ptr<TListaFuncHookPair> TManagerFuncHook::ScoateLista(const TListaFuncHookPair& Lista) {
    const auto Gasit =
        std::find_if(Liste_.begin(), Liste_.end(), [&](const TIntrare& Intrare) { return Intrare.Lista == &Lista; });
    if (Gasit == Liste_.end())
        return nullptr;
    // Taken out before erase, which would otherwise free an owned list; for a list added by
    // reference it is null.
    std::unique_ptr<TListaFuncHookPair> Detinuta = std::move(Gasit->Detinuta);
    Liste_.erase(Gasit);
    return Detinuta;
}

PCelulaDate TManagerFuncHook::CreeazaCelula(const std::string& Nume, const std::vector<PCelulaDate>& Argumente) const {
    // By index, so that a hook which adds or removes lists cannot invalidate the walk.
    for (std::size_t I = Liste_.size(); I-- > 0;) {
        // A hook may have removed lists: with three at the start and one left, index 1 is skipped
        // and 0 is asked.
        if (I >= Liste_.size())
            continue;
        const TFuncHookPair* Pereche = Liste_[I].Lista->Cauta(Nume);
        if (Pereche == nullptr || !Pereche->Hook)
            continue;
        PCelulaDate Celula;
        Pereche->Hook(Argumente, Celula);
        if (Celula)
            return Celula;
    }
    throw EFormula("NU pot identifica functia \"" + Nume + "\"");
}

std::unique_ptr<TManagerFuncHook> CreeazaManagerFuncHook() {
    auto Registru = std::make_unique<TManagerFuncHook>();
    Registru->AdaugaLista(std::make_unique<TListaImp_1_FuncHookPair>());
    return Registru;
}

} // namespace kpv
