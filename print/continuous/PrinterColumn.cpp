#include "print/continuous/PrinterColumn.h"

#include "print/continuous/PrinterInfo.h"

#include <algorithm>

namespace kpv::print {

PrinterColumn::PrinterColumn(int borderBits, bool leftThick, bool rightThick, const TPrinterPen* thickPen,
                             const TPrinterPen* thinPen, int top, int headerBottom, int bodyBottom, int left,
                             int firstRight, const PrinterInfo& info)
    : PrinterColumnBase(borderBits, leftThick, rightThick, thickPen, thinPen, top, headerBottom, bodyBottom, left,
                        firstRight, info, info.ColumnHeaderFont()) {}

void PrinterColumn::Measure(IPrinterCanvas& canvas, const PrinterInfo& info) {
    {
        TFontScope scope(canvas, HeaderFont_);
        HeaderExtent_ = canvas.Measure(Header());
    }
    Right_ = Left_ + std::max(HeaderExtent_.Width, MeasureCells(canvas)) + info.ScaleH(2);
}

void PrinterColumn::DrawHeader(IPrinterCanvas& canvas, int offset) {
    TFontScope scope(canvas, HeaderFont_);
    const int x = Left_ + (Right_ - Left_ - HeaderExtent_.Width) / 2 - offset;
    const int y = Top_ + (HeaderBottom_ - Top_ - HeaderExtent_.Height) / 2;
    canvas.TextOut(x, y, Header());
}

} // namespace kpv::print
