/*
 * Holds the chart of accounts as a flat list and answers questions about its hierarchy by
 * comparing symbols as text prefixes, with no parent links stored. The constructor fills the list
 * through a callback into Adauga, and ConturiBalanta shares one constant instance. TipCont and
 * SubconturiApropiate depend on the order of the list, while the other searches scan it without
 * needing that order.
 */
#include "config/balance/TListaConturiBalanta.h"

#include "config/balance/CatalogConturi.h"

#include <stdexcept>

namespace kpv {

namespace {

bool IncepeCu(const std::string& Text, const std::string& Prefix) {
    return Text.size() >= Prefix.size() && Text.compare(0, Prefix.size(), Prefix) == 0;
}

} // namespace

TListaConturiBalanta::TListaConturiBalanta() {
    Conturi_.reserve(579);
    IncarcaConturiBalanta([this](const std::string& Simbol, const std::string& Denumire, const std::string& Tip) {
        Adauga(Simbol, Denumire, Tip);
    });
}

void TListaConturiBalanta::Adauga(const std::string& Simbol, const std::string& Denumire, const std::string& Tip) {
    Conturi_.push_back(TContBalanta{Simbol, Denumire, Tip});
}

const TContBalanta& TListaConturiBalanta::Cont(int Index) const {
    if (Index < 0 || Index >= Count())
        throw std::out_of_range("Indexul contului este in afara listei: " + std::to_string(Index));
    return Conturi_[static_cast<size_t>(Index)];
}

int TListaConturiBalanta::IndexOf(const std::string& Simbol) const {
    for (int I = 0; I < Count(); ++I)
        if (Conturi_[static_cast<size_t>(I)].Simbol == Simbol)
            return I;
    return -1;
}

// The pointer aims into Conturi_, so a later Adauga that makes the vector grow leaves it dangling.
// The same holds for the pointer lists returned below.
const TContBalanta* TListaConturiBalanta::Cauta(const std::string& Simbol) const {
    const int Index = IndexOf(Simbol);
    return Index < 0 ? nullptr : &Conturi_[static_cast<size_t>(Index)];
}

std::string TListaConturiBalanta::TipCont(const std::string& Cont) const {
    std::string Tip;
    // There is no early exit: text order puts 117 before 11701, so for "1170101" the later match
    // overwrites the shorter one.
    for (const TContBalanta& C : Conturi_)
        if (IncepeCu(Cont, C.Simbol))
            Tip = C.Tip;
    return Tip;
}

bool TListaConturiBalanta::EsteFrunza(int Index) const {
    const std::string& Simbol = Cont(Index).Simbol;
    // The account itself is skipped, because a symbol is a prefix of itself and no account would
    // count as a leaf.
    for (int I = 0; I < Count(); ++I)
        if (I != Index && IncepeCu(Conturi_[static_cast<size_t>(I)].Simbol, Simbol))
            return false;
    return true;
}

std::vector<const TContBalanta*> TListaConturiBalanta::ConturiCuPrefix(const std::string& Prefix) const {
    std::vector<const TContBalanta*> Rezultat;
    for (const TContBalanta& C : Conturi_)
        if (IncepeCu(C.Simbol, Prefix))
            Rezultat.push_back(&C);
    return Rezultat;
}

std::vector<const TContBalanta*> TListaConturiBalanta::SubconturiApropiate(int Index) const {
    const std::string& Parinte = Cont(Index).Simbol;
    std::vector<const TContBalanta*> Apropiate;
    // Text order keeps the extensions of a symbol directly after it, so the first symbol without
    // the prefix ends the run.
    for (size_t I = static_cast<size_t>(Index) + 1; I < Conturi_.size(); ++I) {
        const TContBalanta& C = Conturi_[I];
        if (!IncepeCu(C.Simbol, Parinte))
            break;
        bool SubDeAltul = false;
        for (const TContBalanta* A : Apropiate)
            if (IncepeCu(C.Simbol, A->Simbol)) {
                SubDeAltul = true;
                break;
            }
        if (!SubDeAltul)
            Apropiate.push_back(&C);
    }
    return Apropiate;
}

const TListaConturiBalanta& ConturiBalanta() {
    static const TListaConturiBalanta Conturi;
    return Conturi;
}

} // namespace kpv
