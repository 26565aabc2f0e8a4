#include "print/continuous/CasetaSimpla.h"

#include "print/continuous/PrinterInfo.h"

namespace kpv {

CasetaSimpla::CasetaSimpla(int topUnits, int bottomUnits, int left, bool leftHeavy, bool rightHeavy, bool topHeavy,
                           const TPrinterPen* heavyPen, const TPrinterPen* normalPen, const TPrinterFont* font,
                           const QString& caption, int borderBits, const PrinterInfo& info, IPrinterCanvas& canvas)
    : m_top(info.ScaleV(topUnits)), m_bottom(info.ScaleV(bottomUnits)), m_left(left), m_leftHeavy(leftHeavy),
      m_rightHeavy(rightHeavy), m_topHeavy(topHeavy), m_normalPen(normalPen), m_heavyPen(heavyPen), m_font(font),
      m_caption(caption), m_borderBits(borderBits) {
    TFontScope scope(canvas, m_font);
    m_extent = canvas.Measure(m_caption);
    m_right = m_left + m_extent.Width + info.ScaleV(6);
}

void CasetaSimpla::MoveDown(int d) {
    m_top += d;
    m_bottom += d;
}

void CasetaSimpla::Draw(IPrinterCanvas& canvas, int offset) {
    {
        TFontScope scope(canvas, m_font);
        canvas.TextOut(m_left + (m_right - m_left - m_extent.Width) / 2 - offset,
                       m_top + (m_bottom - m_top - m_extent.Height) / 2, m_caption);
    }
    const int l = m_left - offset;
    const int r = m_right - offset;
    auto line = [&](bool heavy, int x1, int y1, int x2, int y2) {
        TPenScope pen(canvas, heavy ? m_heavyPen : m_normalPen);
        canvas.Line(x1, y1, x2, y2);
    };
    if (m_borderBits & 1)
        line(m_topHeavy, l, m_top, r, m_top);
    if (m_borderBits & 2)
        line(false, l, m_bottom, r, m_bottom);
    if (m_borderBits & 4)
        line(m_leftHeavy, l, m_top, l, m_bottom);
    if (m_borderBits & 8)
        line(m_rightHeavy, r, m_top, r, m_bottom);
}

} // namespace kpv
