#pragma once
// A column with its header written across, centred in the header band.
#include "print/continuous/PrinterColumnBase.h"

namespace kpv {

class PrinterColumn : public PrinterColumnBase {
public:
    // Positions top, header bottom and body bottom in page units; left and first right in pixels.
    PrinterColumn(int BorderBits, bool LeftThick, bool RightThick, const TPrinterPen* ThickPen,
                  const TPrinterPen* ThinPen, int Top, int HeaderBottom, int BodyBottom, int Left, int FirstRight,
                  const PrinterInfo& Info);

    // Right edge = left + the widest of header and cells + ScaleH(2).
    void Measure(IPrinterCanvas& Canvas, const PrinterInfo& Info) override;

protected:
    void DrawHeader(IPrinterCanvas& Canvas, int Offset) override;

private:
    TTextExtent HeaderExtent_;
};

} // namespace kpv
