#pragma once
// A captioned box over a group of columns. Its width is the caption's width + ScaleV(6);
// the caller may move its right edge. Border bits: 1 top (heavy pen with the top flag),
// 2 bottom (normal pen), 4 left and 8 right (heavy pen with their flags).
#include "print/continuous/PrinterObject.h"

#include <QString>

namespace kpv::print {

class PrinterInfo;

class CasetaSimpla : public PrinterObject {
public:
    CasetaSimpla(int topUnits, int bottomUnits, int left, bool leftHeavy, bool rightHeavy, bool topHeavy,
                 const TPrinterPen* heavyPen, const TPrinterPen* normalPen, const TPrinterFont* font,
                 const QString& caption, int borderBits, const PrinterInfo& info, IPrinterCanvas& canvas);

    void Draw(IPrinterCanvas& canvas, int offset) override;
    int Left() const override { return Left_; }
    int Width() const override { return Right_ - Left_; }
    void MoveDown(int d) override;

    int Right() const { return Right_; }
    void SetRight(int right) { Right_ = right; }
    int Top() const { return Top_; }
    int Bottom() const { return Bottom_; }
    const QString& Caption() const { return Caption_; }

private:
    int Top_, Bottom_, Left_;
    bool LeftHeavy_, RightHeavy_, TopHeavy_;
    const TPrinterPen* NormalPen_;
    const TPrinterPen* HeavyPen_;
    const TPrinterFont* Font_;
    QString Caption_;
    int BorderBits_;
    TTextExtent Extent_;
    int Right_;
};

} // namespace kpv::print
