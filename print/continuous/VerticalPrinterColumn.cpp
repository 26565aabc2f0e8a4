#include "print/continuous/VerticalPrinterColumn.h"

#include "print/continuous/PrinterInfo.h"

#include <algorithm>

namespace kpv {

VerticalPrinterColumn::VerticalPrinterColumn(int BorderBits, bool LeftThick, bool RightThick,
                                             const TPrinterPen* ThickPen, const TPrinterPen* ThinPen, int Top,
                                             int HeaderBottom, int BodyBottom, int Left, int FirstRight,
                                             const PrinterInfo& Info)
    : PrinterColumnBase(BorderBits, LeftThick, RightThick, ThickPen, ThinPen, Top, HeaderBottom, BodyBottom, Left,
                        FirstRight, Info, Info.RotatedHeaderFont()) {}

QStringList VerticalPrinterColumn::SplitHeader(const QString& Header) {
    QStringList Pieces;
    QString Piece;
    QChar Quote;
    for (const QChar C : Header) {
        if (C == QLatin1Char('\r') || C == QLatin1Char('\n')) {
            if (!Piece.isEmpty())
                Pieces << Piece;
            Piece.clear();
            continue;
        }
        Piece += C;
        if (!Quote.isNull()) {
            if (C == Quote)
                Quote = QChar();
        } else if (C == QLatin1Char('\'') || C == QLatin1Char('"')) {
            Quote = C;
        } else if ((C == QLatin1Char(' ') || C == QLatin1Char('-') || C == QLatin1Char('\t')) && Piece.size() > 1) {
            Pieces << Piece;
            Piece.clear();
        }
    }
    if (!Piece.isEmpty())
        Pieces << Piece;
    return Pieces;
}

void VerticalPrinterColumn::Measure(IPrinterCanvas& Canvas, const PrinterInfo& Info) {
    Lines_.clear();
    {
        TFontScope Scope(Canvas, HeaderFont_);
        for (const QString& Piece : SplitHeader(Header())) {
            const TTextExtent Extent = Canvas.Measure(Piece);
            Lines_.push_back({Piece, Extent.Width, Extent.Height});
        }
    }
    const int Limit = HeaderBottom_ - Top_ - Info.ScaleV(6);
    for (size_t I = 0; I + 1 < Lines_.size();) {
        if (Lines_[I].Width >= Limit)
            break;
        if (Lines_[I].Width + Lines_[I + 1].Width < Limit) {
            Lines_[I].Text += Lines_[I + 1].Text;
            Lines_[I].Width += Lines_[I + 1].Width;
            Lines_.erase(Lines_.begin() + static_cast<std::ptrdiff_t>(I) + 1);
        } else {
            ++I;
        }
    }
    Spacing_ = Info.ScaleH(2);
    int Band = 0;
    for (THeaderLine& line : Lines_) {
        line.Step += Spacing_;
        Band += line.Step;
    }
    Right_ = Left_ + Info.ScaleH(3) + std::max(Band, MeasureCells(Canvas));
}

void VerticalPrinterColumn::DrawHeader(IPrinterCanvas& Canvas, int Offset) {
    TFontScope Scope(Canvas, HeaderFont_);
    int X = Left_ + Spacing_ - Offset;
    const int Y = HeaderBottom_ - Spacing_;
    for (const THeaderLine& Line : Lines_) {
        Canvas.TextOut(X, Y, Line.Text);
        X += Line.Step;
    }
}

} // namespace kpv
