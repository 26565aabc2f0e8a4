#include "print/continuous/PrinterLabel.h"

#include "print/continuous/PrinterInfo.h"

namespace kpv {

PrinterLabel::PrinterLabel(const QString& text, const TPrinterFont* font, int x, int yUnits, const PrinterInfo& info,
                           IPrinterCanvas& canvas)
    : X(x), m_font(font), m_y(info.ScaleV(yUnits)), m_text(text) {
    TFontScope scope(canvas, m_font);
    const TTextExtent extent = canvas.Measure(m_text);
    m_width = extent.Width;
    m_height = extent.Height;
}

void PrinterLabel::Draw(IPrinterCanvas& canvas, int offset) {
    if (X + m_width < offset)
        return;
    TFontScope scope(canvas, m_font);
    canvas.TextOut(X - offset, m_y, m_text);
}

} // namespace kpv
