#pragma once
// What the two column kinds share: a header over a body of row cells, border lines chosen by
// bits, row separators, and cells whose first character steers their drawing:
//   '*' drawn bold without the '*', thick separators above and below;
//   '!' no separator below;  '>' alone: draws nothing and lowers the cell above it;
//   '!', '>' and '?' are centred with the prefix and drawn without it.
// Border bits: 1 header top, 2 header left, 4 header right, 8 header bottom, 16 body left,
// 32 body right, 64 body bottom; top and bottom lines thick, sides thick by their flags.
// A column holds at most kMaxCells row cells; more are not kept.
#include "print/continuous/PrinterObject.h"

#include <QString>

#include <array>

namespace kpv {

class PrinterInfo;

class PrinterColumnBase : public PrinterObject {
public:
    static constexpr int kMaxCells = 70;

    void Draw(IPrinterCanvas& canvas, int offset) override;
    // Sets the right edge from the header and the cells.
    virtual void Measure(IPrinterCanvas& canvas, const PrinterInfo& info) = 0;
    int Left() const override { return m_left; }
    int Width() const override { return m_right - m_left; }
    void MoveDown(int d) override;

    const QString& Header() const { return m_cells[0]; }
    void SetHeader(const QString& text) { m_cells[0] = text; }
    // Row cell i, 1 .. kMaxCells (other indexes are ignored, or read as empty).
    QString Cell(int i) const;
    void SetCell(int i, const QString& text);
    int CellCount() const { return m_cellCount; }
    void SetCellCount(int count);
    int RowSlots() const { return m_rowSlots; }
    void SetRowSlots(int count) { m_rowSlots = count; }
    int Right() const { return m_right; }
    void SetRight(int right) { m_right = right; }
    int Top() const { return m_top; }
    int HeaderBottom() const { return m_headerBottom; }
    int BodyBottom() const { return m_bodyBottom; }

protected:
    PrinterColumnBase(int borderBits, bool leftThick, bool rightThick, const TPrinterPen* thickPen,
                      const TPrinterPen* thinPen, int topUnits, int headerBottomUnits, int bodyBottomUnits, int left,
                      int firstRight, const PrinterInfo& info, const TPrinterFont* headerFont);

    virtual void DrawHeader(IPrinterCanvas& canvas, int offset) = 0;
    // Measures the row cells once for the sheets to come; returns the widest in the text font,
    // as stored (prefixes included).
    int MeasureCells(IPrinterCanvas& canvas);

    const TPrinterFont* m_headerFont;
    const TPrinterFont* m_textFont;
    const TPrinterFont* m_boldTextFont;
    int m_top, m_headerBottom, m_bodyBottom;
    int m_left, m_right;

private:
    void DrawCells(IPrinterCanvas& canvas, int offset);
    void DrawSeparators(IPrinterCanvas& canvas, int offset);
    void DrawBorders(IPrinterCanvas& canvas, int offset);
    void SideLine(IPrinterCanvas& canvas, bool thick, int x, int y1, int y2);

    int m_borderBits;
    bool m_leftThick, m_rightThick;
    const TPrinterPen* m_thickPen;
    const TPrinterPen* m_thinPen;
    std::array<QString, kMaxCells + 1> m_cells;
    std::array<TTextExtent, kMaxCells + 1> m_drawnExtents; // as drawn: '*' cells bold, without it
    int m_cellCount = 0;
    int m_rowSlots;
};

} // namespace kpv
