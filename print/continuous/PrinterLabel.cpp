#include "print/continuous/PrinterLabel.h"

#include "print/continuous/PrinterInfo.h"

namespace kpv::print {

PrinterLabel::PrinterLabel(const QString& text, const TPrinterFont* font, int x, int yUnits, const PrinterInfo& info,
                           IPrinterCanvas& canvas)
    : X(x), Font_(font), Y_(info.ScaleV(yUnits)), Text_(text) {
    TFontScope scope(canvas, Font_);
    const TTextExtent extent = canvas.Measure(Text_);
    Width_ = extent.Width;
    Height_ = extent.Height;
}

void PrinterLabel::Draw(IPrinterCanvas& canvas, int offset) {
    if (X + Width_ < offset)
        return;
    TFontScope scope(canvas, Font_);
    canvas.TextOut(X - offset, Y_, Text_);
}

} // namespace kpv::print
