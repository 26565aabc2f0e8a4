#pragma once
// A column with its header written across, centred in the header band.
#include "print/continuous/PrinterColumnBase.h"

namespace kpv::print {

class PrinterColumn : public PrinterColumnBase {
public:
    // Positions top, header bottom and body bottom in page units; left and first right in pixels.
    PrinterColumn(int borderBits, bool leftThick, bool rightThick, const TPrinterPen* thickPen,
                  const TPrinterPen* thinPen, int top, int headerBottom, int bodyBottom, int left, int firstRight,
                  const PrinterInfo& info);

    // Right edge = left + the widest of header and cells + ScaleH(2).
    void Measure(IPrinterCanvas& canvas, const PrinterInfo& info) override;

protected:
    void DrawHeader(IPrinterCanvas& canvas, int offset) override;

private:
    TTextExtent HeaderExtent_;
};

} // namespace kpv::print
