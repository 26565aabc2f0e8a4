#pragma once
// The conversion of the engine's colours (BGR values and system colours) to QColor at
// the painting boundary.

#include "core/documents/Colors.h"

#include <QColor>

namespace kpv {

inline QColor ToQColor(TColor C) {
    const TRGBParts P = ColorToRGBParts(C);
    return QColor(P.Red, P.Green, P.Blue);
}

} // namespace kpv
