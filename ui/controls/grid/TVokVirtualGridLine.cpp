#include "ui/controls/grid/TVokVirtualGridLine.h"

#include "core/containers/IndexLista.h"
#include "ui/controls/grid/TVokVirtualGrid.h"

#include <stdexcept>
#include <string>

namespace kpv {

void TVokVirtualGridLine::SetStil(int value) {
    if (value < 1 || value > 10) throw std::runtime_error("Stil trebuie sa fie de la 1 la 10");
    m_stil = value;
}

TVokVirtualGridList::~TVokVirtualGridList() = default;

TVokVirtualGridLine* TVokVirtualGridList::Add(std::unique_ptr<TVokVirtualGridLine> line) {
    TVokVirtualGridLine* raw = line.get();
    if (m_grid) m_grid->BeginUpdate();
    m_lines.push_back(std::move(line));
    if (m_grid) m_grid->EndUpdate();
    return raw;
}

void TVokVirtualGridList::Clear() {
    if (m_grid) m_grid->BeginUpdate();
    m_lines.clear();
    if (m_grid) m_grid->EndUpdate();
}

TVokVirtualGridLine* TVokVirtualGridList::Items(int index) const {
    VerificaIndexLista(index, Count());
    return m_lines[static_cast<size_t>(index)].get();
}

} // namespace kpv
