/*
 * Draws a box with a centred caption and up to four border lines. The constructor scales the
 * vertical edges to device pixels and measures the caption once; Draw reuses that extent, so
 * moving the box or its right edge needs no new measuring.
 */
#include "print/continuous/CasetaSimpla.h"

#include "print/continuous/PrinterInfo.h"

namespace kpv {

CasetaSimpla::CasetaSimpla(int TopUnits, int BottomUnits, int Left, bool LeftHeavy, bool RightHeavy, bool TopHeavy,
                           const TPrinterPen* HeavyPen, const TPrinterPen* NormalPen, const TPrinterFont* Font,
                           const QString& Caption, int BorderBits, const PrinterInfo& Info, IPrinterCanvas& Canvas)
    : Top_(Info.ScaleV(TopUnits)), Bottom_(Info.ScaleV(BottomUnits)), Left_(Left), LeftHeavy_(LeftHeavy),
      RightHeavy_(RightHeavy), TopHeavy_(TopHeavy), NormalPen_(NormalPen), HeavyPen_(HeavyPen), Font_(Font),
      Caption_(Caption), BorderBits_(BorderBits) {
    // The caption must be measured in the font Draw selects, or the centring would be off.
    TFontScope Scope(Canvas, Font_);
    Extent_ = Canvas.Measure(Caption_);
    Right_ = Left_ + Extent_.Width + Info.ScaleV(6);
}

void CasetaSimpla::MoveDown(int D) {
    Top_ += D;
    Bottom_ += D;
}

void CasetaSimpla::Draw(IPrinterCanvas& Canvas, int Offset) {
    {
        TFontScope Scope(Canvas, Font_);
        // Half the spare room goes on each side: a 120-pixel box with a 100-pixel caption starts
        // the text 10 pixels in. Offset then shifts everything left.
        Canvas.TextOut(Left_ + (Right_ - Left_ - Extent_.Width) / 2 - Offset,
                       Top_ + (Bottom_ - Top_ - Extent_.Height) / 2, Caption_);
    }
    const int L = Left_ - Offset;
    const int R = Right_ - Offset;
    auto Line = [&](bool Heavy, int X1, int Y1, int X2, int Y2) {
        TPenScope Pen(Canvas, Heavy ? HeavyPen_ : NormalPen_);
        Canvas.Line(X1, Y1, X2, Y2);
    };
    if (BorderBits_ & 1)
        Line(TopHeavy_, L, Top_, R, Top_);
    if (BorderBits_ & 2)
        Line(false, L, Bottom_, R, Bottom_);
    if (BorderBits_ & 4)
        Line(LeftHeavy_, L, Top_, L, Bottom_);
    if (BorderBits_ & 8)
        Line(RightHeavy_, R, Top_, R, Bottom_);
}

} // namespace kpv
