#include "ui/controls/grid/TVokGridLayout.h"

#include <algorithm>
#include <climits>
#include <cstdlib>

namespace kpv {
namespace {

constexpr int InitialCount = 5;
constexpr int InitialColWidth = 64;
constexpr int InitialRowHeight = 24;
constexpr int SizingZone = 3; // pixels either side of a header border that start a drag

} // namespace

void VokGridIndexOutOfRange() { throw VokEInvalidGridOperation("Grid index out of range"); }

TVokGridLayout::TVokGridLayout(std::function<QSize()> Viewport)
    : Viewport_(std::move(Viewport)), ColWidths_(InitialCount, InitialColWidth),
      RowHeights_(InitialCount, InitialRowHeight) {}

// ---- counts and sizes -------------------------------------------------------------------

void TVokGridLayout::Resize(int NewColCount, int NewRowCount) {
    ColWidths_.resize(static_cast<size_t>(NewColCount), DefaultColWidth_);
    RowHeights_.resize(static_cast<size_t>(NewRowCount), DefaultRowHeight_);
}

void TVokGridLayout::SetFixedCols(int Value) {
    if (Value < 0)
        VokGridIndexOutOfRange();
    if (Value >= ColCount())
        throw VokEInvalidGridOperation("Fixed column count must be less than column count");
    FixedCols_ = Value;
    LeftCol_ = FixedCols_;
    TopRow_ = FixedRows_;
}

void TVokGridLayout::SetFixedRows(int Value) {
    if (Value < 0)
        VokGridIndexOutOfRange();
    if (Value >= RowCount())
        throw VokEInvalidGridOperation("Fixed row count must be less than row count");
    FixedRows_ = Value;
    LeftCol_ = FixedCols_;
    TopRow_ = FixedRows_;
}

int TVokGridLayout::ColWidth(int Index) const {
    if (Index < 0 || Index >= ColCount())
        VokGridIndexOutOfRange();
    return ColWidths_[static_cast<size_t>(Index)];
}

bool TVokGridLayout::SetColWidth(int Index, int Value) {
    if (Index < 0 || Index >= ColCount())
        VokGridIndexOutOfRange();
    Value = std::max(Value, 0);
    int& W = ColWidths_[static_cast<size_t>(Index)];
    if (W == Value)
        return false;
    W = Value;
    return true;
}

int TVokGridLayout::RowHeight(int Index) const {
    if (Index < 0 || Index >= RowCount())
        VokGridIndexOutOfRange();
    return RowHeights_[static_cast<size_t>(Index)];
}

bool TVokGridLayout::SetRowHeight(int Index, int Value) {
    if (Index < 0 || Index >= RowCount())
        VokGridIndexOutOfRange();
    Value = std::max(Value, 0);
    int& H = RowHeights_[static_cast<size_t>(Index)];
    if (H == Value)
        return false;
    H = Value;
    return true;
}

void TVokGridLayout::SetDefaultColWidth(int Value) {
    DefaultColWidth_ = Value;
    std::fill(ColWidths_.begin(), ColWidths_.end(), Value);
}

void TVokGridLayout::SetDefaultRowHeight(int Value) {
    DefaultRowHeight_ = Value;
    std::fill(RowHeights_.begin(), RowHeights_.end(), Value);
}

void TVokGridLayout::SetTopLeft(int Left, int Top) {
    LeftCol_ = Left;
    TopRow_ = Top;
}

// ---- geometry ---------------------------------------------------------------------------

int TVokGridLayout::FixedWidth() const {
    int W = 0;
    for (int C = 0; C < FixedCols_; ++C)
        W += ColWidths_[static_cast<size_t>(C)];
    return W;
}

int TVokGridLayout::FixedHeight() const {
    int H = 0;
    for (int R = 0; R < FixedRows_; ++R)
        H += RowHeights_[static_cast<size_t>(R)];
    return H;
}

int TVokGridLayout::ColumnLeft(int C) const {
    if (C < FixedCols_) {
        int X = 0;
        for (int I = 0; I < C; ++I)
            X += ColWidths_[static_cast<size_t>(I)];
        return X;
    }
    if (C < LeftCol_)
        return INT_MIN;
    int X = FixedWidth();
    const int Extent = Viewport_().width();
    for (int I = LeftCol_; I < C && X <= Extent; ++I)
        X += ColWidths_[static_cast<size_t>(I)];
    return X;
}

int TVokGridLayout::RowTop(int R) const {
    if (R < FixedRows_) {
        int Y = 0;
        for (int I = 0; I < R; ++I)
            Y += RowHeights_[static_cast<size_t>(I)];
        return Y;
    }
    if (R < TopRow_)
        return INT_MIN;
    int Y = FixedHeight();
    const int Extent = Viewport_().height();
    for (int I = TopRow_; I < R && Y <= Extent; ++I)
        Y += RowHeights_[static_cast<size_t>(I)];
    return Y;
}

int TVokGridLayout::LastFullVisibleCol() const {
    int Last = LeftCol_;
    int X = FixedWidth();
    const int Extent = Viewport_().width();
    for (int C = LeftCol_; C < ColCount(); ++C) {
        X += ColWidths_[static_cast<size_t>(C)];
        if (X > Extent)
            break;
        Last = C;
    }
    return Last;
}

int TVokGridLayout::LastFullVisibleRow() const {
    int Last = TopRow_;
    int Y = FixedHeight();
    const int Extent = Viewport_().height();
    for (int R = TopRow_; R < RowCount(); ++R) {
        Y += RowHeights_[static_cast<size_t>(R)];
        if (Y > Extent)
            break;
        Last = R;
    }
    return Last;
}

int TVokGridLayout::VisibleColCount() const { return std::max(1, LastFullVisibleCol() - LeftCol_ + 1); }
int TVokGridLayout::VisibleRowCount() const { return std::max(1, LastFullVisibleRow() - TopRow_ + 1); }

int TVokGridLayout::MaxLeftCol() const {
    const int Room = Viewport_().width() - FixedWidth();
    int Used = 0;
    int C = ColCount() - 1;
    for (; C >= FixedCols_; --C) {
        Used += ColWidths_[static_cast<size_t>(C)];
        if (Used > Room)
            break;
    }
    return std::clamp(C + 1, FixedCols_, std::max(FixedCols_, ColCount() - 1));
}

int TVokGridLayout::MaxTopRow() const {
    const int Room = Viewport_().height() - FixedHeight();
    int Used = 0;
    int R = RowCount() - 1;
    for (; R >= FixedRows_; --R) {
        Used += RowHeights_[static_cast<size_t>(R)];
        if (Used > Room)
            break;
    }
    return std::clamp(R + 1, FixedRows_, std::max(FixedRows_, RowCount() - 1));
}

QPoint TVokGridLayout::TopLeftShowing(int Col, int Row) const {
    int Left = LeftCol_;
    int Top = TopRow_;
    if (Col >= FixedCols_) {
        if (Col < Left) {
            Left = Col;
        } else if (Col > LastFullVisibleCol()) {
            // The smallest first column that still shows Col whole.
            const int Room = Viewport_().width() - FixedWidth();
            int Used = ColWidths_[static_cast<size_t>(Col)];
            Left = Col;
            while (Left > FixedCols_ && Used + ColWidths_[static_cast<size_t>(Left - 1)] <= Room) {
                --Left;
                Used += ColWidths_[static_cast<size_t>(Left)];
            }
        }
    }
    if (Row >= FixedRows_) {
        if (Row < Top) {
            Top = Row;
        } else if (Row > LastFullVisibleRow()) {
            const int Room = Viewport_().height() - FixedHeight();
            int Used = RowHeights_[static_cast<size_t>(Row)];
            Top = Row;
            while (Top > FixedRows_ && Used + RowHeights_[static_cast<size_t>(Top - 1)] <= Room) {
                --Top;
                Used += RowHeights_[static_cast<size_t>(Top)];
            }
        }
    }
    return {Left, Top};
}

QRect TVokGridLayout::CellRect(int ACol, int ARow) const {
    if (ACol < 0 || ARow < 0 || ACol >= ColCount() || ARow >= RowCount())
        return {};
    if (ACol >= FixedCols_ && ACol > LastFullVisibleCol() + 1)
        return {};
    if (ARow >= FixedRows_ && ARow > LastFullVisibleRow() + 1)
        return {};
    const int X = ColumnLeft(ACol);
    const int Y = RowTop(ARow);
    const QSize Extent = Viewport_();
    const int W = Extent.width();
    const int H = Extent.height();
    if (X == INT_MIN || Y == INT_MIN || X >= W || Y >= H)
        return {};
    const int Right = std::min(X + ColWidths_[static_cast<size_t>(ACol)], W);
    const int Bottom = std::min(Y + RowHeights_[static_cast<size_t>(ARow)], H);
    return QRect(X, Y, Right - X, Bottom - Y);
}

void TVokGridLayout::MouseToCell(int X, int Y, int& ACol, int& ARow) const {
    ACol = -1;
    ARow = -1;
    const QSize Extent = Viewport_();
    if (X < 0 || Y < 0 || X >= Extent.width() || Y >= Extent.height())
        return;
    auto Find = [](int P, const std::vector<int>& Sizes, int Fixed, int First) {
        int Edge = 0;
        for (int I = 0; I < Fixed; ++I) {
            Edge += Sizes[static_cast<size_t>(I)];
            if (P < Edge)
                return I;
        }
        for (int I = First; I < static_cast<int>(Sizes.size()); ++I) {
            Edge += Sizes[static_cast<size_t>(I)];
            if (P < Edge)
                return I;
        }
        return -1;
    };
    const int C = Find(X, ColWidths_, FixedCols_, LeftCol_);
    const int R = Find(Y, RowHeights_, FixedRows_, TopRow_);
    if (C < 0 || R < 0)
        return;
    ACol = C;
    ARow = R;
}

int TVokGridLayout::SizingColumnAt(int X, int Y) const {
    if (Y < 0 || Y >= FixedHeight())
        return -1;
    int Right = 0;
    auto Test = [&](int C) {
        Right += ColWidths_[static_cast<size_t>(C)];
        return std::abs(X - Right) <= SizingZone;
    };
    int Found = -1;
    for (int C = 0; C < FixedCols_; ++C)
        if (Test(C))
            Found = C;
    const int Extent = Viewport_().width();
    for (int C = LeftCol_; C < ColCount() && Right <= Extent; ++C)
        if (Test(C))
            Found = C;
    return Found;
}

} // namespace kpv
