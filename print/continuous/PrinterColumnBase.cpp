/*
 * Holds a column's texts and pixel edges, and draws its cells, row separators and border lines.
 * Cells are set first, then measured in the text and bold fonts; drawing centres them with those
 * stored extents, so a cell changed after measuring needs a new measurement. The offset passed to
 * Draw is subtracted from horizontal positions only, which lets one measured column be drawn on
 * several sheets side by side.
 */
#include "print/continuous/PrinterColumnBase.h"

#include "print/continuous/PrinterInfo.h"
#include "ui/controls/grid/VokSumaIncadrata.h"

#include <algorithm>

namespace kpv {

// Vertical edges are converted to pixels once, with the scale Info has now; a later remeasuring of
// the device does not move them. The header and text fonts are kept as pointers, so their owner
// must outlive the column.
PrinterColumnBase::PrinterColumnBase(int BorderBits, bool LeftThick, bool RightThick, const TPrinterPen* ThickPen,
                                     const TPrinterPen* ThinPen, int TopUnits, int HeaderBottomUnits,
                                     int BodyBottomUnits, int Left, int FirstRight, const PrinterInfo& Info,
                                     const TPrinterFont* HeaderFont)
    : HeaderFont_(HeaderFont), TextFont_(Info.TextFont()), BoldTextFont_(Info.BoldTextFont()),
      Top_(Info.ScaleV(TopUnits)), HeaderBottom_(Info.ScaleV(HeaderBottomUnits)),
      BodyBottom_(Info.ScaleV(BodyBottomUnits)), Left_(Left), Right_(FirstRight), BorderBits_(BorderBits),
      LeftThick_(LeftThick), RightThick_(RightThick), ThickPen_(ThickPen), ThinPen_(ThinPen),
      RowSlots_(Info.RowSlots()) {}

QString PrinterColumnBase::Cell(int I) const {
    return I >= 1 && I <= MaxCells ? Cells_[static_cast<size_t>(I)] : QString();
}

void PrinterColumnBase::SetCell(int I, const QString& Text) {
    // Slot 0 holds the header, so index 0 is refused like one past the end. Setting a cell does
    // not raise CellCount_, and cells beyond that count are neither measured nor drawn.
    if (I >= 1 && I <= MaxCells)
        Cells_[static_cast<size_t>(I)] = Text;
}

// The clamp keeps the loops below inside the arrays.
void PrinterColumnBase::SetCellCount(int Count) { CellCount_ = std::clamp(Count, 0, MaxCells); }

void PrinterColumnBase::MoveDown(int D) {
    Top_ += D;
    HeaderBottom_ += D;
    BodyBottom_ += D;
}

int PrinterColumnBase::MeasureCells(IPrinterCanvas& Canvas) {
    int Widest = 0;
    {
        TFontScope Scope(Canvas, TextFont_);
        for (int I = 1; I <= CellCount_; ++I) {
            const size_t K = static_cast<size_t>(I);
            DrawnExtents_[K] = Canvas.Measure(Cells_[K]);
            Widest = std::max(Widest, DrawnExtents_[K].Width);
        }
    }
    // This second pass replaces the extents of '*' cells, so they are centred by their bold width
    // without the prefix.
    TFontScope Scope(Canvas, BoldTextFont_);
    for (int I = 1; I <= CellCount_; ++I) {
        const size_t K = static_cast<size_t>(I);
        if (Cells_[K].startsWith(QLatin1Char('*'))) {
            DrawnExtents_[K] = Canvas.Measure(Cells_[K].mid(1));
            // A bold total is drawn wider than its plain text was measured.
            Widest = std::max(Widest, DrawnExtents_[K].Width);
        }
    }
    return Widest;
}

void PrinterColumnBase::Draw(IPrinterCanvas& Canvas, int Offset) {
    // A column that crosses a sheet edge passes this test on both sheets and is drawn on each,
    // shifted by that sheet's offset.
    if (Right_ < Offset)
        return;
    DrawHeader(Canvas, Offset);
    DrawCells(Canvas, Offset);
    DrawSeparators(Canvas, Offset);
    DrawBorders(Canvas, Offset);
}

void PrinterColumnBase::DrawCells(IPrinterCanvas& Canvas, int Offset) {
    if (RowSlots_ <= 0)
        return;
    // Whole pixels per row: a body of 1000 pixels with 23 slots gives 43, leaving 11 unused at the
    // bottom. DrawSeparators must divide the same way or lines and texts drift apart.
    const int M = (BodyBottom_ - HeaderBottom_) / RowSlots_;
    for (int I = 1; I <= CellCount_; ++I) {
        const int R = I - 1;
        QString Text = Cells_[static_cast<size_t>(I)];
        const bool Bold = Text.startsWith(QLatin1Char('*'));
        if (Bold)
            Text.remove(0, 1);
        TFontScope Scope(Canvas, Bold ? BoldTextFont_ : TextFont_);
        const TTextExtent Extent = DrawnExtents_[static_cast<size_t>(I)];
        int X = Left_ + (Right_ - Left_ - Extent.Width) / 2 - Offset;
        int Y = HeaderBottom_ + R * M + (M - Extent.Height) / 2;
        TClipRect Clip{Left_ - Offset, HeaderBottom_ + R * M, Right_ - Offset, HeaderBottom_ + (R + 1) * M};
        if (I < CellCount_ && Cells_[static_cast<size_t>(I + 1)] == QLatin1String(">")) {
            // The cell spreads over the row below, which stays empty.
            const int V = (2 * M - Extent.Height) / 2;
            // With M 40 and a text 16 high, V is 32 and the text top moves from 12 to 39 below the
            // row's top; the clip moves from 0..40 to 32..72.
            Y += V - Extent.Height / 3;
            Clip.Top += V;
            Clip.Bottom += V;
        }
        if (Text.startsWith(QLatin1Char('!')) || Text.startsWith(QLatin1Char('>')) || Text.startsWith(QLatin1Char('?')))
            Text.remove(0, 1);
        const int Width = Right_ - Left_;
        // This happens when SetRight has made the column narrower than its measured text. An
        // amount is refitted using the font now selected, then centred by its new width; other
        // text is cut by the clip.
        if (Extent.Width > Width && EsteSumaFormatata(Text)) {
            Text = SumaIncadrata(Text, Width, [&Canvas](const QString& T) { return Canvas.Measure(T).Width; });
            X = Left_ + (Width - Canvas.Measure(Text).Width) / 2 - Offset;
        }
        if (!Text.isEmpty())
            Canvas.TextOutClipped(X, Y, Clip, Text);
    }
}

void PrinterColumnBase::DrawSeparators(IPrinterCanvas& Canvas, int Offset) {
    if (RowSlots_ <= 0)
        return;
    const int M = (BodyBottom_ - HeaderBottom_) / RowSlots_;
    for (int I = 1; I <= CellCount_; ++I) {
        const QString& Cell = Cells_[static_cast<size_t>(I)];
        // This test comes before the thickness choice, so a '!' cell has no line below it even
        // when the next cell begins with '*'.
        if (Cell.startsWith(QLatin1Char('!')))
            continue;
        const QString Next = I < CellCount_ ? Cells_[static_cast<size_t>(I + 1)] : QString();
        const bool Thick = Cell.startsWith(QLatin1Char('*')) || Next.startsWith(QLatin1Char('*'));
        TPenScope Pen(Canvas, Thick ? ThickPen_ : ThinPen_);
        const int Y = HeaderBottom_ + I * M;
        Canvas.Line(Left_ - Offset, Y, Right_ - Offset, Y);
    }
}

void PrinterColumnBase::SideLine(IPrinterCanvas& Canvas, bool Thick, int X, int Y1, int Y2) {
    TPenScope Pen(Canvas, Thick ? ThickPen_ : ThinPen_);
    Canvas.Line(X, Y1, X, Y2);
}

void PrinterColumnBase::DrawBorders(IPrinterCanvas& Canvas, int Offset) {
    const int L = Left_ - Offset;
    const int R = Right_ - Offset;
    auto Across = [&](int Y) {
        TPenScope Pen(Canvas, ThickPen_);
        Canvas.Line(L, Y, R, Y);
    };
    if (BorderBits_ & 1)
        Across(Top_);
    if (BorderBits_ & 2)
        SideLine(Canvas, LeftThick_, L, Top_, HeaderBottom_);
    if (BorderBits_ & 4)
        SideLine(Canvas, RightThick_, R, Top_, HeaderBottom_);
    if (BorderBits_ & 8)
        Across(HeaderBottom_);
    if (BorderBits_ & 16)
        SideLine(Canvas, LeftThick_, L, HeaderBottom_, BodyBottom_);
    if (BorderBits_ & 32)
        SideLine(Canvas, RightThick_, R, HeaderBottom_, BodyBottom_);
    if (BorderBits_ & 64)
        Across(BodyBottom_);
}

} // namespace kpv
