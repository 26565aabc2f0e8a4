/*
 * Tells whether a cell stands for a value stored in its own line and currently writable; cells of
 * other kinds give false.
 */
#include "ui/util/CelulaEditabila.h"

#include "core/bank/TCelulaDateBazaImp.h"
#include "core/bank/TCelulaDateBazaImpDyn.h"
#include "core/bank/TLinieDate.h"

bool EsteValoareStocataProprie(const ICelulaDate& Celula) {
    const TLinieDate* Linie = nullptr;
    int Coloana = 0;
    if (const auto* Pozitie = dynamic_cast<const TCelulaDateBazaImpDyn*>(&Celula)) {
        Linie = Pozitie->Linie();
        Coloana = Pozitie->Coloana();
    } else if (const auto* Stocata = dynamic_cast<const TCelulaDateBazaImp*>(&Celula)) {
        Linie = Stocata->Linie();
        Coloana = Stocata->Coloana();
        // The line must hold this very object at that column; otherwise the cell is not the stored
        // one.
        if (Linie && Linie->CelulaPtr(Coloana) != Stocata)
            return false;
    }
    if (!Linie || Coloana < 0 || Coloana >= Linie->NumarSloturi() || !Linie->EsteStocata(Coloana))
        return false;
    // Read-only while the rounding pass has the stored cells.
    return !Linie->CelulaPtr(Coloana)->EsteReadOnly();
}
