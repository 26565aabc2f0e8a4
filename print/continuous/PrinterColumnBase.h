#pragma once
// What the two column kinds share: a header over a body of row cells, border lines chosen by
// bits, row separators, and cells whose first character steers their drawing:
//   '*' drawn bold without the '*', thick separators above and below;
//   '!' no separator below;  '>' alone: draws nothing and lowers the cell above it;
//   '!', '>' and '?' are centred with the prefix and drawn without it.
// Border bits: 1 header top, 2 header left, 4 header right, 8 header bottom, 16 body left,
// 32 body right, 64 body bottom; top and bottom lines thick, sides thick by their flags.
// A column holds at most MaxCells row cells; more are not kept.
#include "print/continuous/PrinterObject.h"

#include <QString>

#include <array>

namespace kpv::print {

class PrinterInfo;

class PrinterColumnBase : public PrinterObject {
public:
    static constexpr int MaxCells = 70;

    void Draw(IPrinterCanvas& canvas, int offset) override;
    // Sets the right edge from the header and the cells.
    virtual void Measure(IPrinterCanvas& canvas, const PrinterInfo& info) = 0;
    int Left() const override { return Left_; }
    int Width() const override { return Right_ - Left_; }
    void MoveDown(int d) override;

    const QString& Header() const { return Cells_[0]; }
    void SetHeader(const QString& text) { Cells_[0] = text; }
    // Row cell i, 1 .. MaxCells (other indexes are ignored, or read as empty).
    QString Cell(int i) const;
    void SetCell(int i, const QString& text);
    int CellCount() const { return CellCount_; }
    void SetCellCount(int count);
    int RowSlots() const { return RowSlots_; }
    void SetRowSlots(int count) { RowSlots_ = count; }
    int Right() const { return Right_; }
    void SetRight(int right) { Right_ = right; }
    int Top() const { return Top_; }
    int HeaderBottom() const { return HeaderBottom_; }
    int BodyBottom() const { return BodyBottom_; }

protected:
    PrinterColumnBase(int borderBits, bool leftThick, bool rightThick, const TPrinterPen* thickPen,
                      const TPrinterPen* thinPen, int topUnits, int headerBottomUnits, int bodyBottomUnits, int left,
                      int firstRight, const PrinterInfo& info, const TPrinterFont* headerFont);

    virtual void DrawHeader(IPrinterCanvas& canvas, int offset) = 0;
    // Measures the row cells once for the sheets to come; returns the widest in the text font,
    // as stored (prefixes included).
    int MeasureCells(IPrinterCanvas& canvas);

    const TPrinterFont* HeaderFont_;
    const TPrinterFont* TextFont_;
    const TPrinterFont* BoldTextFont_;
    int Top_, HeaderBottom_, BodyBottom_;
    int Left_, Right_;

private:
    void DrawCells(IPrinterCanvas& canvas, int offset);
    void DrawSeparators(IPrinterCanvas& canvas, int offset);
    void DrawBorders(IPrinterCanvas& canvas, int offset);
    void SideLine(IPrinterCanvas& canvas, bool thick, int x, int y1, int y2);

    int BorderBits_;
    bool LeftThick_, RightThick_;
    const TPrinterPen* ThickPen_;
    const TPrinterPen* ThinPen_;
    std::array<QString, MaxCells + 1> Cells_;
    std::array<TTextExtent, MaxCells + 1> DrawnExtents_; // as drawn: '*' cells bold, without it
    int CellCount_ = 0;
    int RowSlots_;
};

} // namespace kpv::print
