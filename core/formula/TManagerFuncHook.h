#pragma once
// The registry of formula functions: a stack of function lists. A call is offered to the
// most recently added list first; a list that lacks the name, or whose hook leaves the
// result null, passes it to the next older one. The built-in list sits at the bottom of
// the process-wide registry (ManagerFuncHook). Main thread only.
// Ownership: a list added by reference stays its owner's, who removes it (ScoateLista)
// before freeing it; a list added as unique_ptr is the registry's and is freed with it.
#include "core/cells/ICelulaDate.h"
#include "core/formula/TListaFuncHookPair.h"

#include <memory>
#include <string>
#include <vector>

class TManagerFuncHook {
public:
    TManagerFuncHook() = default;
    ~TManagerFuncHook();
    TManagerFuncHook(const TManagerFuncHook&) = delete;
    TManagerFuncHook& operator=(const TManagerFuncHook&) = delete;

    void AdaugaLista(TListaFuncHookPair& Lista);
    void AdaugaLista(std::unique_ptr<TListaFuncHookPair> Lista);
    // Takes the list out of the registry without freeing it; returns it when the registry
    // owned it, null otherwise (and when the list was not in the registry).
    std::unique_ptr<TListaFuncHookPair> ScoateLista(const TListaFuncHookPair& Lista);

    int NumarListe() const { return static_cast<int>(Liste_.size()); }

    // The cell of the call Nume(Argumente). Raises EFormula
    // "NU pot identifica functia \"<Nume>\"" when no list gives one; a hook's own error
    // stops the search and propagates unchanged.
    PCelulaDate CreeazaCelula(const std::string& Nume, const std::vector<PCelulaDate>& Argumente) const;

private:
    struct TIntrare {
        TListaFuncHookPair* Lista;
        std::unique_ptr<TListaFuncHookPair> Detinuta;
    };
    std::vector<TIntrare> Liste_;
};

// A registry holding the built-in list (TListaImp_1_FuncHookPair).
std::unique_ptr<TManagerFuncHook> CreeazaManagerFuncHook();

// The program's registry (TServicii::FunctiiFormule).
TManagerFuncHook& ManagerFuncHook();
