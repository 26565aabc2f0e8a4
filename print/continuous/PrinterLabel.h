#pragma once
// A line of text at a position: x in pixels (the caller may move it, e.g. to centre the
// label by its measured width), y given in page units.
#include "print/continuous/PrinterObject.h"

#include <QString>

namespace kpv {

class PrinterInfo;

class PrinterLabel : public PrinterObject {
public:
    PrinterLabel(const QString& text, const TPrinterFont* font, int x, int yUnits, const PrinterInfo& info,
                 IPrinterCanvas& canvas);

    void Draw(IPrinterCanvas& canvas, int offset) override;
    int Left() const override { return X; }
    int Width() const override { return m_width; }
    void MoveDown(int d) override { m_y += d; }

    int X;
    int Y() const { return m_y; }
    int TextHeight() const { return m_height; }
    const QString& Text() const { return m_text; }

private:
    const TPrinterFont* m_font;
    int m_y;
    int m_width = 0;
    int m_height = 0;
    QString m_text;
};

} // namespace kpv
