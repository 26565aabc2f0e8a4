#pragma once
// The elements of a formula explanation (TListaReferinta):
//   TSemnGrafic        a printed token: "(", ")", an operator, "func", ",", digits, a text
//   TPointerCelula     a cell with its sign text ("", "+ ", "- ", "+" or "-")
//   TSerieSuma         a run of signed cells added together
//   TOperatiuneBinara  a left and a right element joined by an operator; only met before
//                      the list is normalised
// Pointers hold their cells, so the list must go before the bank the cells point into.
#include "core/cells/ICelulaDate.h"

#include <memory>
#include <string>
#include <vector>

namespace kpv {

class TElementReferinta {
public:
    virtual ~TElementReferinta() = default;

protected:
    TElementReferinta() = default;
};

class TSemnGrafic final : public TElementReferinta {
public:
    explicit TSemnGrafic(std::string Text) : Text(std::move(Text)) {}

    std::string Text;
};

class TPointerCelula final : public TElementReferinta {
public:
    TPointerCelula(PCelulaDate Celula, std::string Semn) : Semn(std::move(Semn)), Celula(std::move(Celula)) {}

    std::string Semn;
    PCelulaDate Celula;
};

class TSerieSuma final : public TElementReferinta {
public:
    int Numar() const { return static_cast<int>(Termeni_.size()); }
    // std::out_of_range outside the run.
    TPointerCelula& Element(int Index) const { return *Termeni_.at(static_cast<std::size_t>(Index)); }
    TPointerCelula& Adauga(std::unique_ptr<TPointerCelula> Termen);
    // Takes the pointer at Index out of the run and hands it over.
    std::unique_ptr<TPointerCelula> Extrage(int Index);

private:
    std::vector<std::unique_ptr<TPointerCelula>> Termeni_;
};

class TOperatiuneBinara final : public TElementReferinta {
public:
    TOperatiuneBinara(std::unique_ptr<TElementReferinta> Stanga, std::unique_ptr<TElementReferinta> Dreapta,
                      std::string Operator)
        : Stanga(std::move(Stanga)), Dreapta(std::move(Dreapta)), Operator(std::move(Operator)) {}

    std::unique_ptr<TElementReferinta> Stanga;
    std::unique_ptr<TElementReferinta> Dreapta;
    std::string Operator;
};

// The element's class name as messages show it ("TSemnGrafic"), without the namespace.
std::string NumeClasa(const TElementReferinta& Element);

} // namespace kpv
