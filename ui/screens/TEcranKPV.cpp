/*
 * Supplies the base behaviour of a screen, where dropping cells and taking focus do nothing until
 * a derived screen overrides them, and an ordered list of borrowed screen pointers.
 */
#include "ui/screens/TEcranKPV.h"

#include "core/containers/IndexLista.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace kpv {

TEcranKPV::TEcranKPV(QWidget* Parinte) : QWidget(Parinte) { resize(320, 240); }

TEcranKPV::~TEcranKPV() = default;

void TEcranKPV::DezlegaCelulele() {}

void TEcranKPV::PrimesteFocusul() {}

TEcranKPV* TListaEcrane::Ecran(int Index) const {
    // Checked first because the vector's own indexing does not check.
    VerificaIndexLista(Index, Count());
    return Ecrane_[static_cast<std::size_t>(Index)];
}

int TListaEcrane::IndexDe(const TEcranKPV* Ecran) const {
    const auto Gasit = std::find(Ecrane_.begin(), Ecrane_.end(), Ecran);
    return Gasit == Ecrane_.end() ? -1 : static_cast<int>(Gasit - Ecrane_.begin());
}

void TListaEcrane::Adauga(TEcranKPV* Ecran) { Ecrane_.push_back(Ecran); }

void TListaEcrane::Sterge(int Index) {
    VerificaIndexLista(Index, Count());
    // Only the pointer leaves the list; the screen itself is not deleted.
    Ecrane_.erase(Ecrane_.begin() + Index);
}

} // namespace kpv
