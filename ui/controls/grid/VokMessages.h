#pragma once
// Window messages of the grid, carried as custom events posted to the grid.
#include <QEvent>

namespace kpv {

// WM_USER+7 (1031): the grid lays itself out again once the queue is served.
inline constexpr QEvent::Type WmVokUpdateLayout = static_cast<QEvent::Type>(QEvent::User + 7);
// WM_USER+42 (1066): the hover tick, posted by the grid's tick thread.
inline constexpr QEvent::Type WmVokTickTack = static_cast<QEvent::Type>(QEvent::User + 42);

} // namespace kpv
