/*
 * Holds equalities in the order added and indexes them by address and by stored cell, so a trial
 * flip is checked against just the sides that read the cell. Both ways of adding share one
 * indexing step and differ in ownership alone.
 */
#include "core/rounding/TListaEgalitatiDePastrat.h"

#include "core/containers/IndexLista.h"

#include <stdexcept>

namespace kpv {

TEgalitateDePastrat& TListaEgalitatiDePastrat::Adauga(std::unique_ptr<TEgalitateDePastrat> Egalitate) {
    // Taken before the move empties the pointer; the object itself stays put when the vector
    // grows.
    TEgalitateDePastrat& Adaugata = *Egalitate;
    Detinute_.push_back(std::move(Egalitate));
    Indexeaza(Adaugata);
    return Adaugata;
}

void TListaEgalitatiDePastrat::Adauga(TEgalitateDePastrat& Egalitate) { Indexeaza(Egalitate); }

void TListaEgalitatiDePastrat::Indexeaza(TEgalitateDePastrat& Egalitate) {
    Elemente_.push_back(&Egalitate);
    Membri_.insert(&Egalitate);
    for (const std::string& Id : Egalitate.IdCelule())
        DupaCelula_[Id].push_back(&Egalitate);
}

TEgalitateDePastrat& TListaEgalitatiDePastrat::Element(int Index) const {
    VerificaIndexLista(Index, Numar());
    return *Elemente_[static_cast<std::size_t>(Index)];
}

const std::vector<TEgalitateDePastrat*>& TListaEgalitatiDePastrat::CuCelula(const std::string& IdCelula) const {
    // One shared empty list lets an unknown identity return a valid reference without adding an
    // entry.
    static const std::vector<TEgalitateDePastrat*> Niciuna;
    const auto Gasit = DupaCelula_.find(IdCelula);
    return Gasit == DupaCelula_.end() ? Niciuna : Gasit->second;
}

void TListaEgalitatiDePastrat::RetineValorile() {
    for (TEgalitateDePastrat* Egalitate : Elemente_)
        Egalitate->RetineValoarea();
}

} // namespace kpv
