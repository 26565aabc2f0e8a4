#include "core/rounding/CeluleRotunjibile.h"

#include "core/cells/IListaReferinta.h"

#include <string>

namespace kpv {

namespace {

constexpr int AdancimeMaximaExplicatie = 100;

// One explanation element as the walk needs it: a cell pointer, a printed token, or a
// binary operation owning its two operands.
struct TElementColectat {
    enum class TFel { Pointer, Semn, Operatie } Fel;
    PCelulaDate Celula;
    std::unique_ptr<TElementColectat> Stanga;
    std::unique_ptr<TElementColectat> Dreapta;
};

// Records a cell's explanation for the walk. The cells ignore what the Adauga calls return.
class TListaColectare : public IListaReferinta {
public:
    TElementReferinta* AdaugaPointerCelula(const PCelulaDate& Celula, const std::string&) override {
        Elemente.push_back(std::make_unique<TElementColectat>(
            TElementColectat{TElementColectat::TFel::Pointer, Celula, nullptr, nullptr}));
        return nullptr;
    }
    TElementReferinta* AdaugaSemnGrafic(const std::string&) override {
        Elemente.push_back(std::make_unique<TElementColectat>(
            TElementColectat{TElementColectat::TFel::Semn, nullptr, nullptr, nullptr}));
        return nullptr;
    }
    int Numar() const override { return static_cast<int>(Elemente.size()); }
    std::unique_ptr<IListaReferinta> ListaDeLucru() const override { return std::make_unique<TListaColectare>(); }
    TElementReferinta* AdaugaOperatieDin(IListaReferinta& Stanga, IListaReferinta& Dreapta,
                                         const std::string&) override {
        auto& S = dynamic_cast<TListaColectare&>(Stanga);
        auto& D = dynamic_cast<TListaColectare&>(Dreapta);
        auto Operatie = std::make_unique<TElementColectat>(
            TElementColectat{TElementColectat::TFel::Operatie, nullptr, std::move(S.Elemente.at(0)),
                             std::move(D.Elemente.at(0))});
        S.Elemente.clear();
        D.Elemente.clear();
        Elemente.push_back(std::move(Operatie));
        return nullptr;
    }

    std::vector<std::unique_ptr<TElementColectat>> Elemente;
};

void Viziteaza(const TElementColectat& Element, int Buget, TListaRotunjibile& Lista) {
    if (Buget < 0)
        return;
    switch (Element.Fel) {
    case TElementColectat::TFel::Pointer:
        if (Buget > 0)
            ColecteazaRotunjibile(Element.Celula, Buget - 1, Lista);
        break;
    case TElementColectat::TFel::Operatie:
        Viziteaza(*Element.Stanga, Buget - 1, Lista);
        Viziteaza(*Element.Dreapta, Buget - 1, Lista);
        break;
    case TElementColectat::TFel::Semn:
        break;
    }
}

} // namespace

void ColecteazaRotunjibile(const PCelulaDate& Celula, int Buget, TListaRotunjibile& Lista) {
    if (Buget < 0 || !Celula)
        return;
    if (auto Rotunjibila = std::dynamic_pointer_cast<ICelulaRotunjiri>(Celula)) {
        Rotunjibila->SetInversat(false);
        Lista.push_back(std::move(Rotunjibila));
        return;
    }
    TListaColectare Explicatie;
    Celula->ConstruiesteReferinte(Explicatie, 0, AdancimeMaximaExplicatie);
    for (const auto& Element : Explicatie.Elemente)
        Viziteaza(*Element, Buget - 1, Lista);
}

} // namespace kpv
