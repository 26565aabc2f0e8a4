#pragma once
// Whether a value typed, pasted or cleared on a screen may be written into a cell.
#include "core/cells/ICelulaDate.h"
#include "core/documents/Colors.h"

// True for a stored value, or for a reference to a position that still holds its own
// stored value, while that value takes writes (not during rounding). A position holding
// a formula of its table (a line or column formula, a cross reference to another table)
// is never written this way, even when the formula would pass the write on; neither is
// any computed cell.
bool EsteValoareStocataProprie(const ICelulaDate& Celula);

// The background of a cell that takes no value: text, computed or a formula's position.
inline constexpr kpv::TColor CuloareNeeditabila{14482163}; // $DCFAF3
