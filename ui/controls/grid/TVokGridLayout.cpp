/*
 * Answers where a grid's cells lie in its viewport, from two lists of sizes, two fixed counts and
 * the first scrolling column and row shown. Each geometry question builds a short-lived TAxa over
 * one axis, so columns and rows share the same sums. The viewport size comes from the callback at
 * each call and is not cached, so answers follow a resize at once. Positions are summed afresh
 * each time, which leaves no stored offsets to update when a size changes.
 */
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

// One axis of the grid: the widths of its columns (heights of its rows), how many of them
// are fixed and the first scrolling one shown. Columns and rows are measured alike.
struct TAxa {
    // Only a reference: a TAxa is built for a single call and must not outlive the vector or be
    // kept across a change of sizes.
    const std::vector<int>& Marimi;
    int Fixe;
    int Prima;

    int Numar() const { return static_cast<int>(Marimi.size()); }
    int Marime(int I) const { return Marimi[static_cast<size_t>(I)]; }

    int Fix() const {
        int Total = 0;
        for (int I = 0; I < Fixe; ++I)
            Total += Marime(I);
        return Total;
    }

    // Leading edge of I in the viewport; INT_MIN when scrolled out.
    int Inceput(int I, int Intindere) const {
        if (I < Fixe) {
            int Pozitie = 0;
            for (int J = 0; J < I; ++J)
                Pozitie += Marime(J);
            return Pozitie;
        }
        if (I < Prima)
            return INT_MIN;
        int Pozitie = Fix();
        // The sum stops once it passes the viewport's end, so for something far off the result is
        // merely some position beyond Intindere, not its true edge.
        for (int J = Prima; J < I && Pozitie <= Intindere; ++J)
            Pozitie += Marime(J);
        return Pozitie;
    }

    // With five columns of 64, one fixed, Prima 1 and 300 pixels, columns 1 to 3 end at 128, 192
    // and 256 and column 4 at 320, so the answer is 3. Starting from Prima means it is returned
    // even when it does not fit itself.
    int UltimaIntreaga(int Intindere) const {
        int Ultima = Prima;
        int Pozitie = Fix();
        for (int I = Prima; I < Numar(); ++I) {
            Pozitie += Marime(I);
            if (Pozitie > Intindere)
                break;
            Ultima = I;
        }
        return Ultima;
    }

    // Largest first one that still shows the last one whole.
    int PrimaMaxima(int Intindere) const {
        const int Loc = Intindere - Fix();
        int Folosit = 0;
        int I = Numar() - 1;
        for (; I >= Fixe; --I) {
            Folosit += Marime(I);
            if (Folosit > Loc)
                break;
        }
        // The loop ends one below the answer. For five columns of 64, one fixed, in 300 pixels,
        // Loc is 236: columns 4, 3 and 2 take 192, column 1 would make 256, so the result is 2.
        // The clamp covers a last column too wide for Loc, which then becomes the first one
        // itself.
        return std::clamp(I + 1, Fixe, std::max(Fixe, Numar() - 1));
    }

    // The first one shown that brings I into view with the least scrolling.
    int PrimaCareArata(int I, int Intindere) const {
        // Fixed ones are on screen at any scroll position, so they never move the view.
        if (I < Fixe || (I >= Prima && I <= UltimaIntreaga(Intindere)))
            return Prima;
        if (I < Prima)
            return I;
        // The smallest first one that still shows I whole.
        const int Loc = Intindere - Fix();
        int Folosit = Marime(I);
        int Noua = I;
        while (Noua > Fixe && Folosit + Marime(Noua - 1) <= Loc) {
            --Noua;
            Folosit += Marime(Noua);
        }
        return Noua;
    }

    // The one under viewport position P; -1 past the last.
    int La(int P) const {
        int Margine = 0;
        for (int I = 0; I < Fixe; ++I) {
            Margine += Marime(I);
            // The comparison is strict, so a pixel on a border belongs to the next one (with
            // widths of 64, P = 64 gives column 1) and one of size 0 is never hit.
            if (P < Margine)
                return I;
        }
        for (int I = Prima; I < Numar(); ++I) {
            Margine += Marime(I);
            if (P < Margine)
                return I;
        }
        return -1;
    }
};

// The size at Index of Marimi; raises out of range.
template <class TMarimi>
auto& MarimeLa(TMarimi& Marimi, int Index) {
    // Tested while Index is still signed; the cast below would turn -1 into a huge position.
    if (Index < 0 || Index >= static_cast<int>(Marimi.size()))
        VokGridIndexOutOfRange();
    return Marimi[static_cast<size_t>(Index)];
}

// Sets a size no lower than 0; whether it changed.
bool SeteazaMarime(int& Marime, int Valoare) {
    // Raised to 0 before the comparison, so that -5 set on a size of 0 counts as no change.
    Valoare = std::max(Valoare, 0);
    if (Marime == Valoare)
        return false;
    Marime = Valoare;
    return true;
}

} // namespace

void VokGridIndexOutOfRange() { throw VokEInvalidGridOperation("Grid index out of range"); }

TVokGridLayout::TVokGridLayout(std::function<QSize()> Viewport)
    : Viewport_(std::move(Viewport)), ColWidths_(InitialCount, InitialColWidth),
      RowHeights_(InitialCount, InitialRowHeight) {}

// ---- counts and sizes -------------------------------------------------------------------

void TVokGridLayout::Resize(int NewColCount, int NewRowCount) {
    // Existing columns keep their widths and only added ones take the default; the fixed counts
    // and the first visible cell are left as they were.
    ColWidths_.resize(static_cast<size_t>(NewColCount), DefaultColWidth_);
    RowHeights_.resize(static_cast<size_t>(NewRowCount), DefaultRowHeight_);
}

void TVokGridLayout::SetFixedCols(int Value) {
    if (Value < 0)
        VokGridIndexOutOfRange();
    // At least one scrolling column must remain; the clamps between the fixed count and the last
    // index rely on it.
    if (Value >= ColCount())
        throw VokEInvalidGridOperation("Fixed column count must be less than column count");
    FixedCols_ = Value;
    // Both directions go back to the start, not just the columns.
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

int TVokGridLayout::ColWidth(int Index) const { return MarimeLa(ColWidths_, Index); }

bool TVokGridLayout::SetColWidth(int Index, int Value) { return SeteazaMarime(MarimeLa(ColWidths_, Index), Value); }

int TVokGridLayout::RowHeight(int Index) const { return MarimeLa(RowHeights_, Index); }

bool TVokGridLayout::SetRowHeight(int Index, int Value) { return SeteazaMarime(MarimeLa(RowHeights_, Index), Value); }

void TVokGridLayout::SetDefaultColWidth(int Value) {
    DefaultColWidth_ = Value;
    // Widths set one by one are overwritten too.
    std::fill(ColWidths_.begin(), ColWidths_.end(), Value);
}

void TVokGridLayout::SetDefaultRowHeight(int Value) {
    DefaultRowHeight_ = Value;
    std::fill(RowHeights_.begin(), RowHeights_.end(), Value);
}

// Neither value is checked. A Left below FixedCols_ would place a fixed column a second time among
// the scrolling ones.
void TVokGridLayout::SetTopLeft(int Left, int Top) {
    LeftCol_ = Left;
    TopRow_ = Top;
}

// ---- geometry ---------------------------------------------------------------------------

int TVokGridLayout::FixedWidth() const { return TAxa{ColWidths_, FixedCols_, LeftCol_}.Fix(); }

int TVokGridLayout::FixedHeight() const { return TAxa{RowHeights_, FixedRows_, TopRow_}.Fix(); }

int TVokGridLayout::ColumnLeft(int C) const {
    return TAxa{ColWidths_, FixedCols_, LeftCol_}.Inceput(C, Viewport_().width());
}

int TVokGridLayout::RowTop(int R) const {
    return TAxa{RowHeights_, FixedRows_, TopRow_}.Inceput(R, Viewport_().height());
}

int TVokGridLayout::LastFullVisibleCol() const {
    return TAxa{ColWidths_, FixedCols_, LeftCol_}.UltimaIntreaga(Viewport_().width());
}

int TVokGridLayout::LastFullVisibleRow() const {
    return TAxa{RowHeights_, FixedRows_, TopRow_}.UltimaIntreaga(Viewport_().height());
}

int TVokGridLayout::VisibleColCount() const { return std::max(1, LastFullVisibleCol() - LeftCol_ + 1); }
int TVokGridLayout::VisibleRowCount() const { return std::max(1, LastFullVisibleRow() - TopRow_ + 1); }

int TVokGridLayout::MaxLeftCol() const {
    return TAxa{ColWidths_, FixedCols_, LeftCol_}.PrimaMaxima(Viewport_().width());
}

int TVokGridLayout::MaxTopRow() const {
    return TAxa{RowHeights_, FixedRows_, TopRow_}.PrimaMaxima(Viewport_().height());
}

QPoint TVokGridLayout::TopLeftShowing(int Col, int Row) const {
    const QSize Extent = Viewport_();
    return {TAxa{ColWidths_, FixedCols_, LeftCol_}.PrimaCareArata(Col, Extent.width()),
            TAxa{RowHeights_, FixedRows_, TopRow_}.PrimaCareArata(Row, Extent.height())};
}

QRect TVokGridLayout::CellRect(int ACol, int ARow) const {
    if (ACol < 0 || ARow < 0 || ACol >= ColCount() || ARow >= RowCount())
        return {};
    // One past the last whole column is let through, since it may be partly visible.
    if (ACol >= FixedCols_ && ACol > LastFullVisibleCol() + 1)
        return {};
    if (ARow >= FixedRows_ && ARow > LastFullVisibleRow() + 1)
        return {};
    const int X = ColumnLeft(ACol);
    const int Y = RowTop(ARow);
    const QSize Extent = Viewport_();
    const int W = Extent.width();
    const int H = Extent.height();
    // Scrolled-out cells arrive here as INT_MIN, and must be dropped before their edges are
    // computed.
    if (X == INT_MIN || Y == INT_MIN || X >= W || Y >= H)
        return {};
    // A column of 64 starting at 256 in a viewport 300 wide is cut to 44.
    const int Right = std::min(X + ColWidths_[static_cast<size_t>(ACol)], W);
    const int Bottom = std::min(Y + RowHeights_[static_cast<size_t>(ARow)], H);
    return QRect(X, Y, Right - X, Bottom - Y);
}

void TVokGridLayout::MouseToCell(int X, int Y, int& ACol, int& ARow) const {
    // Set first, so that every early return leaves both at -1 and a caller never sees just one of
    // them valid.
    ACol = -1;
    ARow = -1;
    const QSize Extent = Viewport_();
    if (X < 0 || Y < 0 || X >= Extent.width() || Y >= Extent.height())
        return;
    const int C = TAxa{ColWidths_, FixedCols_, LeftCol_}.La(X);
    const int R = TAxa{RowHeights_, FixedRows_, TopRow_}.La(Y);
    if (C < 0 || R < 0)
        return;
    ACol = C;
    ARow = R;
}

int TVokGridLayout::SizingColumnAt(int X, int Y) const {
    // Without fixed rows FixedHeight is 0, and no border can be grabbed.
    if (Y < 0 || Y >= FixedHeight())
        return -1;
    int Right = 0;
    auto Test = [&](int C) {
        Right += ColWidths_[static_cast<size_t>(C)];
        // A border at 64 answers to X from 61 to 67.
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
