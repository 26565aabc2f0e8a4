#pragma once
// What a cell needs of the explanation list it describes itself into. The formula
// explanation list implements it; the cells only append to it.
#include "core/cells/ICelulaDate.h"

#include <memory>
#include <string>

class IListaReferinta {
public:
    virtual ~IListaReferinta() = default;

    // A pointer to a cell with its sign text ("", "+ ", "- ", "+" or "-").
    virtual void AdaugaPointerCelula(const PCelulaDate& Celula, const std::string& Semn) = 0;
    // A printed token: "(", ")", an operator, "func", ",", digits or a text constant.
    virtual void AdaugaSemnGrafic(const std::string& Text) = 0;
    virtual int Numar() const = 0;
    // An empty scratch list of the same kind, for a binary operator's operands.
    virtual std::unique_ptr<IListaReferinta> ListaDeLucru() const = 0;
    // Moves the only element of each of two scratch lists made by ListaDeLucru into one
    // binary operation appended to this list.
    virtual void AdaugaOperatieDin(IListaReferinta& Stanga, IListaReferinta& Dreapta,
                                   const std::string& Operator) = 0;
};
