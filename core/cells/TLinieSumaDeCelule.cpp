#include "core/cells/TLinieSumaDeCelule.h"

#include "core/cells/TCelulaDateBazaImpDyn.h"

TLinieSumaDeCelule::TLinieSumaDeCelule(PCelulaDate Celula, bool Plus) : Celula_(std::move(Celula)), Plus_(Plus) {
    if (const auto* Pozitie = dynamic_cast<const TCelulaDateBazaImpDyn*>(Celula_.get())) {
        Linie_ = Pozitie->Linie();
        Coloana_ = Pozitie->Coloana();
        Stocata_ = Pozitie->StocataProprie();
    }
}

PCelulaDate TLinieSumaDeCelule::Celula() const { return Celula_; }

void TLinieSumaDeCelule::SetPlus(bool Plus) { Plus_ = Plus; }
