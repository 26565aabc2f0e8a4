#include "print/continuous/VerticalPrinterColumn.h"

#include "print/continuous/PrinterInfo.h"

#include <algorithm>

namespace kpv {

VerticalPrinterColumn::VerticalPrinterColumn(int borderBits, bool leftThick, bool rightThick,
                                             const TPrinterPen* thickPen, const TPrinterPen* thinPen, int top,
                                             int headerBottom, int bodyBottom, int left, int firstRight,
                                             const PrinterInfo& info)
    : PrinterColumnBase(borderBits, leftThick, rightThick, thickPen, thinPen, top, headerBottom, bodyBottom, left,
                        firstRight, info, info.RotatedHeaderFont()) {}

QStringList VerticalPrinterColumn::SplitHeader(const QString& header) {
    QStringList pieces;
    QString piece;
    QChar quote;
    for (const QChar c : header) {
        if (c == QLatin1Char('\r') || c == QLatin1Char('\n')) {
            if (!piece.isEmpty())
                pieces << piece;
            piece.clear();
            continue;
        }
        piece += c;
        if (!quote.isNull()) {
            if (c == quote)
                quote = QChar();
        } else if (c == QLatin1Char('\'') || c == QLatin1Char('"')) {
            quote = c;
        } else if ((c == QLatin1Char(' ') || c == QLatin1Char('-') || c == QLatin1Char('\t')) && piece.size() > 1) {
            pieces << piece;
            piece.clear();
        }
    }
    if (!piece.isEmpty())
        pieces << piece;
    return pieces;
}

void VerticalPrinterColumn::Measure(IPrinterCanvas& canvas, const PrinterInfo& info) {
    m_lines.clear();
    {
        TFontScope scope(canvas, m_headerFont);
        for (const QString& piece : SplitHeader(Header())) {
            const TTextExtent extent = canvas.Measure(piece);
            m_lines.push_back({piece, extent.Width, extent.Height});
        }
    }
    const int limit = m_headerBottom - m_top - info.ScaleV(6);
    for (size_t i = 0; i + 1 < m_lines.size();) {
        if (m_lines[i].Width >= limit)
            break;
        if (m_lines[i].Width + m_lines[i + 1].Width < limit) {
            m_lines[i].Text += m_lines[i + 1].Text;
            m_lines[i].Width += m_lines[i + 1].Width;
            m_lines.erase(m_lines.begin() + static_cast<std::ptrdiff_t>(i) + 1);
        } else {
            ++i;
        }
    }
    m_spacing = info.ScaleH(2);
    int band = 0;
    for (THeaderLine& line : m_lines) {
        line.Step += m_spacing;
        band += line.Step;
    }
    m_right = m_left + info.ScaleH(3) + std::max(band, MeasureCells(canvas));
}

void VerticalPrinterColumn::DrawHeader(IPrinterCanvas& canvas, int offset) {
    TFontScope scope(canvas, m_headerFont);
    int x = m_left + m_spacing - offset;
    const int y = m_headerBottom - m_spacing;
    for (const THeaderLine& line : m_lines) {
        canvas.TextOut(x, y, line.Text);
        x += line.Step;
    }
}

} // namespace kpv
