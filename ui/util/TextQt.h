#pragma once

#include <QString>

#include <string>

namespace kpv {

// An engine string (UTF-8) as the toolkit's text.
inline QString Text(const std::string& S) { return QString::fromStdString(S); }

} // namespace kpv
