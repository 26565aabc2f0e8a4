#pragma once
// A two-dimensional block of 64-bit integers, stored row after row (offset = column +
// row * columns). The column count is fixed at creation, the row count (1 at creation) is
// set once by SetRowCount: its first call sizes the block and clears it; a later call
// resizes it keeping what it holds and tells the user the block was misused.
//
// Errors: GetCell/SetCell with an offset outside the block throw std::out_of_range
// "Offset in afara tabloului".
#include <cstddef>
#include <cstdint>
#include <vector>

namespace kpv {
class IDialogService;
}

namespace kpv {

class TSmartBloc {
public:
    // messages shows the misuse notice (nullptr: none shown).
    explicit TSmartBloc(int Columns, IDialogService* Messages = nullptr);

    int ColCount() const { return Columns_; }
    int RowCount() const { return Rows_; }
    void SetRowCount(int Rows);
    int64_t GetCell(int Column, int Row) const;
    void SetCell(int Column, int Row, int64_t Value);

private:
    size_t Offset(int Column, int Row) const;

    int Columns_;
    int Rows_ = 1;
    bool CanResize_ = true;
    IDialogService* Messages_;
    std::vector<int64_t> Cells_;
};

} // namespace kpv
