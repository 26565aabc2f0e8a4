#pragma once
// The data template of the balance sheet (table BILANT): one row per line of the built-in
// balance-sheet definition, keyed by the line's key, and in both columns ("1" start of the
// year, "2" end of the period) a cross reference generated from the line's terms over the
// trial balance, the cash-flow tables and the balance sheet itself. No cell is stored.
// A generator error propagates out of the constructor.
#include "core/templates/TSablonTabelDate.h"

namespace kpv {

class TSablonDateBilant : public TSablonTabelDate {
public:
    TSablonDateBilant();
};

} // namespace kpv
