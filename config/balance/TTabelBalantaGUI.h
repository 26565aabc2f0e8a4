#pragma once
// The screen of the synthetic trial balance: symbol, name and the four balances of every
// account of the chart, then a total row over the accounts without sub-accounts. Every
// reference names the current unit ("."), so with no current unit it adds up all units.
#include "core/templates/TTabelGUI.h"

namespace kpv {

class TTabelBalantaGUI : public TTabelGUI {
public:
    TTabelBalantaGUI();
};

} // namespace kpv
