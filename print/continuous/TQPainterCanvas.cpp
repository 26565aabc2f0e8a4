#include "print/continuous/TQPainterCanvas.h"

#include <QFontMetrics>
#include <QPrinter>

#include <algorithm>
#include <stdexcept>

namespace kpv::print {

TQPainterCanvas::TQPainterCanvas(std::unique_ptr<QPrinter> printer,
                                 std::function<std::unique_ptr<QPrinter>()> nextJob)
    // The context's own font until another is selected: a 12-point cell.
    : TPrinterCanvasBase(TPrinterFont{QString(), 400, std::max(printer->logicalDpiY() / 6, 1), 0}, TPrinterPen{0}),
      m_printer(std::move(printer)), m_nextJob(std::move(nextJob)) {}

TQPainterCanvas::~TQPainterCanvas() {
    if (m_painter.isActive())
        m_painter.end();
}

int TQPainterCanvas::HorzRes() const { return m_printer->width(); }
int TQPainterCanvas::VertRes() const { return m_printer->height(); }
int TQPainterCanvas::LogPixelsX() const { return m_printer->logicalDpiX(); }
int TQPainterCanvas::LogPixelsY() const { return m_printer->logicalDpiY(); }

const QFont& TQPainterCanvas::QtFont(const TPrinterFont& font) {
    const auto key = std::make_tuple(font.Face, font.Weight, font.Height);
    if (auto it = m_fonts.find(key); it != m_fonts.end())
        return it->second;
    QFont qfont;
    if (!font.Face.isEmpty())
        qfont.setFamily(font.Face);
    qfont.setWeight(font.Weight == 0 ? QFont::Normal : static_cast<QFont::Weight>(font.Weight));
    qfont.setHintingPreference(QFont::PreferNoHinting);
    // The largest pixel size whose cell is not higher than asked.
    auto cell = [&](int pixels) {
        qfont.setPixelSize(pixels);
        const QFontMetrics metrics(qfont, m_printer.get());
        return metrics.ascent() + metrics.descent();
    };
    int low = 1, high = std::max(font.Height, 1);
    while (low < high) {
        const int mid = (low + high + 1) / 2;
        if (cell(mid) <= font.Height)
            low = mid;
        else
            high = mid - 1;
    }
    qfont.setPixelSize(low);
    return m_fonts.emplace(key, qfont).first->second;
}

TTextExtent TQPainterCanvas::Measure(const QString& text) {
    const QFontMetrics metrics(QtFont(*SelectedFont()), m_printer.get());
    return {metrics.horizontalAdvance(text), metrics.ascent() + metrics.descent()};
}

void TQPainterCanvas::Text(int x, int y, const QString& text) {
    const QFont& font = QtFont(*SelectedFont());
    m_painter.setFont(font);
    m_painter.setPen(Qt::black);
    const int ascent = QFontMetrics(font, m_printer.get()).ascent();
    const int escapement = SelectedFont()->Escapement;
    if (escapement == 0) {
        m_painter.drawText(x, y + ascent, text);
        return;
    }
    m_painter.save();
    m_painter.translate(x, y);
    m_painter.rotate(-escapement / 10.0);
    m_painter.drawText(0, ascent, text);
    m_painter.restore();
}

void TQPainterCanvas::TextOut(int x, int y, const QString& text) {
    if (m_painter.isActive())
        Text(x, y, text);
}

void TQPainterCanvas::TextOutClipped(int x, int y, const TClipRect& clip, const QString& text) {
    if (!m_painter.isActive())
        return;
    m_painter.save();
    m_painter.setClipRect(QRect(clip.Left, clip.Top, clip.Right - clip.Left, clip.Bottom - clip.Top));
    Text(x, y, text);
    m_painter.restore();
}

void TQPainterCanvas::Line(int x1, int y1, int x2, int y2) {
    if (!m_painter.isActive())
        return;
    QPen pen(Qt::black);
    pen.setWidth(SelectedPen()->Width);
    pen.setCapStyle(Qt::SquareCap);
    m_painter.setPen(pen);
    m_painter.drawLine(x1, y1, x2, y2);
}

void TQPainterCanvas::StartDoc(const QString& name) {
    const std::string failed = "Imprimanta nu a putut incepe lucrarea \"" + name.toStdString() + "\"";
    if (m_jobs++ > 0) {
        std::unique_ptr<QPrinter> next = m_nextJob ? m_nextJob() : nullptr;
        if (!next)
            throw std::runtime_error(failed);
        m_printer = std::move(next);
    }
    m_printer->setDocName(name);
    m_pages = 0;
    if (!m_painter.begin(m_printer.get()))
        throw std::runtime_error(failed);
}

void TQPainterCanvas::StartPage() {
    if (m_pages++ > 0)
        m_printer->newPage();
}

void TQPainterCanvas::EndPage() {}

void TQPainterCanvas::EndDoc() {
    if (m_painter.isActive())
        m_painter.end();
}

} // namespace kpv::print
