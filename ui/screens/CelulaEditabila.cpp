/*
 * Tells whether a cell is its line's own writable stored value, comparing object addresses rather
 * than amounts.
 */
#include "ui/screens/CelulaEditabila.h"

#include "core/cells/TCelulaDateBazaImp.h"
#include "core/cells/TCelulaDateBazaImpDyn.h"

bool EsteValoareStocataProprie(const ICelulaDate& Celula) {
    // A positional cell qualifies only while its target is its own stored cell, not another one.
    if (const auto* Pozitie = dynamic_cast<const TCelulaDateBazaImpDyn*>(&Celula)) {
        const TCelulaDateBazaImp* Proprie = Pozitie->StocataProprie();
        return Proprie && Pozitie->Tinta().get() == Proprie && !Proprie->EsteReadOnly();
    }
    if (const auto* Stocata = dynamic_cast<const TCelulaDateBazaImp*>(&Celula))
        return Stocata->Linie()->Celule[static_cast<std::size_t>(Stocata->Coloana())].get() == Stocata &&
               !Stocata->EsteReadOnly();
    return false;
}
