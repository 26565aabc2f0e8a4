/*
 * Builds a signed sum term and, for a position reference that found its own stored cell, records
 * the slot addresses from which Valoare can read directly.
 */
#include "core/cells/TLinieSumaDeCelule.h"

#include "core/cells/TCelulaDateBazaImpDyn.h"

TLinieSumaDeCelule::TLinieSumaDeCelule(PCelulaDate Celula, bool Plus) : Celula_(std::move(Celula)), Plus_(Plus) {
    if (const auto* Pozitie = dynamic_cast<const TCelulaDateBazaImpDyn*>(Celula_.get())) {
        Stocata_ = Pozitie->StocataProprie();
        // Otherwise the pointers stay null and Valoare asks the cell itself.
        if (Stocata_ != nullptr) {
            SlotCelula_ = Pozitie->Linie()->AdresaCelula(Pozitie->Coloana());
            SlotValoare_ = Pozitie->Linie()->AdresaValoare(Pozitie->Coloana());
        }
    }
}

PCelulaDate TLinieSumaDeCelule::Celula() const { return Celula_; }

void TLinieSumaDeCelule::SetPlus(bool Plus) { Plus_ = Plus; }
