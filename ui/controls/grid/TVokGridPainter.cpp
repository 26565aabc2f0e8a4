/*
 * Draws the visible part of the grid row by row, adding up the layout's sizes as it goes to find
 * each cell's place. Both directions run through the fixed part and then jump to the first
 * scrolling cell shown, so scrolling changes which cells are drawn and not where drawing starts.
 * Each cell is filled, handed to the hook and then framed, in that order, and the leftover strips
 * come last.
 */
#include "ui/controls/grid/TVokGridPainter.h"

#include "ui/controls/grid/TVokGridLayout.h"

#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>
#include <QWidget>

#include <algorithm>

namespace kpv {

void TVokGridPainter::Paint(QPainter& Painter, const QRect& Area, int Col, int Row, bool Focused, bool DefaultDrawing,
                            const TDrawCell& DrawCell) const {
    const TVokGridLayout& L = Layout_;
    const int Width = Viewport_.width();
    const int Height = Viewport_.height();
    int GridRight = 0;
    int GridBottom = 0;

    auto PaintRow = [&](int R, int Y) {
        const int H = L.RowHeight(R);
        // Y + H is the first pixel below the row, while QRect::bottom() is the last one inside
        // Area, hence <= on one side and > on the other.
        if (Y + H <= Area.top() || Y > Area.bottom())
            return;
        int X = 0;
        auto PaintCell = [&](int C) {
            const int W = L.ColWidth(C);
            const QRect Rect(X, Y, W, H);
            if (Rect.intersects(Area)) {
                TVokGridDrawState State;
                if (C < L.FixedCols() || R < L.FixedRows())
                    State |= gdFixed;
                if (C == Col && R == Row) {
                    State |= gdSelected;
                    if (Focused)
                        State |= gdFocused;
                }
                if (DefaultDrawing)
                    Painter.fillRect(Rect, Grid_.palette().color(State & gdFixed ? QPalette::Button : QPalette::Base));
                {
                    struct Restore {
                        QPainter& P;
                        ~Restore() { P.restore(); }
                    } restore{Painter};
                    // The destructor above restores the painter even when DrawCell throws, and
                    // does so before the focus frame is drawn, so the hook's pen or clipping does
                    // not affect it.
                    Painter.save();
                    DrawCell(C, R, Rect, State);
                }
                if (DefaultDrawing && (State & gdFocused)) {
                    QStyleOptionFocusRect Option;
                    Option.initFrom(&Grid_);
                    Option.rect = Rect;
                    Grid_.style()->drawPrimitive(QStyle::PE_FrameFocusRect, &Option, &Painter, &Grid_);
                }
            }
            // Advances for cells outside Area as well, or those after them would shift left.
            X += W;
        };
        for (int C = 0; C < L.FixedCols() && X < Width; ++C)
            PaintCell(C);
        for (int C = L.LeftCol(); C < L.ColCount() && X < Width; ++C)
            PaintCell(C);
        // X is now the right end of the last column reached, which the strip beside the cells
        // starts from.
        GridRight = std::max(GridRight, X);
    };

    int Y = 0;
    for (int R = 0; R < L.FixedRows() && Y < Height; ++R) {
        PaintRow(R, Y);
        Y += L.RowHeight(R);
    }
    for (int R = L.TopRow(); R < L.RowCount() && Y < Height; ++R) {
        PaintRow(R, Y);
        Y += L.RowHeight(R);
    }
    GridBottom = Y;

    // What lies past the last column and row shows the window colour.
    const QColor Background = Grid_.palette().color(QPalette::Base);
    // Both strips span the full viewport, so they overlap in the corner, in the same colour.
    if (GridRight < Width)
        Painter.fillRect(QRect(GridRight, 0, Width - GridRight, Height), Background);
    if (GridBottom < Height)
        Painter.fillRect(QRect(0, GridBottom, Width, Height - GridBottom), Background);
}

} // namespace kpv
