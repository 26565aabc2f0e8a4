#pragma once
// The balance-sheet screen over the official form's picture: label, name and row code of
// every line of the definition and its two computed cells in the current unit.
#include "core/templates/TTabelGUI.h"

namespace kpv {

class TTabelBilantGUI : public TTabelGUI {
public:
    TTabelBilantGUI();
};

} // namespace kpv
