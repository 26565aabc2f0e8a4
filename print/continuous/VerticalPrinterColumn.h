#pragma once
// A column whose header runs upward in the rotated header font, broken into lines that fit
// the header band's height.
#include "print/continuous/PrinterColumnBase.h"

#include <QStringList>

#include <vector>

namespace kpv {

class VerticalPrinterColumn : public PrinterColumnBase {
public:
    struct THeaderLine {
        QString Text;
        int Width = 0; // along the text
        int Step = 0;  // across: the line's height + the spacing
    };

    VerticalPrinterColumn(int BorderBits, bool LeftThick, bool RightThick, const TPrinterPen* ThickPen,
                          const TPrinterPen* ThinPen, int Top, int HeaderBottom, int BodyBottom, int Left,
                          int FirstRight, const PrinterInfo& Info);

    // Breaks the header into lines (after blanks, hyphens and tabs outside quotes, and at line
    // breaks; pieces joined greedily while they fit the band less ScaleV(6)); right edge =
    // left + ScaleH(3) + the larger of the lines' steps together and the widest cell.
    void Measure(IPrinterCanvas& Canvas, const PrinterInfo& Info) override;
    const std::vector<THeaderLine>& HeaderLines() const { return Lines_; }

    // The header's pieces before joining: each ends after its break character.
    static QStringList SplitHeader(const QString& Header);

protected:
    void DrawHeader(IPrinterCanvas& Canvas, int Offset) override;

private:
    std::vector<THeaderLine> Lines_;
    int Spacing_ = 0;
};

} // namespace kpv
