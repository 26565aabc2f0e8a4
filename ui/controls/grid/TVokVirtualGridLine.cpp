/*
 * Keeps the body lines of a grid and checks their style number. Add and Clear change the vector
 * inside an update pair, so the grid is laid out after the change, and a list without a grid works
 * too.
 */
#include "ui/controls/grid/TVokVirtualGridLine.h"

#include "core/containers/IndexLista.h"
#include "ui/controls/grid/TVokVirtualGrid.h"

#include <stdexcept>
#include <string>

namespace kpv {

void TVokVirtualGridLine::SetStil(int Value) {
    if (Value < 1 || Value > 10)
        throw std::runtime_error("Stil trebuie sa fie de la 1 la 10");
    Stil_ = Value;
}

TVokVirtualGridList::~TVokVirtualGridList() = default;

TVokVirtualGridLine* TVokVirtualGridList::Add(std::unique_ptr<TVokVirtualGridLine> Line) {
    // Taken before the move, which leaves Line empty.
    TVokVirtualGridLine* Raw = Line.get();
    if (Grid_)
        Grid_->BeginUpdate();
    Lines_.push_back(std::move(Line));
    if (Grid_)
        Grid_->EndUpdate();
    return Raw;
}

void TVokVirtualGridList::Clear() {
    if (Grid_)
        Grid_->BeginUpdate();
    Lines_.clear();
    if (Grid_)
        Grid_->EndUpdate();
}

TVokVirtualGridLine* TVokVirtualGridList::Items(int Index) const {
    VerificaIndexLista(Index, Count());
    return Lines_[static_cast<size_t>(Index)].get();
}

} // namespace kpv
