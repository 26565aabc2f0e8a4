#pragma once
// A list of equalities to keep, with a membership index by object and an index of the
// equalities that read each stored cell. It owns the equalities given to it as
// std::unique_ptr and only points to those given by address.
#include "core/rounding/TEgalitateDePastrat.h"

#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace kpv {

class TListaEgalitatiDePastrat {
public:
    TListaEgalitatiDePastrat() = default;
    TListaEgalitatiDePastrat(const TListaEgalitatiDePastrat&) = delete;
    TListaEgalitatiDePastrat& operator=(const TListaEgalitatiDePastrat&) = delete;

    // Takes the equality and returns it.
    TEgalitateDePastrat& Adauga(std::unique_ptr<TEgalitateDePastrat> Egalitate);
    // Points to an equality someone else owns; it must outlive the list.
    void Adauga(TEgalitateDePastrat& Egalitate);

    int Numar() const { return static_cast<int>(Elemente_.size()); }
    // std::out_of_range outside the list.
    TEgalitateDePastrat& Element(int Index) const;
    bool Contine(const TEgalitateDePastrat* Egalitate) const { return Membri_.count(Egalitate) != 0; }

    // The equalities of the list that read the stored cell of this identity, in list order.
    const std::vector<TEgalitateDePastrat*>& CuCelula(const std::string& IdCelula) const;

    // Every equality records its current value.
    void RetineValorile();

private:
    void Indexeaza(TEgalitateDePastrat& Egalitate);

    std::vector<TEgalitateDePastrat*> Elemente_;
    std::vector<std::unique_ptr<TEgalitateDePastrat>> Detinute_;
    std::unordered_set<const TEgalitateDePastrat*> Membri_;
    std::unordered_map<std::string, std::vector<TEgalitateDePastrat*>> DupaCelula_;
};

} // namespace kpv
