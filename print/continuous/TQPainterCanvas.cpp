#include "print/continuous/TQPainterCanvas.h"

#include <QFontMetrics>
#include <QPrinter>

#include <algorithm>
#include <stdexcept>

namespace kpv {

namespace {

std::runtime_error CannotStart(const QString& name) {
    return std::runtime_error("Imprimanta nu a putut incepe lucrarea \"" + name.toStdString() + "\"");
}

} // namespace

TSharedDocument::TSharedDocument(std::function<std::unique_ptr<QPrinter>()> factory) : m_factory(std::move(factory)) {}

TSharedDocument::~TSharedDocument() { End(); }

void TSharedDocument::End() {
    if (m_painter.isActive())
        m_painter.end();
}

QPainter& TSharedDocument::StartJob(const QPrinter& model, const QString& name) {
    if (m_painter.isActive()) {
        // A file takes another paper size from the next page on.
        m_printer->setPageLayout(model.pageLayout());
        m_printer->newPage();
        return m_painter;
    }
    m_printer = m_factory ? m_factory() : nullptr;
    if (!m_printer)
        throw CannotStart(name);
    m_printer->setResolution(model.resolution());
    m_printer->setColorMode(model.colorMode());
    m_printer->setPageLayout(model.pageLayout());
    m_printer->setDocName(name);
    if (!m_painter.begin(m_printer.get()))
        throw CannotStart(name);
    return m_painter;
}

void TSharedDocument::NewPage() {
    if (m_painter.isActive())
        m_printer->newPage();
}

TQPainterCanvas::TQPainterCanvas(std::unique_ptr<QPrinter> printer,
                                 std::function<std::unique_ptr<QPrinter>()> nextJob,
                                 std::shared_ptr<TSharedDocument> shared)
    // The context's own font until another is selected: a 12-point cell.
    : TPrinterCanvasBase(TPrinterFont{QString(), 400, std::max(printer->logicalDpiY() / 6, 1), 0}, TPrinterPen{0}),
      m_printer(std::move(printer)), m_nextJob(std::move(nextJob)), m_shared(std::move(shared)) {}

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
    QPainter& painter = *m_active;
    painter.setFont(font);
    painter.setPen(Qt::black);
    const int ascent = QFontMetrics(font, m_printer.get()).ascent();
    const int escapement = SelectedFont()->Escapement;
    if (escapement == 0) {
        painter.drawText(x, y + ascent, text);
        return;
    }
    painter.save();
    painter.translate(x, y);
    painter.rotate(-escapement / 10.0);
    painter.drawText(0, ascent, text);
    painter.restore();
}

void TQPainterCanvas::TextOut(int x, int y, const QString& text) {
    if (Painting())
        Text(x, y, text);
}

void TQPainterCanvas::TextOutClipped(int x, int y, const TClipRect& clip, const QString& text) {
    if (!Painting())
        return;
    m_active->save();
    m_active->setClipRect(QRect(clip.Left, clip.Top, clip.Right - clip.Left, clip.Bottom - clip.Top));
    Text(x, y, text);
    m_active->restore();
}

void TQPainterCanvas::Line(int x1, int y1, int x2, int y2) {
    if (!Painting())
        return;
    QPen pen(Qt::black);
    pen.setWidth(SelectedPen()->Width);
    pen.setCapStyle(Qt::SquareCap);
    m_active->setPen(pen);
    m_active->drawLine(x1, y1, x2, y2);
}

void TQPainterCanvas::StartDoc(const QString& name) {
    m_pages = 0;
    if (m_shared) {
        m_active = &m_shared->StartJob(*m_printer, name);
        return;
    }
    if (m_jobs++ > 0) {
        std::unique_ptr<QPrinter> next = m_nextJob ? m_nextJob() : nullptr;
        if (!next)
            throw CannotStart(name);
        m_printer = std::move(next);
    }
    m_printer->setDocName(name);
    if (!m_painter.begin(m_printer.get()))
        throw CannotStart(name);
    m_active = &m_painter;
}

void TQPainterCanvas::StartPage() {
    if (m_pages++ == 0)
        return;
    if (m_shared)
        m_shared->NewPage();
    else
        m_printer->newPage();
}

void TQPainterCanvas::EndPage() {}

void TQPainterCanvas::EndDoc() {
    if (!m_shared && m_painter.isActive())
        m_painter.end();
    m_active = nullptr;
}

} // namespace kpv
