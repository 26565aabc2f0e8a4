/*
 * Measures a text once in its font and draws it on each sheet it reaches, shifted left by the
 * sheet's offset.
 */
#include "print/continuous/PrinterLabel.h"

#include "print/continuous/PrinterInfo.h"

namespace kpv {

PrinterLabel::PrinterLabel(const QString& Text, const TPrinterFont* Font, int Left, int YUnits, const PrinterInfo& Info,
                           IPrinterCanvas& Canvas)
    : X(Left), Font_(Font), Y_(Info.ScaleV(YUnits)), Text_(Text) {
    TFontScope Scope(Canvas, Font_);
    const TTextExtent Extent = Canvas.Measure(Text_);
    Width_ = Extent.Width;
    Height_ = Extent.Height;
}

void PrinterLabel::Draw(IPrinterCanvas& Canvas, int Offset) {
    // A label ending exactly at the offset is still drawn.
    if (X + Width_ < Offset)
        return;
    TFontScope Scope(Canvas, Font_);
    Canvas.TextOut(X - Offset, Y_, Text_);
}

} // namespace kpv
