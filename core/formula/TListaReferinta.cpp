/*
 * Collects the elements that explain a formula and flattens them for printing. Elements are
 * appended as cell pointers, printed signs or binary operations; AdaugaOperatieDin builds an
 * operation by taking the single element out of each of two working lists. Normalizeaza is meant
 * for a filled list: it first folds sums into runs through EsteSumabila and CaSerie, then spells
 * out the operations that are left. Ownership moves with the unique_ptr at each step, and the raw
 * pointers returned by the Adauga methods only observe.
 */
#include "core/formula/TListaReferinta.h"

#include <stdexcept>

namespace kpv {

namespace {

bool EsteSumabila(const TElementReferinta& Element);

// Recursive with EsteSumabila: a + (b - c) qualifies, a + b * c does not, because one operand is a
// product. A lone pointer is a valid operand but not itself a sum.
bool OperandSumabil(const TElementReferinta& Element) {
    return dynamic_cast<const TPointerCelula*>(&Element) != nullptr ||
           dynamic_cast<const TSerieSuma*>(&Element) != nullptr || EsteSumabila(Element);
}

bool EsteSumabila(const TElementReferinta& Element) {
    const auto* Operatie = dynamic_cast<const TOperatiuneBinara*>(&Element);
    return Operatie != nullptr && (Operatie->Operator == "+" || Operatie->Operator == "-") &&
           OperandSumabil(*Operatie->Stanga) && OperandSumabil(*Operatie->Dreapta);
}

// A summable element as a run (see Normalizeaza); consumes the element.
std::unique_ptr<TSerieSuma> CaSerie(std::unique_ptr<TElementReferinta> Element) {
    if (dynamic_cast<TSerieSuma*>(Element.get()) != nullptr)
        return std::unique_ptr<TSerieSuma>(static_cast<TSerieSuma*>(Element.release()));
    if (dynamic_cast<TPointerCelula*>(Element.get()) != nullptr) {
        std::unique_ptr<TPointerCelula> Pointer(static_cast<TPointerCelula*>(Element.release()));
        // The sign the pointer had is overwritten; a minus in front of it is applied later, by the
        // operation above.
        Pointer->Semn = "+";
        auto Serie = std::make_unique<TSerieSuma>();
        Serie->Adauga(std::move(Pointer));
        return Serie;
    }
    // EsteSumabila has already held for the whole tree, so what is neither a run nor a pointer is
    // a "+" or "-" operation.
    auto& Operatie = static_cast<TOperatiuneBinara&>(*Element);
    auto Serie = CaSerie(std::move(Operatie.Stanga));
    auto Dreapta = CaSerie(std::move(Operatie.Dreapta));
    const bool Minus = Operatie.Operator == "-";
    // Taking from the front keeps the order of the terms. For a - (b - c) the right run is +b, -c;
    // the minus turns it into -b, +c, so the result is +a, -b, +c.
    while (Dreapta->Numar() > 0) {
        auto Termen = Dreapta->Extrage(0);
        if (Minus)
            Termen->Semn = Termen->Semn == "+" ? "-" : "+";
        Serie->Adauga(std::move(Termen));
    }
    return Serie;
}

} // namespace

TPointerCelula* TListaReferinta::AdaugaPointerCelula(const PCelulaDate& Celula, const std::string& Semn) {
    auto Element = std::make_unique<TPointerCelula>(Celula, Semn);
    TPointerCelula* Adaugat = Element.get();
    Elemente_.push_back(std::move(Element));
    return Adaugat;
}

TSemnGrafic* TListaReferinta::AdaugaSemnGrafic(const std::string& Text) {
    auto Element = std::make_unique<TSemnGrafic>(Text);
    TSemnGrafic* Adaugat = Element.get();
    Elemente_.push_back(std::move(Element));
    return Adaugat;
}

// The same type as this list, which AdaugaOperatieDin requires of its operands.
std::unique_ptr<IListaReferinta> TListaReferinta::ListaDeLucru() const { return std::make_unique<TListaReferinta>(); }

TOperatiuneBinara* TListaReferinta::AdaugaOperatieDin(IListaReferinta& Stanga, IListaReferinta& Dreapta,
                                                      const std::string& Operator) {
    auto* ListaStanga = dynamic_cast<TListaReferinta*>(&Stanga);
    auto* ListaDreapta = dynamic_cast<TListaReferinta*>(&Dreapta);
    if (ListaStanga == nullptr || ListaDreapta == nullptr || ListaStanga->Numar() != 1 || ListaDreapta->Numar() != 1)
        throw std::logic_error("AdaugaOperatieDin: se asteapta doua liste de lucru cu cate un element");
    // Moving leaves a null in the slot, so the working list is cleared to hold no empty element.
    auto ElementStanga = std::move(ListaStanga->Elemente_.front());
    ListaStanga->Elemente_.clear();
    auto ElementDreapta = std::move(ListaDreapta->Elemente_.front());
    ListaDreapta->Elemente_.clear();
    return AdaugaOperatie(std::move(ElementStanga), std::move(ElementDreapta), Operator);
}

TOperatiuneBinara* TListaReferinta::AdaugaOperatie(std::unique_ptr<TElementReferinta> Stanga,
                                                   std::unique_ptr<TElementReferinta> Dreapta,
                                                   const std::string& Operator) {
    auto Element = std::make_unique<TOperatiuneBinara>(std::move(Stanga), std::move(Dreapta), Operator);
    TOperatiuneBinara* Adaugat = Element.get();
    Elemente_.push_back(std::move(Element));
    return Adaugat;
}

std::unique_ptr<TElementReferinta> TListaReferinta::Extrage(const TElementReferinta* Element) {
    for (auto Loc = Elemente_.begin(); Loc != Elemente_.end(); ++Loc) {
        if (Loc->get() == Element) {
            std::unique_ptr<TElementReferinta> Extras = std::move(*Loc);
            Elemente_.erase(Loc);
            return Extras;
        }
    }
    return nullptr;
}

void TListaReferinta::Normalizeaza() {
    // Only whole elements are tested, so a sum inside a product, as in a * (b + c), is not made a
    // run but spelled out below as ( a * ( b + c ) ).
    for (auto& Element : Elemente_) {
        if (EsteSumabila(*Element))
            Element = CaSerie(std::move(Element));
    }

    // Spelling an operation out in place and looking at the same position again also
    // spells out the operations nested in its operands; one pass therefore leaves none.
    for (std::size_t I = 0; I < Elemente_.size();) {
        auto* Operatie = dynamic_cast<TOperatiuneBinara*>(Elemente_[I].get());
        if (Operatie == nullptr) {
            ++I;
            continue;
        }
        // Keeps the operation alive while its operands and operator are taken, since Operatie
        // points to it.
        std::unique_ptr<TElementReferinta> Extrasa = std::move(Elemente_[I]);
        std::vector<std::unique_ptr<TElementReferinta>> Inlocuire;
        Inlocuire.push_back(std::make_unique<TSemnGrafic>("("));
        Inlocuire.push_back(std::move(Operatie->Stanga));
        Inlocuire.push_back(std::make_unique<TSemnGrafic>(Operatie->Operator));
        Inlocuire.push_back(std::move(Operatie->Dreapta));
        Inlocuire.push_back(std::make_unique<TSemnGrafic>(")"));
        Elemente_.erase(Elemente_.begin() + static_cast<std::ptrdiff_t>(I));
        Elemente_.insert(Elemente_.begin() + static_cast<std::ptrdiff_t>(I), std::make_move_iterator(Inlocuire.begin()),
                         std::make_move_iterator(Inlocuire.end()));
    }
}

} // namespace kpv
