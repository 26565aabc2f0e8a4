#pragma once
// The conversion of the engine's colours (BGR values and system colours) to QColor at
// the painting boundary.

#include "core/documents/Colors.h"

#include <QColor>

namespace kpv {

inline QColor ToQColor(TColor c) {
    const TRGBParts p = ColorToRGBParts(c);
    return QColor(p.Red, p.Green, p.Blue);
}

}  // namespace kpv
