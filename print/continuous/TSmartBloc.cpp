#include "print/continuous/TSmartBloc.h"

#include "core/interaction/DialogService.h"

#include <stdexcept>

namespace kpv {

TSmartBloc::TSmartBloc(int columns, IDialogService* messages)
    : m_columns(columns < 0 ? 0 : columns), m_messages(messages), m_cells(static_cast<size_t>(m_columns), 0) {}

void TSmartBloc::SetRowCount(int rows) {
    if (rows < 0)
        rows = 0;
    const size_t size = static_cast<size_t>(rows) * static_cast<size_t>(m_columns);
    if (m_canResize) {
        m_canResize = false;
        m_cells.assign(size, 0);
    } else {
        m_cells.resize(size, 0);
        if (m_messages)
            m_messages->Ask("TSmartBloc.SetRowCount a fost apelata de cel putin 2 ori!", TMessageKind::Information,
                            ButtonOk);
    }
    m_rows = rows;
}

size_t TSmartBloc::Offset(int column, int row) const {
    const int64_t offset = int64_t(column) + int64_t(row) * m_columns;
    if (offset < 0 || offset >= int64_t(m_rows) * m_columns)
        throw std::out_of_range("Offset in afara tabloului");
    return static_cast<size_t>(offset);
}

int64_t TSmartBloc::GetCell(int column, int row) const { return m_cells[Offset(column, row)]; }

void TSmartBloc::SetCell(int column, int row, int64_t value) { m_cells[Offset(column, row)] = value; }

} // namespace kpv
