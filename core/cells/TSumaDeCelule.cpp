/*
 * Evaluates and explains a chain of signed terms as one read-only cell. Adauga appends the terms,
 * Valoare folds them from left to right, and marking runs through the terms' own cells.
 */
#include "core/cells/TSumaDeCelule.h"

#include "core/cells/IListaReferinta.h"
#include "core/cells/MesajeCelule.h"
#include "core/util/WinUtil.h"

#include <stdexcept>

TSumaDeCelule::TSumaDeCelule(std::string NumeFormula) : NumeFormula_(std::move(NumeFormula)) {}

int TSumaDeCelule::Numar() const { return static_cast<int>(Termeni_.size()); }

std::shared_ptr<ICelulaSuma> TSumaDeCelule::Termen(int Index) const {
    const TLinieSumaDeCelule& Termen = Termeni_.at(static_cast<std::size_t>(Index));
    // The aliasing constructor shares ownership of the sum while pointing at the term, so the term
    // needs no allocation of its own. The const_cast lets the caller change the term, for instance
    // its sign through SetPlus.
    return std::shared_ptr<ICelulaSuma>(shared_from_this(), const_cast<TLinieSumaDeCelule*>(&Termen));
}

void TSumaDeCelule::Adauga(bool Plus, PCelulaDate Celula) { Termeni_.emplace_back(std::move(Celula), Plus); }

bool TSumaDeCelule::EsteText() const { return false; }

std::string TSumaDeCelule::CaText() const { throw std::runtime_error(MesajeCelule::SumaText); }

bool TSumaDeCelule::CaBoolean() const { throw std::runtime_error(MesajeCelule::SumaBoolean); }

Currency TSumaDeCelule::Valoare() const {
    Currency Suma = 0;
    for (const auto& Termen : Termeni_) {
        const Currency V = Termen.Valoare();
        // Terms +10, -3 and +2 give 10, 7 and then 9. An overflow on the way raises even if later
        // terms would bring the sum back into range.
        Suma = Termen.Plus() ? Bani::Aduna(Suma, V) : Bani::Scade(Suma, V);
    }
    return Suma;
}

void TSumaDeCelule::SetValoare(Currency) {}

bool TSumaDeCelule::EsteReadOnly() const { return true; }

std::string TSumaDeCelule::TextReferinta() const { return MesajeCelule::ReferintaCalcul; }

bool TSumaDeCelule::EsteCelulaStocata() const { return false; }

void TSumaDeCelule::Marcheaza() {
    for (const auto& Termen : Termeni_)
        Termen.CelulaRef().Marcheaza();
}

bool TSumaDeCelule::EsteMarcata() const {
    for (const auto& Termen : Termeni_)
        if (Termen.CelulaRef().EsteMarcata())
            return true;
    return false;
}

void TSumaDeCelule::ConstruiesteReferinte(IListaReferinta& Lista, int, int) {
    // Both depth arguments are ignored: the terms are listed as pointers with their signs, not
    // explained further here.
    for (const auto& Termen : Termeni_)
        Lista.AdaugaPointerCelula(Termen.Celula(), Termen.Plus() ? "+ " : "- ");
}

std::string TSumaDeCelule::Descriere() const {
    // Trimmed like any displayed text: blanks and control characters at both ends go.
    return kpv::TrimBlanks("Suma: " + NumeFormula_);
}
