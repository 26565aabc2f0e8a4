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

namespace kpv::print {

class TSmartBloc {
public:
    // messages shows the misuse notice (nullptr: none shown).
    explicit TSmartBloc(int columns, IDialogService* messages = nullptr);

    int ColCount() const { return Columns_; }
    int RowCount() const { return Rows_; }
    void SetRowCount(int rows);
    int64_t GetCell(int column, int row) const;
    void SetCell(int column, int row, int64_t value);

private:
    size_t Offset(int column, int row) const;

    int Columns_;
    int Rows_ = 1;
    bool CanResize_ = true;
    IDialogService* Messages_;
    std::vector<int64_t> Cells_;
};

} // namespace kpv::print
