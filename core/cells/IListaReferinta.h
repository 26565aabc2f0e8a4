#pragma once
// What a cell needs of the explanation list it describes itself into. The formula
// explanation list implements it (its overrides may return their own element types,
// derived from TElementReferinta); the cells only append to it and ignore the results.
#include "core/cells/ICelulaDate.h"

#include <memory>
#include <string>

namespace kpv {

class TElementReferinta;

class IListaReferinta {
public:
    virtual ~IListaReferinta() = default;

    // A pointer to a cell with its sign text ("", "+ ", "- ", "+" or "-").
    virtual TElementReferinta* AdaugaPointerCelula(const PCelulaDate& Celula, const std::string& Semn) = 0;
    // A printed token: "(", ")", an operator, "func", ",", digits or a text constant.
    virtual TElementReferinta* AdaugaSemnGrafic(const std::string& Text) = 0;
    virtual int Numar() const = 0;
    // An empty scratch list of the same kind, for a binary operator's operands.
    virtual std::unique_ptr<IListaReferinta> ListaDeLucru() const = 0;
    // Moves the only element of each of two scratch lists made by ListaDeLucru into one
    // binary operation appended to this list.
    virtual TElementReferinta* AdaugaOperatieDin(IListaReferinta& Stanga, IListaReferinta& Dreapta,
                                                 const std::string& Operator) = 0;
};

} // namespace kpv
