#pragma once
// Colour values of the controls: the engine's BGR colour with its system colours, and
// the conversion to QColor at the painting boundary.

#include "ui/controls/UtilColorsStandIn.h"

#include <QColor>

namespace kpv {

inline QColor ToQColor(TColor c) {
    int r = 0, g = 0, b = 0;
    ColorToRGBParts(c, r, g, b);
    return QColor(r, g, b);
}

}  // namespace kpv
