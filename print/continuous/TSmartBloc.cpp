#include "print/continuous/TSmartBloc.h"

#include "core/interaction/DialogService.h"

#include <stdexcept>

namespace kpv {

TSmartBloc::TSmartBloc(int Columns, IDialogService* Messages)
    : Columns_(Columns < 0 ? 0 : Columns), Messages_(Messages), Cells_(static_cast<size_t>(Columns_), 0) {}

void TSmartBloc::SetRowCount(int Rows) {
    if (Rows < 0)
        Rows = 0;
    const size_t Size = static_cast<size_t>(Rows) * static_cast<size_t>(Columns_);
    if (CanResize_) {
        CanResize_ = false;
        Cells_.assign(Size, 0);
    } else {
        Cells_.resize(Size, 0);
        if (Messages_)
            Messages_->Ask("TSmartBloc.SetRowCount a fost apelata de cel putin 2 ori!", TMessageKind::Information,
                           ButtonOk);
    }
    Rows_ = Rows;
}

size_t TSmartBloc::Offset(int Column, int Row) const {
    const int64_t Offset = int64_t(Column) + int64_t(Row) * Columns_;
    if (Offset < 0 || Offset >= int64_t(Rows_) * Columns_)
        throw std::out_of_range("Offset in afara tabloului");
    return static_cast<size_t>(Offset);
}

int64_t TSmartBloc::GetCell(int Column, int Row) const { return Cells_[Offset(Column, Row)]; }

void TSmartBloc::SetCell(int Column, int Row, int64_t Value) { Cells_[Offset(Column, Row)] = Value; }

} // namespace kpv
