#pragma once
// The state a grid cell is drawn in: fixed (a header row or column), selected (the focused
// cell; the selection is always that one cell), focused (the focused cell while the grid has
// the input focus).
#include <QFlags>

namespace kpv {

enum TVokGridDrawStateFlag { gdSelected = 0x1, gdFocused = 0x2, gdFixed = 0x4 };
Q_DECLARE_FLAGS(TVokGridDrawState, TVokGridDrawStateFlag)

} // namespace kpv

Q_DECLARE_OPERATORS_FOR_FLAGS(kpv::TVokGridDrawState)
