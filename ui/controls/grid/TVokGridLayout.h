#pragma once
// The grid core's layout: column and row counts, fixed counts, column widths and row
// heights, the first visible scrolling cell, and the rectangles they give in the viewport.
// It draws and moves nothing: the viewport's size is asked of the grid each time, and the
// grid repaints and moves its focus after a change.
//
// Rows and columns count from 0; the first FixedRows rows and FixedCols columns never
// scroll. Counts are at least 1 (the grid keeps them so).
//
// Errors: VokEInvalidGridOperation with "Grid index out of range", "Fixed column count must
// be less than column count", "Fixed row count must be less than row count".
#include <QPoint>
#include <QRect>
#include <QSize>

#include <functional>
#include <stdexcept>
#include <vector>

namespace kpv {

class VokEInvalidGridOperation : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

[[noreturn]] void VokGridIndexOutOfRange();

class TVokGridLayout {
public:
    // Viewport gives the size of the area the cells are shown in.
    explicit TVokGridLayout(std::function<QSize()> Viewport);

    int ColCount() const { return static_cast<int>(ColWidths_.size()); }
    int RowCount() const { return static_cast<int>(RowHeights_.size()); }
    // New counts; new columns and rows take the default width and height.
    void Resize(int NewColCount, int NewRowCount);
    int FixedCols() const { return FixedCols_; }
    int FixedRows() const { return FixedRows_; }
    // Both raise for a negative count or one not below the column (row) count; the view
    // goes back to the first scrolling cell.
    void SetFixedCols(int Value);
    void SetFixedRows(int Value);

    // Index out of range raises; a negative size is 0. The setters tell whether it changed.
    int ColWidth(int Index) const;
    bool SetColWidth(int Index, int Value);
    int RowHeight(int Index) const;
    bool SetRowHeight(int Index, int Value);
    int DefaultColWidth() const { return DefaultColWidth_; }
    void SetDefaultColWidth(int Value); // every column takes it
    int DefaultRowHeight() const { return DefaultRowHeight_; }
    void SetDefaultRowHeight(int Value); // every row takes it

    // First visible scrolling column and row, as set (callers clamp).
    int LeftCol() const { return LeftCol_; }
    int TopRow() const { return TopRow_; }
    void SetTopLeft(int Left, int Top);
    // Largest first column (row) that still shows the last column (row) whole.
    int MaxLeftCol() const;
    int MaxTopRow() const;
    // The last scrolling column (row) wholly inside the viewport; the first visible one
    // when not even that fits.
    int LastFullVisibleCol() const;
    int LastFullVisibleRow() const;
    // Scrolling columns and rows wholly visible (at least 1).
    int VisibleColCount() const;
    int VisibleRowCount() const;
    // The first visible cell that brings (Col, Row) into view with the least scrolling.
    QPoint TopLeftShowing(int Col, int Row) const;

    int FixedWidth() const;
    int FixedHeight() const;
    // Left edge (top edge) in viewport coordinates; INT_MIN when scrolled out.
    int ColumnLeft(int C) const;
    int RowTop(int R) const;
    // Rectangle of a cell in viewport coordinates, cut at the viewport's right and bottom
    // edge; empty for a cell scrolled out of view or past the visible part.
    QRect CellRect(int ACol, int ARow) const;
    // Cell under a viewport point; -1, -1 outside every cell.
    void MouseToCell(int X, int Y, int& ACol, int& ARow) const;
    // The column whose right border lies within a few pixels of (X, Y) in the header rows
    // (the one a drag sizes); -1 for none.
    int SizingColumnAt(int X, int Y) const;

private:
    std::function<QSize()> Viewport_;
    std::vector<int> ColWidths_;
    std::vector<int> RowHeights_;
    int FixedCols_ = 1;
    int FixedRows_ = 1;
    int DefaultColWidth_ = 64;
    int DefaultRowHeight_ = 24;
    int LeftCol_ = 1;
    int TopRow_ = 1;
};

} // namespace kpv
