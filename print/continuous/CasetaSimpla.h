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
    CasetaSimpla(int topUnits, int bottomUnits, int left, bool leftHeavy, bool rightHeavy, bool topHeavy,
                 const TPrinterPen* heavyPen, const TPrinterPen* normalPen, const TPrinterFont* font,
                 const QString& caption, int borderBits, const PrinterInfo& info, IPrinterCanvas& canvas);

    void Draw(IPrinterCanvas& canvas, int offset) override;
    int Left() const override { return m_left; }
    int Width() const override { return m_right - m_left; }
    void MoveDown(int d) override;

    int Right() const { return m_right; }
    void SetRight(int right) { m_right = right; }
    int Top() const { return m_top; }
    int Bottom() const { return m_bottom; }
    const QString& Caption() const { return m_caption; }

private:
    int m_top, m_bottom, m_left;
    bool m_leftHeavy, m_rightHeavy, m_topHeavy;
    const TPrinterPen* m_normalPen;
    const TPrinterPen* m_heavyPen;
    const TPrinterFont* m_font;
    QString m_caption;
    int m_borderBits;
    TTextExtent m_extent;
    int m_right;
};

} // namespace kpv
