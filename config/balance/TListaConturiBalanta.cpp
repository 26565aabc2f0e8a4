#include "config/balance/TListaConturiBalanta.h"

#include "config/balance/CatalogConturi.h"

#include <stdexcept>

namespace {

bool IncepeCu(const std::string& text, const std::string& prefix) {
    return text.size() >= prefix.size() && text.compare(0, prefix.size(), prefix) == 0;
}

}  // namespace

TListaConturiBalanta::TListaConturiBalanta() {
    Conturi_.reserve(579);
    IncarcaConturiBalanta([this](const std::string& simbol, const std::string& denumire,
                                 const std::string& tip) { Adauga(simbol, denumire, tip); });
}

void TListaConturiBalanta::Adauga(const std::string& simbol, const std::string& denumire,
                                  const std::string& tip) {
    Conturi_.push_back(TContBalanta{simbol, denumire, tip});
}

const TContBalanta& TListaConturiBalanta::Cont(int index) const {
    if (index < 0 || index >= Count())
        throw std::out_of_range("Indexul contului este in afara listei: " + std::to_string(index));
    return Conturi_[static_cast<size_t>(index)];
}

int TListaConturiBalanta::IndexOf(const std::string& simbol) const {
    for (int i = 0; i < Count(); ++i)
        if (Conturi_[static_cast<size_t>(i)].Simbol == simbol) return i;
    return -1;
}

const TContBalanta* TListaConturiBalanta::Cauta(const std::string& simbol) const {
    const int index = IndexOf(simbol);
    return index < 0 ? nullptr : &Conturi_[static_cast<size_t>(index)];
}

std::string TListaConturiBalanta::TipCont(const std::string& cont) const {
    std::string tip;
    for (const TContBalanta& c : Conturi_)
        if (IncepeCu(cont, c.Simbol)) tip = c.Tip;
    return tip;
}

bool TListaConturiBalanta::EsteFrunza(int index) const {
    const std::string& simbol = Cont(index).Simbol;
    for (int i = 0; i < Count(); ++i)
        if (i != index && IncepeCu(Conturi_[static_cast<size_t>(i)].Simbol, simbol)) return false;
    return true;
}

std::vector<const TContBalanta*> TListaConturiBalanta::ConturiCuPrefix(
    const std::string& prefix) const {
    std::vector<const TContBalanta*> rezultat;
    for (const TContBalanta& c : Conturi_)
        if (IncepeCu(c.Simbol, prefix)) rezultat.push_back(&c);
    return rezultat;
}

std::vector<const TContBalanta*> TListaConturiBalanta::SubconturiApropiate(int index) const {
    const std::string& parinte = Cont(index).Simbol;
    std::vector<const TContBalanta*> apropiate;
    for (size_t i = static_cast<size_t>(index) + 1; i < Conturi_.size(); ++i) {
        const TContBalanta& c = Conturi_[i];
        if (!IncepeCu(c.Simbol, parinte)) break;
        bool subDeAltul = false;
        for (const TContBalanta* a : apropiate)
            if (IncepeCu(c.Simbol, a->Simbol)) {
                subDeAltul = true;
                break;
            }
        if (!subDeAltul) apropiate.push_back(&c);
    }
    return apropiate;
}

const TListaConturiBalanta& ConturiBalanta() {
    static const TListaConturiBalanta conturi;
    return conturi;
}
