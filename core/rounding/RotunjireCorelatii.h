#pragma once
// The rounding that keeps correlations: turns every stored value of the bank's current unit
// into whole units, flipping the rounding direction of some values so that as many check
// sides as possible equal their own correctly rounded value.
#include "core/rounding/TProgresRotunjire.h"
#include "core/rounding/TReteaRotunjire.h"

#include <string>
#include <vector>

namespace kpv {

class TBancaDeDate;

struct TRezultatRotunjire {
    // Check sides whose value after rounding differs from their rounded exact value.
    int TotaluriNepastrate = 0;
    // Stored values the final write changed.
    int ValoriModificate = 0;
};

// One run over Banca (its current unit is the one written):
// 1. one equality per side of every catalogue check (276), compiled and read exactly;
// 2. with the rounding mode on, each equality in turn is kept (PastreazaLaturile) and then
//    counts as settled; the sides left off their target are counted;
// 3. with the rounding mode off again, every stored value of the current unit is replaced by
//    its whole-unit value in its flip direction (ScrieValorileRotunjite).
// The rounding mode is off again when this returns or raises. Errors (formula errors, a
// value at the edge of the money range) propagate; values already written stay written and,
// when there are any, the bank is marked modified.
TRezultatRotunjire RotunjesteCuCorelatii(TBancaDeDate& Banca, const TProgresRotunjire& Progres = {});

struct TPastrareLaturi {
    // Sides whose value at the end differs from their rounded exact value.
    int Nepastrate = 0;
    TReteaRotunjire::TStatistica Retea;
};

// Steps 1 and 2 for the sides Formule, in order, each compiled on Banca (tolerant; the text
// names the cell) and read exactly, its stored values' flip flags cleared. Then, with the
// rounding mode on for the rest of the call, each side in turn is kept and counts as settled:
// round by round, of its stored values not flipped yet, the one whose flip costs least
// (strictly less than one unit; the earlier on equal cost) among those whose flip brings the
// side strictly closer to its target, leaves every settled side that reads the value where it
// is and brings every other side that reads it strictly closer to its own target, is flipped,
// until the side reaches its target or no flip is acceptable. Which sides read a value is
// what ColecteazaRotunjibile finds; the values are those the sides' cells read.
TPastrareLaturi PastreazaLaturile(TBancaDeDate& Banca, const std::vector<std::string>& Formule,
                                  const TProgresRotunjire& Progres = {});

// The sides of the catalogue's checks, left then right, in catalogue order (276).
std::vector<std::string> LaturileVerificarilor();

// Step 3: writes RotunjesteLaUnitati(value, flip flag) into every slot of the current unit's
// rows, straight, and marks the bank modified when that changed any value. Returns how
// many changed; a value at the edge of the money range raises after the earlier writes.
int ScrieValorileRotunjite(TBancaDeDate& Banca);

} // namespace kpv
