#include "print/continuous/PrinterColumnBase.h"

#include "print/continuous/PrinterInfo.h"
#include "ui/controls/grid/VokSumaIncadrata.h"

#include <algorithm>

namespace kpv {

PrinterColumnBase::PrinterColumnBase(int borderBits, bool leftThick, bool rightThick, const TPrinterPen* thickPen,
                                     const TPrinterPen* thinPen, int topUnits, int headerBottomUnits,
                                     int bodyBottomUnits, int left, int firstRight, const PrinterInfo& info,
                                     const TPrinterFont* headerFont)
    : m_headerFont(headerFont), m_textFont(info.TextFont()), m_boldTextFont(info.BoldTextFont()),
      m_top(info.ScaleV(topUnits)), m_headerBottom(info.ScaleV(headerBottomUnits)),
      m_bodyBottom(info.ScaleV(bodyBottomUnits)), m_left(left), m_right(firstRight), m_borderBits(borderBits),
      m_leftThick(leftThick), m_rightThick(rightThick), m_thickPen(thickPen), m_thinPen(thinPen),
      m_rowSlots(info.RowSlots()) {}

QString PrinterColumnBase::Cell(int i) const {
    return i >= 1 && i <= kMaxCells ? m_cells[static_cast<size_t>(i)] : QString();
}

void PrinterColumnBase::SetCell(int i, const QString& text) {
    if (i >= 1 && i <= kMaxCells)
        m_cells[static_cast<size_t>(i)] = text;
}

void PrinterColumnBase::SetCellCount(int count) { m_cellCount = std::clamp(count, 0, kMaxCells); }

void PrinterColumnBase::MoveDown(int d) {
    m_top += d;
    m_headerBottom += d;
    m_bodyBottom += d;
}

int PrinterColumnBase::MeasureCells(IPrinterCanvas& canvas) {
    int widest = 0;
    {
        TFontScope scope(canvas, m_textFont);
        for (int i = 1; i <= m_cellCount; ++i) {
            const size_t k = static_cast<size_t>(i);
            m_drawnExtents[k] = canvas.Measure(m_cells[k]);
            widest = std::max(widest, m_drawnExtents[k].Width);
        }
    }
    TFontScope scope(canvas, m_boldTextFont);
    for (int i = 1; i <= m_cellCount; ++i) {
        const size_t k = static_cast<size_t>(i);
        if (m_cells[k].startsWith(QLatin1Char('*'))) {
            m_drawnExtents[k] = canvas.Measure(m_cells[k].mid(1));
            // A bold total is drawn wider than its plain text was measured.
            widest = std::max(widest, m_drawnExtents[k].Width);
        }
    }
    return widest;
}

void PrinterColumnBase::Draw(IPrinterCanvas& canvas, int offset) {
    if (m_right < offset)
        return;
    DrawHeader(canvas, offset);
    DrawCells(canvas, offset);
    DrawSeparators(canvas, offset);
    DrawBorders(canvas, offset);
}

void PrinterColumnBase::DrawCells(IPrinterCanvas& canvas, int offset) {
    if (m_rowSlots <= 0)
        return;
    const int m = (m_bodyBottom - m_headerBottom) / m_rowSlots;
    for (int i = 1; i <= m_cellCount; ++i) {
        const int r = i - 1;
        QString text = m_cells[static_cast<size_t>(i)];
        const bool bold = text.startsWith(QLatin1Char('*'));
        if (bold)
            text.remove(0, 1);
        TFontScope scope(canvas, bold ? m_boldTextFont : m_textFont);
        const TTextExtent extent = m_drawnExtents[static_cast<size_t>(i)];
        int x = m_left + (m_right - m_left - extent.Width) / 2 - offset;
        int y = m_headerBottom + r * m + (m - extent.Height) / 2;
        TClipRect clip{m_left - offset, m_headerBottom + r * m, m_right - offset, m_headerBottom + (r + 1) * m};
        if (i < m_cellCount && m_cells[static_cast<size_t>(i + 1)] == QLatin1String(">")) {
            // The cell spreads over the row below, which stays empty.
            const int v = (2 * m - extent.Height) / 2;
            y += v - extent.Height / 3;
            clip.Top += v;
            clip.Bottom += v;
        }
        if (text.startsWith(QLatin1Char('!')) || text.startsWith(QLatin1Char('>')) || text.startsWith(QLatin1Char('?')))
            text.remove(0, 1);
        const int width = m_right - m_left;
        if (extent.Width > width && EsteSumaFormatata(text)) {
            text = SumaIncadrata(text, width, [&canvas](const QString& t) { return canvas.Measure(t).Width; });
            x = m_left + (width - canvas.Measure(text).Width) / 2 - offset;
        }
        if (!text.isEmpty())
            canvas.TextOutClipped(x, y, clip, text);
    }
}

void PrinterColumnBase::DrawSeparators(IPrinterCanvas& canvas, int offset) {
    if (m_rowSlots <= 0)
        return;
    const int m = (m_bodyBottom - m_headerBottom) / m_rowSlots;
    for (int i = 1; i <= m_cellCount; ++i) {
        const QString& cell = m_cells[static_cast<size_t>(i)];
        if (cell.startsWith(QLatin1Char('!')))
            continue;
        const QString next = i < m_cellCount ? m_cells[static_cast<size_t>(i + 1)] : QString();
        const bool thick = cell.startsWith(QLatin1Char('*')) || next.startsWith(QLatin1Char('*'));
        TPenScope pen(canvas, thick ? m_thickPen : m_thinPen);
        const int y = m_headerBottom + i * m;
        canvas.Line(m_left - offset, y, m_right - offset, y);
    }
}

void PrinterColumnBase::SideLine(IPrinterCanvas& canvas, bool thick, int x, int y1, int y2) {
    TPenScope pen(canvas, thick ? m_thickPen : m_thinPen);
    canvas.Line(x, y1, x, y2);
}

void PrinterColumnBase::DrawBorders(IPrinterCanvas& canvas, int offset) {
    const int l = m_left - offset;
    const int r = m_right - offset;
    auto across = [&](int y) {
        TPenScope pen(canvas, m_thickPen);
        canvas.Line(l, y, r, y);
    };
    if (m_borderBits & 1)
        across(m_top);
    if (m_borderBits & 2)
        SideLine(canvas, m_leftThick, l, m_top, m_headerBottom);
    if (m_borderBits & 4)
        SideLine(canvas, m_rightThick, r, m_top, m_headerBottom);
    if (m_borderBits & 8)
        across(m_headerBottom);
    if (m_borderBits & 16)
        SideLine(canvas, m_leftThick, l, m_headerBottom, m_bodyBottom);
    if (m_borderBits & 32)
        SideLine(canvas, m_rightThick, r, m_headerBottom, m_bodyBottom);
    if (m_borderBits & 64)
        across(m_bodyBottom);
}

} // namespace kpv
