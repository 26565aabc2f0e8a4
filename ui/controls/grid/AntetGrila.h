#pragma once
// The header lines and titles a table screen and a document screen both take from their
// definition (a TTabelGUI, a TDocumentFormatDXB: the same six texts by the same names).
#include "ui/controls/grid/TVokVirtualGrid.h"

namespace kpv {

// Each of the six texts of Definitie through Text (to a QString, substituting what the
// screen substitutes) onto the grid's header lines and titles.
template <class Definitie, class Conversie>
void CopiazaAntetulSiTitlurile(controls::TVokVirtualGrid& Grila, const Definitie& D, Conversie&& Text) {
    Grila.AntetLinia1 = Text(D.AntetLinia1);
    Grila.AntetLinia2 = Text(D.AntetLinia2);
    Grila.AntetLinia3 = Text(D.AntetLinia3);
    Grila.TitluMare = Text(D.TitluMare);
    Grila.TitluMic = Text(D.TitluMic);
    Grila.TitluDreaptaSus = Text(D.TitluDreaptaSus);
}

} // namespace kpv
