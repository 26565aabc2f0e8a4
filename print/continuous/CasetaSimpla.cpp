#include "print/continuous/CasetaSimpla.h"

#include "print/continuous/PrinterInfo.h"

namespace kpv::print {

CasetaSimpla::CasetaSimpla(int topUnits, int bottomUnits, int left, bool leftHeavy, bool rightHeavy, bool topHeavy,
                           const TPrinterPen* heavyPen, const TPrinterPen* normalPen, const TPrinterFont* font,
                           const QString& caption, int borderBits, const PrinterInfo& info, IPrinterCanvas& canvas)
    : Top_(info.ScaleV(topUnits)), Bottom_(info.ScaleV(bottomUnits)), Left_(left), LeftHeavy_(leftHeavy),
      RightHeavy_(rightHeavy), TopHeavy_(topHeavy), NormalPen_(normalPen), HeavyPen_(heavyPen), Font_(font),
      Caption_(caption), BorderBits_(borderBits) {
    TFontScope scope(canvas, Font_);
    Extent_ = canvas.Measure(Caption_);
    Right_ = Left_ + Extent_.Width + info.ScaleV(6);
}

void CasetaSimpla::MoveDown(int d) {
    Top_ += d;
    Bottom_ += d;
}

void CasetaSimpla::Draw(IPrinterCanvas& canvas, int offset) {
    {
        TFontScope scope(canvas, Font_);
        canvas.TextOut(Left_ + (Right_ - Left_ - Extent_.Width) / 2 - offset,
                       Top_ + (Bottom_ - Top_ - Extent_.Height) / 2, Caption_);
    }
    const int l = Left_ - offset;
    const int r = Right_ - offset;
    auto line = [&](bool heavy, int x1, int y1, int x2, int y2) {
        TPenScope pen(canvas, heavy ? HeavyPen_ : NormalPen_);
        canvas.Line(x1, y1, x2, y2);
    };
    if (BorderBits_ & 1)
        line(TopHeavy_, l, Top_, r, Top_);
    if (BorderBits_ & 2)
        line(false, l, Bottom_, r, Bottom_);
    if (BorderBits_ & 4)
        line(LeftHeavy_, l, Top_, l, Bottom_);
    if (BorderBits_ & 8)
        line(RightHeavy_, r, Top_, r, Bottom_);
}

} // namespace kpv::print
