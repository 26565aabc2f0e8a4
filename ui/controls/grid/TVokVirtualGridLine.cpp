#include "ui/controls/grid/TVokVirtualGridLine.h"

#include "core/containers/IndexLista.h"
#include "ui/controls/grid/TVokVirtualGrid.h"

#include <stdexcept>
#include <string>

namespace kpv::controls {

void TVokVirtualGridLine::SetStil(int value) {
    if (value < 1 || value > 10) throw std::runtime_error("Stil trebuie sa fie de la 1 la 10");
    Stil_ = value;
}

TVokVirtualGridList::~TVokVirtualGridList() = default;

TVokVirtualGridLine* TVokVirtualGridList::Add(std::unique_ptr<TVokVirtualGridLine> line) {
    TVokVirtualGridLine* raw = line.get();
    if (Grid_) Grid_->BeginUpdate();
    Lines_.push_back(std::move(line));
    if (Grid_) Grid_->EndUpdate();
    return raw;
}

void TVokVirtualGridList::Clear() {
    if (Grid_) Grid_->BeginUpdate();
    Lines_.clear();
    if (Grid_) Grid_->EndUpdate();
}

TVokVirtualGridLine* TVokVirtualGridList::Items(int index) const {
    VerificaIndexLista(index, Count());
    return Lines_[static_cast<size_t>(index)].get();
}

} // namespace kpv::controls
