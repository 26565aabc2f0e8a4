#include "print/continuous/PrinterColumnBase.h"

#include "print/continuous/PrinterInfo.h"
#include "ui/controls/grid/VokSumaIncadrata.h"

#include <algorithm>

namespace kpv::print {

PrinterColumnBase::PrinterColumnBase(int borderBits, bool leftThick, bool rightThick, const TPrinterPen* thickPen,
                                     const TPrinterPen* thinPen, int topUnits, int headerBottomUnits,
                                     int bodyBottomUnits, int left, int firstRight, const PrinterInfo& info,
                                     const TPrinterFont* headerFont)
    : HeaderFont_(headerFont), TextFont_(info.TextFont()), BoldTextFont_(info.BoldTextFont()),
      Top_(info.ScaleV(topUnits)), HeaderBottom_(info.ScaleV(headerBottomUnits)),
      BodyBottom_(info.ScaleV(bodyBottomUnits)), Left_(left), Right_(firstRight), BorderBits_(borderBits),
      LeftThick_(leftThick), RightThick_(rightThick), ThickPen_(thickPen), ThinPen_(thinPen),
      RowSlots_(info.RowSlots()) {}

QString PrinterColumnBase::Cell(int i) const {
    return i >= 1 && i <= MaxCells ? Cells_[static_cast<size_t>(i)] : QString();
}

void PrinterColumnBase::SetCell(int i, const QString& text) {
    if (i >= 1 && i <= MaxCells)
        Cells_[static_cast<size_t>(i)] = text;
}

void PrinterColumnBase::SetCellCount(int count) { CellCount_ = std::clamp(count, 0, MaxCells); }

void PrinterColumnBase::MoveDown(int d) {
    Top_ += d;
    HeaderBottom_ += d;
    BodyBottom_ += d;
}

int PrinterColumnBase::MeasureCells(IPrinterCanvas& canvas) {
    int widest = 0;
    {
        TFontScope scope(canvas, TextFont_);
        for (int i = 1; i <= CellCount_; ++i) {
            const size_t k = static_cast<size_t>(i);
            DrawnExtents_[k] = canvas.Measure(Cells_[k]);
            widest = std::max(widest, DrawnExtents_[k].Width);
        }
    }
    TFontScope scope(canvas, BoldTextFont_);
    for (int i = 1; i <= CellCount_; ++i) {
        const size_t k = static_cast<size_t>(i);
        if (Cells_[k].startsWith(QLatin1Char('*'))) {
            DrawnExtents_[k] = canvas.Measure(Cells_[k].mid(1));
            // A bold total is drawn wider than its plain text was measured.
            widest = std::max(widest, DrawnExtents_[k].Width);
        }
    }
    return widest;
}

void PrinterColumnBase::Draw(IPrinterCanvas& canvas, int offset) {
    if (Right_ < offset)
        return;
    DrawHeader(canvas, offset);
    DrawCells(canvas, offset);
    DrawSeparators(canvas, offset);
    DrawBorders(canvas, offset);
}

void PrinterColumnBase::DrawCells(IPrinterCanvas& canvas, int offset) {
    if (RowSlots_ <= 0)
        return;
    const int m = (BodyBottom_ - HeaderBottom_) / RowSlots_;
    for (int i = 1; i <= CellCount_; ++i) {
        const int r = i - 1;
        QString text = Cells_[static_cast<size_t>(i)];
        const bool bold = text.startsWith(QLatin1Char('*'));
        if (bold)
            text.remove(0, 1);
        TFontScope scope(canvas, bold ? BoldTextFont_ : TextFont_);
        const TTextExtent extent = DrawnExtents_[static_cast<size_t>(i)];
        int x = Left_ + (Right_ - Left_ - extent.Width) / 2 - offset;
        int y = HeaderBottom_ + r * m + (m - extent.Height) / 2;
        TClipRect clip{Left_ - offset, HeaderBottom_ + r * m, Right_ - offset, HeaderBottom_ + (r + 1) * m};
        if (i < CellCount_ && Cells_[static_cast<size_t>(i + 1)] == QLatin1String(">")) {
            // The cell spreads over the row below, which stays empty.
            const int v = (2 * m - extent.Height) / 2;
            y += v - extent.Height / 3;
            clip.Top += v;
            clip.Bottom += v;
        }
        if (text.startsWith(QLatin1Char('!')) || text.startsWith(QLatin1Char('>')) || text.startsWith(QLatin1Char('?')))
            text.remove(0, 1);
        const int width = Right_ - Left_;
        if (extent.Width > width && controls::EsteSumaFormatata(text)) {
            text = controls::SumaIncadrata(text, width, [&canvas](const QString& t) { return canvas.Measure(t).Width; });
            x = Left_ + (width - canvas.Measure(text).Width) / 2 - offset;
        }
        if (!text.isEmpty())
            canvas.TextOutClipped(x, y, clip, text);
    }
}

void PrinterColumnBase::DrawSeparators(IPrinterCanvas& canvas, int offset) {
    if (RowSlots_ <= 0)
        return;
    const int m = (BodyBottom_ - HeaderBottom_) / RowSlots_;
    for (int i = 1; i <= CellCount_; ++i) {
        const QString& cell = Cells_[static_cast<size_t>(i)];
        if (cell.startsWith(QLatin1Char('!')))
            continue;
        const QString next = i < CellCount_ ? Cells_[static_cast<size_t>(i + 1)] : QString();
        const bool thick = cell.startsWith(QLatin1Char('*')) || next.startsWith(QLatin1Char('*'));
        TPenScope pen(canvas, thick ? ThickPen_ : ThinPen_);
        const int y = HeaderBottom_ + i * m;
        canvas.Line(Left_ - offset, y, Right_ - offset, y);
    }
}

void PrinterColumnBase::SideLine(IPrinterCanvas& canvas, bool thick, int x, int y1, int y2) {
    TPenScope pen(canvas, thick ? ThickPen_ : ThinPen_);
    canvas.Line(x, y1, x, y2);
}

void PrinterColumnBase::DrawBorders(IPrinterCanvas& canvas, int offset) {
    const int l = Left_ - offset;
    const int r = Right_ - offset;
    auto across = [&](int y) {
        TPenScope pen(canvas, ThickPen_);
        canvas.Line(l, y, r, y);
    };
    if (BorderBits_ & 1)
        across(Top_);
    if (BorderBits_ & 2)
        SideLine(canvas, LeftThick_, l, Top_, HeaderBottom_);
    if (BorderBits_ & 4)
        SideLine(canvas, RightThick_, r, Top_, HeaderBottom_);
    if (BorderBits_ & 8)
        across(HeaderBottom_);
    if (BorderBits_ & 16)
        SideLine(canvas, LeftThick_, l, HeaderBottom_, BodyBottom_);
    if (BorderBits_ & 32)
        SideLine(canvas, RightThick_, r, HeaderBottom_, BodyBottom_);
    if (BorderBits_ & 64)
        across(BodyBottom_);
}

} // namespace kpv::print
