/*
 * Walks from a formula's cell down to the stored values behind it, through two functions that call
 * each other: one asks a cell for its explanation, the other follows an element of it back to
 * cells. The budget falls with each call, so even a cell that reads itself ends the walk. It
 * bounds depth, not the number of cells visited.
 */
#include "core/rounding/CeluleRotunjibile.h"

#include "core/formula/TElementReferinta.h"
#include "core/formula/TListaReferinta.h"

#include <stdexcept>
#include <string>

namespace kpv {

namespace {

constexpr int AdancimeMaximaExplicatie = 100;

void Viziteaza(const TElementReferinta& Element, int Buget, TListaRotunjibile& Lista) {
    if (Buget < 0)
        return;
    if (const auto* Pointer = dynamic_cast<const TPointerCelula*>(&Element)) {
        if (Buget > 0)
            ColecteazaRotunjibile(Pointer->Celula, Buget - 1, Lista);
    } else if (const auto* Serie = dynamic_cast<const TSerieSuma*>(&Element)) {
        // No budget test is needed here, since a negative budget ends the call at once.
        for (int I = 0; I < Serie->Numar(); ++I)
            ColecteazaRotunjibile(Serie->Element(I).Celula, Buget - 1, Lista);
    } else if (const auto* Operatie = dynamic_cast<const TOperatiuneBinara*>(&Element)) {
        Viziteaza(*Operatie->Stanga, Buget - 1, Lista);
        Viziteaza(*Operatie->Dreapta, Buget - 1, Lista);
    } else if (!dynamic_cast<const TSemnGrafic*>(&Element)) {
        throw std::runtime_error("Nu cunosc elementul de referinta de tip " + NumeClasa(Element));
    }
}

} // namespace

void ColecteazaRotunjibile(const PCelulaDate& Celula, int Buget, TListaRotunjibile& Lista) {
    if (Buget < 0 || !Celula)
        return;
    if (auto Rotunjibila = std::dynamic_pointer_cast<ICelulaRotunjiri>(Celula)) {
        Rotunjibila->SetInversat(false);
        // The move empties the pointer, so the flag has to be cleared first.
        Lista.push_back(std::move(Rotunjibila));
        return;
    }
    TListaReferinta Explicatie;
    Celula->ConstruiesteReferinte(Explicatie, 0, AdancimeMaximaExplicatie);
    for (int I = 0; I < Explicatie.Numar(); ++I)
        Viziteaza(Explicatie.Element(I), Buget - 1, Lista);
}

} // namespace kpv
