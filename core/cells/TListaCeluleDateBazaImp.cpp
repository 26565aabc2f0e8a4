/*
 * Presents a group of cells as one calculated cell: reading adds up the members, marking reaches
 * each of them, and a write goes through only when there is exactly one member and it accepts
 * writes. Members keep the order in which they were added, and a cell added twice counts twice in
 * the sum.
 */
#include "core/cells/TListaCeluleDateBazaImp.h"

#include "core/cells/IListaReferinta.h"
#include "core/cells/MesajeCelule.h"

#include <stdexcept>

namespace kpv {

int TListaCeluleDateBazaImp::Numar() const { return static_cast<int>(Membri_.size()); }

// An index out of range raises std::out_of_range; so does a negative one, which converts to a huge
// unsigned position.
PCelulaDate TListaCeluleDateBazaImp::Celula(int Index) const { return Membri_.at(Index); }

void TListaCeluleDateBazaImp::Adauga(PCelulaDate Celula) { Membri_.push_back(std::move(Celula)); }

bool TListaCeluleDateBazaImp::EsteText() const { return false; }

std::string TListaCeluleDateBazaImp::CaText() const { throw std::runtime_error(MesajeCelule::CalculText); }

bool TListaCeluleDateBazaImp::CaBoolean() const { throw std::runtime_error(MesajeCelule::CalculBoolean); }

Currency TListaCeluleDateBazaImp::Valoare() const {
    Currency Suma = 0;
    for (const PCelulaDate& Membru : Membri_)
        Suma = Bani::Aduna(Suma, Membru->Valoare());
    return Suma;
}

void TListaCeluleDateBazaImp::SetValoare(Currency Valoare) {
    // The check also protects front(), which must not be called on an empty vector.
    if (!EsteReadOnly())
        Membri_.front()->SetValoare(Valoare);
}

bool TListaCeluleDateBazaImp::EsteReadOnly() const {
    // An empty set has nowhere to write.
    if (Membri_.empty() || Membri_.size() >= 2)
        return true;
    return Membri_.front()->EsteReadOnly();
}

std::string TListaCeluleDateBazaImp::TextReferinta() const { return MesajeCelule::ReferintaCalcul; }

bool TListaCeluleDateBazaImp::EsteCelulaStocata() const { return false; }

void TListaCeluleDateBazaImp::Marcheaza() {
    for (const PCelulaDate& Membru : Membri_)
        Membru->Marcheaza();
}

bool TListaCeluleDateBazaImp::EsteMarcata() const {
    for (const PCelulaDate& Membru : Membri_)
        if (Membru->EsteMarcata())
            return true;
    return false;
}

void TListaCeluleDateBazaImp::ConstruiesteReferinte(IListaReferinta& Lista, int Adancime, int AdancimeMaxima) {
    if (Adancime >= AdancimeMaxima) {
        Lista.AdaugaPointerCelula(shared_from_this(), "");
        return;
    }
    // The value of an empty group is 0, so it is explained as the sign "0".
    if (Membri_.empty()) {
        Lista.AdaugaSemnGrafic("0");
        return;
    }
    // Members go one level deeper: called at depth 0, the group passes 1 to each of them.
    for (const PCelulaDate& Membru : Membri_)
        Membru->ConstruiesteReferinte(Lista, Adancime + 1, AdancimeMaxima);
}

std::string TListaCeluleDateBazaImp::Descriere() const {
    return Membri_.size() == 1 ? Membri_.front()->Descriere() : std::string();
}

} // namespace kpv
