#pragma once
// The grid core's painting: walks the cells of the layout that lie in the area to repaint
// (the fixed rows and columns first, then the scrolling ones from the first visible cell)
// and hands each to the grid's drawing hook with its rectangle and state. With default
// drawing it also fills each cell and frames the focused one; what lies past the last
// column and row shows the base colour.
#include "ui/controls/grid/TVokGridDrawState.h"

#include <QRect>

#include <functional>

class QPainter;
class QWidget;

namespace kpv {

class TVokGridLayout;

class TVokGridPainter {
public:
    using TDrawCell = std::function<void(int ACol, int ARow, const QRect& Rect, TVokGridDrawState State)>;

    // Viewport: the widget painted on (its size); Grid: the grid (its palette, style and
    // focus frame).
    TVokGridPainter(const TVokGridLayout& Layout, const QWidget& Viewport, const QWidget& Grid)
        : Layout_(Layout), Viewport_(Viewport), Grid_(Grid) {}

    // Paints Area with (Col, Row) as the focused cell; Focused when the grid has the input
    // focus. DrawCell is called with the painter saved and restored around it.
    void Paint(QPainter& Painter, const QRect& Area, int Col, int Row, bool Focused, bool DefaultDrawing,
               const TDrawCell& DrawCell) const;

private:
    const TVokGridLayout& Layout_;
    const QWidget& Viewport_;
    const QWidget& Grid_;
};

} // namespace kpv
