#pragma once
// The virtual grid's painting of one cell; every pixel of it is drawn here (the core fills
// nothing). A header cell: the column's caption bands (a run of neighbouring columns with
// the same band text shares one caption), the shadow under the header and the caption
// wrapped into lines. A body cell: its look (Appearance), the owner's format event, the
// hover tint and the focused line, the cell's edges, the fixed columns' shadow, its text.
#include "core/documents/Colors.h"
#include "ui/controls/grid/TVokGridDrawState.h"

#include <QRect>
#include <QString>
#include <Qt>

class QPainter;

namespace kpv {

struct TFontVokCuloriColoana;
class TVokVirtualGrid;
class TVokVirtualGridColumn;
class TVokVirtualGridLine;

class TVokCellPainter {
public:
    explicit TVokCellPainter(TVokVirtualGrid& Grid) : Grid_(Grid) {}

    // Row 0 is a header cell, any other row a body cell.
    void DrawCell(QPainter& P, int ACol, int ARow, const QRect& ARect, TVokGridDrawState AState) const;

    // The look of a body cell, as TVokVirtualGrid::CellAppearance states it.
    void Appearance(TFontVokCuloriColoana& Font, TColor& PenColor, TColor& BkColor, TVokVirtualGridLine* Line,
                    TVokVirtualGridColumn* Column, QString& Text, Qt::AlignmentFlag& Align, TVokGridDrawState State,
                    bool RaiseFormat) const;

private:
    void DrawHeaderCell(QPainter& P, int ACol, const QRect& R) const;
    void DrawBodyCell(QPainter& P, int ACol, int ARow, const QRect& R, TVokGridDrawState State) const;

    TVokVirtualGrid& Grid_;
};

} // namespace kpv
