/*
 * Turns the built-in balance-sheet definition into template rows, letting each line generate the
 * formulas of its two cells against the chart of accounts.
 */
#include "config/balance/TSablonDateBilant.h"

#include "config/balance/TListaConturiBalanta.h"
#include "config/balance/TListaLiniiBilant.h"

namespace kpv {

TSablonDateBilant::TSablonDateBilant() {
    AdaugaColoana("1", "Sold la inceputul anului");
    AdaugaColoana("2", "Sold la sfarsitul perioadei");

    const TListaLiniiBilant Definitie;
    const TListaConturiBalanta& Conturi = ConturiBalanta();
    for (int I = 0; I < Definitie.Count(); ++I) {
        const TLinieBilant& Linie = Definitie.Linie(I);
        AdaugaLinie(Linie.Cheie, Linie.Denumire);
        // The number given to GenereazaFormula matches the column being filled, here and in the
        // next call.
        AdaugaReferintaIncrucisata(Linie.Cheie, "1", Linie.Coloana1.GenereazaFormula(1, Conturi));
        AdaugaReferintaIncrucisata(Linie.Cheie, "2", Linie.Coloana2.GenereazaFormula(2, Conturi));
    }
}

} // namespace kpv
