#pragma once
// The rounding mode shared by every stored cell and the rounding pass, and the rule that
// turns a money value into whole units.
#include "core/cells/Currency.h"

// While true, every stored cell reads as RotunjesteLaUnitati(value, its flip flag),
// reports itself read-only and ignores writes. Only the rounding pass switches it on,
// for the length of one run. Main thread only. Kept in the program's services.
bool& ModRotunjire();

// The value in whole units, as money: the fraction rounds up from ,5 (a negative
// fraction never rounds up, so -1,6 gives -1); Inversat takes the other direction
// (2,5 gives 2, a whole 7 gives 8, -1,6 gives 0). EDepasireBani at the edges of the range.
Currency RotunjesteLaUnitati(Currency Valoare, bool Inversat);

// True when Nou is strictly closer to Tinta than Vechi; equal distances give false.
bool MaiAproapeDeTinta(Currency Tinta, Currency Vechi, Currency Nou);
