#pragma once
// A line of text at a position: x in pixels (the caller may move it, e.g. to centre the
// label by its measured width), y given in page units.
#include "print/continuous/PrinterObject.h"

#include <QString>

namespace kpv {

class PrinterInfo;

class PrinterLabel : public PrinterObject {
public:
    PrinterLabel(const QString& Text, const TPrinterFont* Font, int X, int YUnits, const PrinterInfo& Info,
                 IPrinterCanvas& Canvas);

    void Draw(IPrinterCanvas& Canvas, int Offset) override;
    int Left() const override { return X; }
    int Width() const override { return Width_; }
    void MoveDown(int D) override { Y_ += D; }

    int X;
    int Y() const { return Y_; }

private:
    const TPrinterFont* Font_;
    int Y_;
    int Width_ = 0;
    int Height_ = 0;
    QString Text_;
};

} // namespace kpv
