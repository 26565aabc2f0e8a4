#pragma once

#include <QObject>

#include <functional>

namespace kpv {

// Events of the maker's controls, assigned by their owners. A key handler may set the
// key to 0 to swallow it.
using TNotifyEvent = std::function<void(QObject* sender)>;
using TKeyEvent = std::function<void(QObject* sender, int& key, Qt::KeyboardModifiers modifiers)>;

} // namespace kpv
