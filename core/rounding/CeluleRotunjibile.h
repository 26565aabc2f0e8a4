#pragma once
// Finding the stored values a formula reads, for the rounding pass.
#include "core/cells/ICelulaDate.h"
#include "core/cells/ICelulaRotunjiri.h"

#include <memory>
#include <vector>

namespace kpv {

// Roundable cells (stored cells) in the order they were found.
using TListaRotunjibile = std::vector<std::shared_ptr<ICelulaRotunjiri>>;

// Appends to Lista every stored cell reached from Celula, clearing each one's flip flag, in
// the order met (repetitions included). A stored cell is taken as it is; any other cell is
// asked for its explanation (depth 0, maximum depth 100) and its elements are visited with
// the budget lowered by one: a cell pointer (when the budget is still above 0) walks its
// cell with the budget lowered again, a sum run walks the cell of each of its terms, a
// binary operation visits both of its operands, a printed token is passed over. A walk or
// visit with a negative budget stops. Any other element raises
// "Nu cunosc elementul de referinta de tip <class>".
void ColecteazaRotunjibile(const PCelulaDate& Celula, int Buget, TListaRotunjibile& Lista);

// The budget a check side is walked with.
inline constexpr int BugetColectare = 200;

} // namespace kpv
