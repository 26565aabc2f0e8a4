#include "print/continuous/TQPainterCanvas.h"

#include <QFontMetrics>
#include <QPrinter>

#include <algorithm>
#include <stdexcept>

namespace kpv::print {

namespace {

std::runtime_error CannotStart(const QString& name) {
    return std::runtime_error("Imprimanta nu a putut incepe lucrarea \"" + name.toStdString() + "\"");
}

} // namespace

TSharedDocument::TSharedDocument(std::function<std::unique_ptr<QPrinter>()> factory) : Factory_(std::move(factory)) {}

TSharedDocument::~TSharedDocument() { End(); }

void TSharedDocument::End() {
    if (Painter_.isActive())
        Painter_.end();
}

QPainter& TSharedDocument::StartJob(const QPrinter& model, const QString& name) {
    if (Painter_.isActive()) {
        // A file takes another paper size from the next page on.
        Printer_->setPageLayout(model.pageLayout());
        Printer_->newPage();
        return Painter_;
    }
    Printer_ = Factory_ ? Factory_() : nullptr;
    if (!Printer_)
        throw CannotStart(name);
    Printer_->setResolution(model.resolution());
    Printer_->setColorMode(model.colorMode());
    Printer_->setPageLayout(model.pageLayout());
    Printer_->setDocName(name);
    if (!Painter_.begin(Printer_.get()))
        throw CannotStart(name);
    return Painter_;
}

void TSharedDocument::NewPage() {
    if (Painter_.isActive())
        Printer_->newPage();
}

TQPainterCanvas::TQPainterCanvas(std::unique_ptr<QPrinter> printer,
                                 std::function<std::unique_ptr<QPrinter>()> nextJob,
                                 std::shared_ptr<TSharedDocument> shared)
    // The context's own font until another is selected: a 12-point cell.
    : TPrinterCanvasBase(TPrinterFont{QString(), 400, std::max(printer->logicalDpiY() / 6, 1), 0}, TPrinterPen{0}),
      Printer_(std::move(printer)), NextJob_(std::move(nextJob)), Shared_(std::move(shared)) {}

TQPainterCanvas::~TQPainterCanvas() {
    if (Painter_.isActive())
        Painter_.end();
}

int TQPainterCanvas::HorzRes() const { return Printer_->width(); }
int TQPainterCanvas::VertRes() const { return Printer_->height(); }
int TQPainterCanvas::LogPixelsX() const { return Printer_->logicalDpiX(); }
int TQPainterCanvas::LogPixelsY() const { return Printer_->logicalDpiY(); }

const QFont& TQPainterCanvas::QtFont(const TPrinterFont& font) {
    const auto key = std::make_tuple(font.Face, font.Weight, font.Height);
    if (auto it = Fonts_.find(key); it != Fonts_.end())
        return it->second;
    QFont qfont;
    if (!font.Face.isEmpty())
        qfont.setFamily(font.Face);
    qfont.setWeight(font.Weight == 0 ? QFont::Normal : static_cast<QFont::Weight>(font.Weight));
    qfont.setHintingPreference(QFont::PreferNoHinting);
    // The largest pixel size whose cell is not higher than asked.
    auto cell = [&](int pixels) {
        qfont.setPixelSize(pixels);
        const QFontMetrics metrics(qfont, Printer_.get());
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
    return Fonts_.emplace(key, qfont).first->second;
}

TTextExtent TQPainterCanvas::Measure(const QString& text) {
    const QFontMetrics metrics(QtFont(*SelectedFont()), Printer_.get());
    return {metrics.horizontalAdvance(text), metrics.ascent() + metrics.descent()};
}

void TQPainterCanvas::Text(int x, int y, const QString& text) {
    const QFont& font = QtFont(*SelectedFont());
    QPainter& painter = *Active_;
    painter.setFont(font);
    painter.setPen(Qt::black);
    const int ascent = QFontMetrics(font, Printer_.get()).ascent();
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
    Active_->save();
    Active_->setClipRect(QRect(clip.Left, clip.Top, clip.Right - clip.Left, clip.Bottom - clip.Top));
    Text(x, y, text);
    Active_->restore();
}

void TQPainterCanvas::Line(int x1, int y1, int x2, int y2) {
    if (!Painting())
        return;
    QPen pen(Qt::black);
    pen.setWidth(SelectedPen()->Width);
    pen.setCapStyle(Qt::SquareCap);
    Active_->setPen(pen);
    Active_->drawLine(x1, y1, x2, y2);
}

void TQPainterCanvas::StartDoc(const QString& name) {
    Pages_ = 0;
    if (Shared_) {
        Active_ = &Shared_->StartJob(*Printer_, name);
        return;
    }
    if (Jobs_++ > 0) {
        std::unique_ptr<QPrinter> next = NextJob_ ? NextJob_() : nullptr;
        if (!next)
            throw CannotStart(name);
        Printer_ = std::move(next);
    }
    Printer_->setDocName(name);
    if (!Painter_.begin(Printer_.get()))
        throw CannotStart(name);
    Active_ = &Painter_;
}

void TQPainterCanvas::StartPage() {
    if (Pages_++ == 0)
        return;
    if (Shared_)
        Shared_->NewPage();
    else
        Printer_->newPage();
}

void TQPainterCanvas::EndPage() {}

void TQPainterCanvas::EndDoc() {
    if (!Shared_ && Painter_.isActive())
        Painter_.end();
    Active_ = nullptr;
}

} // namespace kpv::print
