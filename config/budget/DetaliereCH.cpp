/*
 * Runs a detail command and keeps the commands of one menu build, found by unit and key. The base
 * list owns the commands while the index holds plain pointers to them, so the two are filled and
 * emptied together. A command looks up its screen by key only when it is executed.
 */
#include "config/budget/DetaliereCH.h"

#include "config/framework/IFereastraPrincipala.h"
#include "core/bank/TBancaDeDate.h"
#include "core/doclink/TDXBLink.h"

#include <memory>

namespace kpv {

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
    // The null placeholder lets one search either find the command or reserve the slot for a new
    // one.
    auto [Pozitie, Nou] = Index_.try_emplace({Unitate, Cheie}, nullptr);
    if (Nou)
        Pozitie->second = &Adauga(std::make_unique<TComandaMeniuDetaliereCH>(Unitate, Cheie));
    return *Pozitie->second;
}

void TListaComandaMeniuDetaliereCH::Goleste() {
    // The index goes first, since its pointers must not outlive the commands in the base list.
    Index_.clear();
    TListaDetinuta::Goleste();
}

void TListaComandaMeniuDetaliereCH::SorteazaDupaCheie() {
    SorteazaStabil(
        [](const TComandaMeniuDetaliereCH& A, const TComandaMeniuDetaliereCH& B) { return A.Cheie < B.Cheie; });
}

} // namespace kpv
