/*
 * Turns the calls a loader makes into the classification held in memory. The constructor binds
 * four private methods as callbacks and runs the loader, and each formula is split into added and
 * subtracted codes as its entry is stored. A source must arrive before its functional and revenue
 * entries, which are kept inside it; economic entries go to a separate list and depend on no
 * source. A duplicate source or an entry of an unknown one raises an exception in the callback.
 */
#include "config/budget/TClasificatiiBuget.h"

#include <stdexcept>

namespace kpv {

namespace {

TClasificatieBuget Intrare(const std::string& Cod, const std::string& Denumire, const std::string& Formula) {
    // Both lists start empty because DescompuneFormula appends; an empty formula leaves them so,
    // which makes the entry a leaf.
    TClasificatieBuget Clasificatie{Cod, Denumire, {}, {}};
    TClasificatiiBuget::DescompuneFormula(Formula, Clasificatie.Plus, Clasificatie.Minus);
    return Clasificatie;
}

} // namespace

TSursaDeFinantare& TListaSurseDeFinantare::Adauga(std::unique_ptr<TSursaDeFinantare> Sursa) {
    if (!Sursa)
        throw std::invalid_argument("TListaSurseDeFinantare::Adauga: no source");
    // The index is tried first, so a duplicate code is refused before Surse_ changes. The plain
    // pointer stays valid through the move below and when the vector grows, because the source
    // itself does not move on the heap.
    const auto [It, Nou] = Index_.emplace(Sursa->Cod, Sursa.get());
    if (!Nou)
        throw std::invalid_argument("Sursa de finantare " + Sursa->Cod + " exista deja");
    Surse_.push_back(std::move(Sursa));
    return *It->second;
}

const TSursaDeFinantare* TListaSurseDeFinantare::Cauta(const std::string& Cod) const {
    const auto It = Index_.find(Cod);
    return It == Index_.end() ? nullptr : It->second;
}

TSursaDeFinantare* TListaSurseDeFinantare::Cauta(const std::string& Cod) {
    const auto It = Index_.find(Cod);
    return It == Index_.end() ? nullptr : It->second;
}

TClasificatiiBuget::TClasificatiiBuget() : TClasificatiiBuget(IncarcaClasificatiiBugetFiltrat) {}

TClasificatiiBuget::TClasificatiiBuget(const TIncarcator& Incarcator) {
    using namespace std::placeholders;
    // The lists are already constructed when this body runs, so the callbacks can fill them at
    // once. They hold this, so a loader must not call them after the object is gone.
    Incarcator(std::bind(&TClasificatiiBuget::AdaugaSursa, this, _1, _2),
               std::bind(&TClasificatiiBuget::AdaugaFunctionala, this, _1, _2, _3, _4),
               std::bind(&TClasificatiiBuget::AdaugaVenit, this, _1, _2, _3, _4),
               std::bind(&TClasificatiiBuget::AdaugaEconomica, this, _1, _2, _3));
}

void TClasificatiiBuget::DescompuneFormula(const std::string& Formula, std::vector<std::string>& Plus,
                                           std::vector<std::string>& Minus) {
    char Semn = 0; // none until the first sign
    std::string Parte;
    // Files the part read so far under the sign that stood before it.
    const auto Incheie = [&] {
        if (!Parte.empty()) {
            if (Semn == '+')
                Plus.push_back(Parte);
            else if (Semn == '-')
                Minus.push_back(Parte);
        }
        Parte.clear();
    };
    for (const char C : Formula) {
        if (C == '+' || C == '-') {
            // Must run before Semn changes: in "+01-1102" the "-" first files 01 under Plus and
            // only then becomes the sign for 1102.
            Incheie();
            Semn = C;
        } else {
            Parte += C;
        }
    }
    // No sign follows the last part, so it is filed here; without this "+01-1102" would lose 1102.
    Incheie();
}

void TClasificatiiBuget::AdaugaSursa(const std::string& Cod, const std::string& Denumire) {
    auto Sursa = std::make_unique<TSursaDeFinantare>();
    Sursa->Cod = Cod;
    Sursa->Denumire = Denumire;
    Surse_.Adauga(std::move(Sursa));
}

// An entry cannot be kept without its source; the built-in catalogue always delivers the
// source first, so this only guards other loaders.
TSursaDeFinantare& TClasificatiiBuget::SursaExistenta(const std::string& Sursa, const std::string& Cod) {
    TSursaDeFinantare* Gasita = Surse_.Cauta(Sursa);
    if (!Gasita)
        throw std::invalid_argument("Clasificatia " + Cod + " apartine sursei de finantare " + Sursa +
                                    ", care nu exista");
    return *Gasita;
}

void TClasificatiiBuget::AdaugaFunctionala(const std::string& Sursa, const std::string& Cod,
                                           const std::string& Denumire, const std::string& Formula) {
    SursaExistenta(Sursa, Cod).Functionale.Adauga(Intrare(Cod, Denumire, Formula));
}

void TClasificatiiBuget::AdaugaVenit(const std::string& Sursa, const std::string& Cod, const std::string& Denumire,
                                     const std::string& Formula) {
    SursaExistenta(Sursa, Cod).Venituri.Adauga(Intrare(Cod, Denumire, Formula));
}

void TClasificatiiBuget::AdaugaEconomica(const std::string& Cod, const std::string& Denumire,
                                         const std::string& Formula) {
    Economice_.Adauga(Intrare(Cod, Denumire, Formula));
}

} // namespace kpv
