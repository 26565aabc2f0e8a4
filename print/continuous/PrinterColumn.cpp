/*
 * Sizes a column to its header or cells, whichever is wider, and centres the header in its band.
 * Measure must run before drawing, as DrawHeader centres with the extent stored there.
 */
#include "print/continuous/PrinterColumn.h"

#include "print/continuous/PrinterInfo.h"

#include <algorithm>

namespace kpv {

PrinterColumn::PrinterColumn(int BorderBits, bool LeftThick, bool RightThick, const TPrinterPen* ThickPen,
                             const TPrinterPen* ThinPen, int Top, int HeaderBottom, int BodyBottom, int Left,
                             int FirstRight, const PrinterInfo& Info)
    : PrinterColumnBase(BorderBits, LeftThick, RightThick, ThickPen, ThinPen, Top, HeaderBottom, BodyBottom, Left,
                        FirstRight, Info, Info.ColumnHeaderFont()) {}

void PrinterColumn::Measure(IPrinterCanvas& Canvas, const PrinterInfo& Info) {
    {
        TFontScope Scope(Canvas, HeaderFont_);
        HeaderExtent_ = Canvas.Measure(Header());
    }
    // With Left_ 100, a header 40 wide, cells 55 wide and ScaleH(2) giving 6, the right edge is
    // 161 and the header starts at 110.
    Right_ = Left_ + std::max(HeaderExtent_.Width, MeasureCells(Canvas)) + Info.ScaleH(2);
}

void PrinterColumn::DrawHeader(IPrinterCanvas& Canvas, int Offset) {
    TFontScope Scope(Canvas, HeaderFont_);
    const int X = Left_ + (Right_ - Left_ - HeaderExtent_.Width) / 2 - Offset;
    const int Y = Top_ + (HeaderBottom_ - Top_ - HeaderExtent_.Height) / 2;
    Canvas.TextOut(X, Y, Header());
}

} // namespace kpv
