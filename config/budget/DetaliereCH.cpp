#include "config/budget/DetaliereCH.h"

#include "config/framework/IFereastraPrincipala.h"
#include "core/bank/TBancaDeDate.h"
#include "core/doclink/TDXBLink.h"

#include <algorithm>
#include <stdexcept>

TSablonGuiDocDetaliere& TListaSablonGuiDocDetaliere::Adauga(std::unique_ptr<TSablonGuiDocDetaliere> Sablon) {
    if (Index_.count(Sablon->Cheie))
        throw std::invalid_argument("Ecranul de detaliere exista deja: " + Sablon->Cheie);
    TSablonGuiDocDetaliere& Nou = *Sablon;
    Sabloane_.push_back(std::move(Sablon));
    Index_[Nou.Cheie] = &Nou;
    return Nou;
}

TSablonGuiDocDetaliere* TListaSablonGuiDocDetaliere::Cauta(const std::string& Cheie) const {
    const auto Gasit = Index_.find(Cheie);
    return Gasit == Index_.end() ? nullptr : Gasit->second;
}

void TComandaMeniuDetaliereCH::Executa(TBancaDeDate& Banca) const {
    IFereastraPrincipala* Fereastra = FereastraPrincipala();
    const TSablonGuiDocDetaliere* Sablon = Sabloane ? Sabloane->Cauta(CheieSablonGui) : nullptr;
    if (!Fereastra || !Sablon)
        return;
    auto Link = std::make_unique<TDXBLink>();
    Link->CuTitlu("Detalierea cheltuielilor");
    Fereastra->OpenTableScreen(Sablon->Ecran, Banca.UnitateCurenta(), std::move(Link));
}

TComandaMeniuDetaliereCH& TListaComandaMeniuDetaliereCH::GasesteSauCreeaza(TUnitate* Unitate,
                                                                           const std::string& Cheie) {
    auto [Pozitie, Nou] = Index_.try_emplace({Unitate, Cheie}, nullptr);
    if (Nou) {
        Comenzi_.push_back(std::make_unique<TComandaMeniuDetaliereCH>(Unitate, Cheie));
        Pozitie->second = Comenzi_.back().get();
    }
    return *Pozitie->second;
}

void TListaComandaMeniuDetaliereCH::Goleste() {
    Index_.clear();
    Comenzi_.clear();
}

void TListaComandaMeniuDetaliereCH::SorteazaDupaCheie() {
    std::stable_sort(Comenzi_.begin(), Comenzi_.end(),
                     [](const auto& A, const auto& B) { return A->Cheie < B->Cheie; });
}

TComandaMeniuDetaliereCH& TListaComandaMeniuDetaliereCH::Comanda(int Index) const {
    if (Index < 0 || Index >= Count())
        throw std::out_of_range("List index out of bounds (" + std::to_string(Index) + ")");
    return *Comenzi_[static_cast<std::size_t>(Index)];
}
