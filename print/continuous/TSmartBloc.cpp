#include "print/continuous/TSmartBloc.h"

#include "core/interaction/DialogService.h"

#include <stdexcept>

namespace kpv::print {

TSmartBloc::TSmartBloc(int columns, IDialogService* messages)
    : Columns_(columns < 0 ? 0 : columns), Messages_(messages), Cells_(static_cast<size_t>(Columns_), 0) {}

void TSmartBloc::SetRowCount(int rows) {
    if (rows < 0)
        rows = 0;
    const size_t size = static_cast<size_t>(rows) * static_cast<size_t>(Columns_);
    if (CanResize_) {
        CanResize_ = false;
        Cells_.assign(size, 0);
    } else {
        Cells_.resize(size, 0);
        if (Messages_)
            Messages_->Ask("TSmartBloc.SetRowCount a fost apelata de cel putin 2 ori!", TMessageKind::Information,
                            ButtonOk);
    }
    Rows_ = rows;
}

size_t TSmartBloc::Offset(int column, int row) const {
    const int64_t offset = int64_t(column) + int64_t(row) * Columns_;
    if (offset < 0 || offset >= int64_t(Rows_) * Columns_)
        throw std::out_of_range("Offset in afara tabloului");
    return static_cast<size_t>(offset);
}

int64_t TSmartBloc::GetCell(int column, int row) const { return Cells_[Offset(column, row)]; }

void TSmartBloc::SetCell(int column, int row, int64_t value) { Cells_[Offset(column, row)] = value; }

} // namespace kpv::print
