#pragma once
// The data template of the synthetic trial balance (table BALANTA): one row per account
// of the chart, the four balances stored on the accounts without sub-accounts, and on
// every other account the sums of its nearest sub-accounts (initial balances netted to
// one side, final balances summed side by side). TD and TC add the initial and final
// balances of each side.
#include "core/templates/TSablonTabelDate.h"

namespace kpv {

class TSablonDateBalanta : public TSablonTabelDate {
public:
    // Builds the whole template from the process's chart of accounts.
    TSablonDateBalanta();
};

} // namespace kpv
