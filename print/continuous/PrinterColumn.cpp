#include "print/continuous/PrinterColumn.h"

#include "print/continuous/PrinterInfo.h"

#include <algorithm>

namespace kpv {

PrinterColumn::PrinterColumn(int borderBits, bool leftThick, bool rightThick, const TPrinterPen* thickPen,
                             const TPrinterPen* thinPen, int top, int headerBottom, int bodyBottom, int left,
                             int firstRight, const PrinterInfo& info)
    : PrinterColumnBase(borderBits, leftThick, rightThick, thickPen, thinPen, top, headerBottom, bodyBottom, left,
                        firstRight, info, info.ColumnHeaderFont()) {}

void PrinterColumn::Measure(IPrinterCanvas& canvas, const PrinterInfo& info) {
    {
        TFontScope scope(canvas, m_headerFont);
        m_headerExtent = canvas.Measure(Header());
    }
    m_right = m_left + std::max(m_headerExtent.Width, MeasureCells(canvas)) + info.ScaleH(2);
}

void PrinterColumn::DrawHeader(IPrinterCanvas& canvas, int offset) {
    TFontScope scope(canvas, m_headerFont);
    const int x = m_left + (m_right - m_left - m_headerExtent.Width) / 2 - offset;
    const int y = m_top + (m_headerBottom - m_top - m_headerExtent.Height) / 2;
    canvas.TextOut(x, y, Header());
}

} // namespace kpv
