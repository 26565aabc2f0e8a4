#pragma once
// A captioned box over a group of columns. Its width is the caption's width + ScaleV(6);
// the caller may move its right edge. Border bits: 1 top (heavy pen with the top flag),
// 2 bottom (normal pen), 4 left and 8 right (heavy pen with their flags).
#include "print/continuous/PrinterObject.h"

#include <QString>

namespace kpv {

class PrinterInfo;

class CasetaSimpla : public PrinterObject {
public:
    CasetaSimpla(int TopUnits, int BottomUnits, int Left, bool LeftHeavy, bool RightHeavy, bool TopHeavy,
                 const TPrinterPen* HeavyPen, const TPrinterPen* NormalPen, const TPrinterFont* Font,
                 const QString& Caption, int BorderBits, const PrinterInfo& Info, IPrinterCanvas& Canvas);

    void Draw(IPrinterCanvas& Canvas, int Offset) override;
    int Left() const override { return Left_; }
    int Width() const override { return Right_ - Left_; }
    void MoveDown(int D) override;

    int Right() const { return Right_; }
    void SetRight(int Right) { Right_ = Right; }
    int Top() const { return Top_; }
    int Bottom() const { return Bottom_; }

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

} // namespace kpv
