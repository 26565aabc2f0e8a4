#include "core/cells/TLinieSumaDeCelule.h"

#include "core/cells/TCelulaDateBazaImpDyn.h"

TLinieSumaDeCelule::TLinieSumaDeCelule(PCelulaDate Celula, bool Plus) : Celula_(std::move(Celula)), Plus_(Plus) {
    if (const auto* Pozitie = dynamic_cast<const TCelulaDateBazaImpDyn*>(Celula_.get())) {
        Stocata_ = Pozitie->StocataProprie();
        if (Stocata_ != nullptr) {
            const auto Coloana = static_cast<std::size_t>(Pozitie->Coloana());
            SlotCelula_ = &Pozitie->Linie()->Celule[Coloana];
            SlotValoare_ = &Pozitie->Linie()->Valori[Coloana];
        }
    }
}

PCelulaDate TLinieSumaDeCelule::Celula() const { return Celula_; }

void TLinieSumaDeCelule::SetPlus(bool Plus) { Plus_ = Plus; }
