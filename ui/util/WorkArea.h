#pragma once
// Where windows go on the monitor's work area; the user interface applies these to its
// windows (ui/util/FormPlacement.h).
#include <QPoint>
#include <QRect>
#include <QSize>

#include <optional>

namespace kpv {

// Top-left corner that centres a window of formSize in workArea (halves rounded toward
// zero), moved right or down onto the work area's left or top edge when it would lie
// beyond it.
QPoint CenteredFormPosition(const QRect& WorkArea, const QSize& FormSize);

// On a monitor less than 1200 pixels high, the main window takes the work area less a
// 15-pixel margin on every side (and is maximised); nothing otherwise.
std::optional<QRect> FittedMainFormGeometry(const QRect& WorkArea, int MonitorHeight);

} // namespace kpv
