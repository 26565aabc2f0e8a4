#include "print/continuous/VerticalPrinterColumn.h"

#include "print/continuous/PrinterInfo.h"

#include <algorithm>

namespace kpv::print {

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
    Lines_.clear();
    {
        TFontScope scope(canvas, HeaderFont_);
        for (const QString& piece : SplitHeader(Header())) {
            const TTextExtent extent = canvas.Measure(piece);
            Lines_.push_back({piece, extent.Width, extent.Height});
        }
    }
    const int limit = HeaderBottom_ - Top_ - info.ScaleV(6);
    for (size_t i = 0; i + 1 < Lines_.size();) {
        if (Lines_[i].Width >= limit)
            break;
        if (Lines_[i].Width + Lines_[i + 1].Width < limit) {
            Lines_[i].Text += Lines_[i + 1].Text;
            Lines_[i].Width += Lines_[i + 1].Width;
            Lines_.erase(Lines_.begin() + static_cast<std::ptrdiff_t>(i) + 1);
        } else {
            ++i;
        }
    }
    Spacing_ = info.ScaleH(2);
    int band = 0;
    for (THeaderLine& line : Lines_) {
        line.Step += Spacing_;
        band += line.Step;
    }
    Right_ = Left_ + info.ScaleH(3) + std::max(band, MeasureCells(canvas));
}

void VerticalPrinterColumn::DrawHeader(IPrinterCanvas& canvas, int offset) {
    TFontScope scope(canvas, HeaderFont_);
    int x = Left_ + Spacing_ - offset;
    const int y = HeaderBottom_ - Spacing_;
    for (const THeaderLine& line : Lines_) {
        canvas.TextOut(x, y, line.Text);
        x += line.Step;
    }
}

} // namespace kpv::print
