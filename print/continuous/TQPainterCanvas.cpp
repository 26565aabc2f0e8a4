/*
 * Draws print jobs with QPainter on a QPrinter, choosing fonts by cell height and placing text by
 * its top-left corner. StartDoc picks the painter for the job, either the canvas's own or that of
 * a shared document, and drawing goes through it until EndDoc clears it; outside a job drawing
 * calls do nothing. Measuring needs only the printer and so works before a job starts. In a shared
 * document later jobs continue on new pages, and the document stays open until it is ended or
 * destroyed.
 */
#include "print/continuous/TQPainterCanvas.h"

#include <QFontMetrics>
#include <QPrinter>

#include <algorithm>
#include <stdexcept>

namespace kpv {

namespace {

std::runtime_error CannotStart(const QString& Name) {
    return std::runtime_error("Imprimanta nu a putut incepe lucrarea \"" + Name.toStdString() + "\"");
}

} // namespace

TSharedDocument::TSharedDocument(std::function<std::unique_ptr<QPrinter>()> Factory) : Factory_(std::move(Factory)) {}

TSharedDocument::~TSharedDocument() { End(); }

void TSharedDocument::End() {
    if (Painter_.isActive())
        Painter_.end();
}

QPainter& TSharedDocument::StartJob(const QPrinter& Model, const QString& Name) {
    if (Painter_.isActive()) {
        // A file takes another paper size from the next page on.
        Printer_->setPageLayout(Model.pageLayout());
        Printer_->newPage();
        return Painter_;
    }
    Printer_ = Factory_ ? Factory_() : nullptr;
    if (!Printer_)
        throw CannotStart(Name);
    // Set before begin, because a QPrinter's resolution cannot be changed while a painter is
    // active on it.
    Printer_->setResolution(Model.resolution());
    Printer_->setColorMode(Model.colorMode());
    Printer_->setPageLayout(Model.pageLayout());
    Printer_->setDocName(Name);
    if (!Painter_.begin(Printer_.get()))
        throw CannotStart(Name);
    return Painter_;
}

void TSharedDocument::NewPage() {
    if (Painter_.isActive())
        Printer_->newPage();
}

// Twelve points are a sixth of an inch, so 180 dpi gives a cell of 30 pixels. The base is
// initialised first and reads the parameter before it is moved into the member.
TQPainterCanvas::TQPainterCanvas(std::unique_ptr<QPrinter> Printer, std::function<std::unique_ptr<QPrinter>()> NextJob,
                                 std::shared_ptr<TSharedDocument> Shared)
    // The context's own font until another is selected: a 12-point cell.
    : TPrinterCanvasBase(TPrinterFont{QString(), 400, std::max(Printer->logicalDpiY() / 6, 1), 0}, TPrinterPen{0}),
      Printer_(std::move(Printer)), NextJob_(std::move(NextJob)), Shared_(std::move(Shared)) {}

TQPainterCanvas::~TQPainterCanvas() {
    if (Painter_.isActive())
        Painter_.end();
}

int TQPainterCanvas::HorzRes() const { return Printer_->width(); }
int TQPainterCanvas::VertRes() const { return Printer_->height(); }
int TQPainterCanvas::LogPixelsX() const { return Printer_->logicalDpiX(); }
int TQPainterCanvas::LogPixelsY() const { return Printer_->logicalDpiY(); }

const QFont& TQPainterCanvas::QtFont(const TPrinterFont& Font) {
    // Escapement is left out of the key: rotation is applied to the painter in Text, so rotated
    // and level text share one font.
    const auto Key = std::make_tuple(Font.Face, Font.Weight, Font.Height);
    if (auto It = Fonts_.find(Key); It != Fonts_.end())
        return It->second;
    QFont Qfont;
    if (!Font.Face.isEmpty())
        Qfont.setFamily(Font.Face);
    Qfont.setWeight(Font.Weight == 0 ? QFont::Normal : static_cast<QFont::Weight>(Font.Weight));
    Qfont.setHintingPreference(QFont::PreferNoHinting);
    // The largest pixel size whose cell is not higher than asked.
    auto Cell = [&](int Pixels) {
        Qfont.setPixelSize(Pixels);
        const QFontMetrics Metrics(Qfont, Printer_.get());
        return Metrics.ascent() + Metrics.descent();
    };
    // Binary search, rounding Mid up so that Low = Mid always makes progress. For a height of 30
    // the first try is 16 pixels; if its cell fits, the range becomes 16 to 30, otherwise 1 to 15.
    // Size 1 is the untested floor.
    int Low = 1, High = std::max(Font.Height, 1);
    while (Low < High) {
        const int Mid = (Low + High + 1) / 2;
        if (Cell(Mid) <= Font.Height)
            Low = Mid;
        else
            High = Mid - 1;
    }
    // The last size tried may have been one that was rejected, so the result is set again.
    Qfont.setPixelSize(Low);
    return Fonts_.emplace(Key, Qfont).first->second;
}

TTextExtent TQPainterCanvas::Measure(const QString& Text) {
    const QFontMetrics Metrics(QtFont(*SelectedFont()), Printer_.get());
    return {Metrics.horizontalAdvance(Text), Metrics.ascent() + Metrics.descent()};
}

void TQPainterCanvas::Text(int X, int Y, const QString& Text) {
    const QFont& Font = QtFont(*SelectedFont());
    QPainter& Painter = *Active_;
    Painter.setFont(Font);
    Painter.setPen(Qt::black);
    const int Ascent = QFontMetrics(Font, Printer_.get()).ascent();
    const int Escapement = SelectedFont()->Escapement;
    if (Escapement == 0) {
        Painter.drawText(X, Y + Ascent, Text);
        return;
    }
    Painter.save();
    Painter.translate(X, Y);
    // Escapement counts tenths of a degree counter-clockwise, while Qt turns clockwise for
    // positive angles: 900 becomes -90.
    Painter.rotate(-Escapement / 10.0);
    Painter.drawText(0, Ascent, Text);
    Painter.restore();
}

void TQPainterCanvas::TextOut(int X, int Y, const QString& Str) {
    if (Painting())
        Text(X, Y, Str);
}

void TQPainterCanvas::TextOutClipped(int X, int Y, const TClipRect& Clip, const QString& Str) {
    if (!Painting())
        return;
    Active_->save();
    Active_->setClipRect(QRect(Clip.Left, Clip.Top, Clip.Right - Clip.Left, Clip.Bottom - Clip.Top));
    Text(X, Y, Str);
    Active_->restore();
}

void TQPainterCanvas::Line(int X1, int Y1, int X2, int Y2) {
    if (!Painting())
        return;
    QPen Pen(Qt::black);
    Pen.setWidth(SelectedPen()->Width);
    Pen.setCapStyle(Qt::SquareCap);
    Active_->setPen(Pen);
    Active_->drawLine(X1, Y1, X2, Y2);
}

void TQPainterCanvas::StartDoc(const QString& Name) {
    Pages_ = 0;
    if (Shared_) {
        // Printer_ serves only as the model for the paper here; the job is painted on the shared
        // document's printer.
        Active_ = &Shared_->StartJob(*Printer_, Name);
        return;
    }
    // The first job paints on the printer given to the constructor; each later one needs a fresh
    // object and throws if none can be had.
    if (Jobs_++ > 0) {
        std::unique_ptr<QPrinter> Next = NextJob_ ? NextJob_() : nullptr;
        if (!Next)
            throw CannotStart(Name);
        Printer_ = std::move(Next);
    }
    Printer_->setDocName(Name);
    if (!Painter_.begin(Printer_.get()))
        throw CannotStart(Name);
    Active_ = &Painter_;
}

void TQPainterCanvas::StartPage() {
    // The first page is already open: begin opens it, and a later shared job's page was started by
    // StartJob. Three pages thus cause two newPage calls.
    if (Pages_++ == 0)
        return;
    if (Shared_)
        Shared_->NewPage();
    else
        Printer_->newPage();
}

void TQPainterCanvas::EndPage() {}

void TQPainterCanvas::EndDoc() {
    // A shared document is left open so that the next job can go on in it.
    if (!Shared_ && Painter_.isActive())
        Painter_.end();
    Active_ = nullptr;
}

} // namespace kpv
