#include "core/formula/TListaReferinta.h"

#include <stdexcept>

namespace kpv {

namespace {

bool EsteSumabila(const TElementReferinta& Element);

bool OperandSumabil(const TElementReferinta& Element)
{
    return dynamic_cast<const TPointerCelula*>(&Element) != nullptr
        || dynamic_cast<const TSerieSuma*>(&Element) != nullptr || EsteSumabila(Element);
}

bool EsteSumabila(const TElementReferinta& Element)
{
    const auto* operatie = dynamic_cast<const TOperatiuneBinara*>(&Element);
    return operatie != nullptr && (operatie->Operator == "+" || operatie->Operator == "-")
        && OperandSumabil(*operatie->Stanga) && OperandSumabil(*operatie->Dreapta);
}

// A summable element as a run (see Normalizeaza); consumes the element.
std::unique_ptr<TSerieSuma> CaSerie(std::unique_ptr<TElementReferinta> Element)
{
    if (dynamic_cast<TSerieSuma*>(Element.get()) != nullptr)
        return std::unique_ptr<TSerieSuma>(static_cast<TSerieSuma*>(Element.release()));
    if (dynamic_cast<TPointerCelula*>(Element.get()) != nullptr) {
        std::unique_ptr<TPointerCelula> pointer(static_cast<TPointerCelula*>(Element.release()));
        pointer->Semn = "+";
        auto serie = std::make_unique<TSerieSuma>();
        serie->Adauga(std::move(pointer));
        return serie;
    }
    auto& operatie = static_cast<TOperatiuneBinara&>(*Element);
    auto serie = CaSerie(std::move(operatie.Stanga));
    auto dreapta = CaSerie(std::move(operatie.Dreapta));
    const bool minus = operatie.Operator == "-";
    while (dreapta->Numar() > 0) {
        auto termen = dreapta->Extrage(0);
        if (minus)
            termen->Semn = termen->Semn == "+" ? "-" : "+";
        serie->Adauga(std::move(termen));
    }
    return serie;
}

} // namespace

TPointerCelula* TListaReferinta::AdaugaPointerCelula(const PCelulaDate& Celula, const std::string& Semn)
{
    auto element = std::make_unique<TPointerCelula>(Celula, Semn);
    TPointerCelula* adaugat = element.get();
    Elemente_.push_back(std::move(element));
    return adaugat;
}

TSemnGrafic* TListaReferinta::AdaugaSemnGrafic(const std::string& Text)
{
    auto element = std::make_unique<TSemnGrafic>(Text);
    TSemnGrafic* adaugat = element.get();
    Elemente_.push_back(std::move(element));
    return adaugat;
}

std::unique_ptr<IListaReferinta> TListaReferinta::ListaDeLucru() const
{
    return std::make_unique<TListaReferinta>();
}

TOperatiuneBinara* TListaReferinta::AdaugaOperatieDin(IListaReferinta& Stanga, IListaReferinta& Dreapta,
                                                      const std::string& Operator)
{
    auto* stanga = dynamic_cast<TListaReferinta*>(&Stanga);
    auto* dreapta = dynamic_cast<TListaReferinta*>(&Dreapta);
    if (stanga == nullptr || dreapta == nullptr || stanga->Numar() != 1 || dreapta->Numar() != 1)
        throw std::logic_error("AdaugaOperatieDin: se asteapta doua liste de lucru cu cate un element");
    auto elementStanga = std::move(stanga->Elemente_.front());
    stanga->Elemente_.clear();
    auto elementDreapta = std::move(dreapta->Elemente_.front());
    dreapta->Elemente_.clear();
    return AdaugaOperatie(std::move(elementStanga), std::move(elementDreapta), Operator);
}

TOperatiuneBinara* TListaReferinta::AdaugaOperatie(std::unique_ptr<TElementReferinta> Stanga,
                                                   std::unique_ptr<TElementReferinta> Dreapta,
                                                   const std::string& Operator)
{
    auto element = std::make_unique<TOperatiuneBinara>(std::move(Stanga), std::move(Dreapta), Operator);
    TOperatiuneBinara* adaugat = element.get();
    Elemente_.push_back(std::move(element));
    return adaugat;
}

std::unique_ptr<TElementReferinta> TListaReferinta::Extrage(const TElementReferinta* Element)
{
    for (auto loc = Elemente_.begin(); loc != Elemente_.end(); ++loc) {
        if (loc->get() == Element) {
            std::unique_ptr<TElementReferinta> extras = std::move(*loc);
            Elemente_.erase(loc);
            return extras;
        }
    }
    return nullptr;
}

void TListaReferinta::Normalizeaza()
{
    for (auto& element : Elemente_) {
        if (EsteSumabila(*element))
            element = CaSerie(std::move(element));
    }

    // Spelling an operation out in place and looking at the same position again also
    // spells out the operations nested in its operands; one pass therefore leaves none.
    for (std::size_t i = 0; i < Elemente_.size();) {
        auto* operatie = dynamic_cast<TOperatiuneBinara*>(Elemente_[i].get());
        if (operatie == nullptr) {
            ++i;
            continue;
        }
        std::unique_ptr<TElementReferinta> extrasa = std::move(Elemente_[i]);
        std::vector<std::unique_ptr<TElementReferinta>> inlocuire;
        inlocuire.push_back(std::make_unique<TSemnGrafic>("("));
        inlocuire.push_back(std::move(operatie->Stanga));
        inlocuire.push_back(std::make_unique<TSemnGrafic>(operatie->Operator));
        inlocuire.push_back(std::move(operatie->Dreapta));
        inlocuire.push_back(std::make_unique<TSemnGrafic>(")"));
        Elemente_.erase(Elemente_.begin() + static_cast<std::ptrdiff_t>(i));
        Elemente_.insert(Elemente_.begin() + static_cast<std::ptrdiff_t>(i), std::make_move_iterator(inlocuire.begin()),
                         std::make_move_iterator(inlocuire.end()));
    }
}

} // namespace kpv
