#pragma once
// The explanation of a formula: the list a cell describes itself into
// (ICelulaDate::ConstruiesteReferinte, usually from depth 0 with maximum 2), then
// Normalizeaza, after which it holds only printed tokens, cell pointers and sum runs.
// The list owns its elements; an operation owns its two operands.
#include "core/cells/IListaReferinta.h"
#include "core/formula/TElementReferinta.h"

#include <memory>
#include <string>
#include <vector>

namespace kpv {

class TListaReferinta : public IListaReferinta {
public:
    TListaReferinta() = default;
    TListaReferinta(const TListaReferinta&) = delete;
    TListaReferinta& operator=(const TListaReferinta&) = delete;

    TPointerCelula* AdaugaPointerCelula(const PCelulaDate& Celula, const std::string& Semn) override;
    TSemnGrafic* AdaugaSemnGrafic(const std::string& Text) override;
    int Numar() const override { return static_cast<int>(Elemente_.size()); }
    std::unique_ptr<IListaReferinta> ListaDeLucru() const override;
    // Both lists must be TListaReferinta holding exactly one element each (std::logic_error
    // otherwise); the elements move into the new operation.
    TOperatiuneBinara* AdaugaOperatieDin(IListaReferinta& Stanga, IListaReferinta& Dreapta,
                                         const std::string& Operator) override;

    TOperatiuneBinara* AdaugaOperatie(std::unique_ptr<TElementReferinta> Stanga,
                                      std::unique_ptr<TElementReferinta> Dreapta, const std::string& Operator);
    // std::out_of_range outside the list.
    TElementReferinta& Element(int Index) const { return *Elemente_.at(static_cast<std::size_t>(Index)); }
    // Takes an element out of the list and hands it over; null when it is not in the list.
    std::unique_ptr<TElementReferinta> Extrage(const TElementReferinta* Element);

    // 1. Every operation of the list whose operator is "+" or "-" and whose operands are
    //    pointers, runs or such operations becomes one sum run: the left operand's terms
    //    (a lone pointer taking the sign "+"), then the right operand's, with "+" turned
    //    to "-" and any other sign to "+" under "-".
    // 2. Every operation left is spelled out in its place as "(", left, operator, right,
    //    ")", until none remains.
    void Normalizeaza();

private:
    std::vector<std::unique_ptr<TElementReferinta>> Elemente_;
};

} // namespace kpv
