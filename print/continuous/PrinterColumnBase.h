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

namespace kpv {

class PrinterInfo;

class PrinterColumnBase : public PrinterObject {
public:
    static constexpr int MaxCells = 70;

    void Draw(IPrinterCanvas& Canvas, int Offset) override;
    // Sets the right edge from the header and the cells.
    virtual void Measure(IPrinterCanvas& Canvas, const PrinterInfo& Info) = 0;
    int Left() const override { return Left_; }
    int Width() const override { return Right_ - Left_; }
    void MoveDown(int D) override;

    const QString& Header() const { return Cells_[0]; }
    void SetHeader(const QString& Text) { Cells_[0] = Text; }
    // Row cell i, 1 .. MaxCells (other indexes are ignored, or read as empty).
    QString Cell(int I) const;
    void SetCell(int I, const QString& Text);
    int CellCount() const { return CellCount_; }
    void SetCellCount(int Count);
    void SetRowSlots(int Count) { RowSlots_ = Count; }
    int Right() const { return Right_; }
    void SetRight(int Right) { Right_ = Right; }
    int Top() const { return Top_; }
    int HeaderBottom() const { return HeaderBottom_; }
    int BodyBottom() const { return BodyBottom_; }

protected:
    PrinterColumnBase(int BorderBits, bool LeftThick, bool RightThick, const TPrinterPen* ThickPen,
                      const TPrinterPen* ThinPen, int TopUnits, int HeaderBottomUnits, int BodyBottomUnits, int Left,
                      int FirstRight, const PrinterInfo& Info, const TPrinterFont* HeaderFont);

    virtual void DrawHeader(IPrinterCanvas& Canvas, int Offset) = 0;
    // Measures the row cells once for the sheets to come; returns the widest in the text font,
    // as stored (prefixes included).
    int MeasureCells(IPrinterCanvas& Canvas);

    const TPrinterFont* HeaderFont_;
    const TPrinterFont* TextFont_;
    const TPrinterFont* BoldTextFont_;
    int Top_, HeaderBottom_, BodyBottom_;
    int Left_, Right_;

private:
    void DrawCells(IPrinterCanvas& Canvas, int Offset);
    void DrawSeparators(IPrinterCanvas& Canvas, int Offset);
    void DrawBorders(IPrinterCanvas& Canvas, int Offset);
    void SideLine(IPrinterCanvas& Canvas, bool Thick, int X, int Y1, int Y2);

    int BorderBits_;
    bool LeftThick_, RightThick_;
    const TPrinterPen* ThickPen_;
    const TPrinterPen* ThinPen_;
    std::array<QString, MaxCells + 1> Cells_;
    std::array<TTextExtent, MaxCells + 1> DrawnExtents_; // as drawn: '*' cells bold, without it
    int CellCount_ = 0;
    int RowSlots_;
};

} // namespace kpv
