#pragma once
// How a screen shows a cell that takes no value from the user (ICelulaDate::EsteEditabila
// says which do).
#include "core/documents/Colors.h"

namespace kpv {

// The background of a cell that takes no value: text, computed or a formula's position.
inline constexpr kpv::TColor CuloareNeeditabila{14482163}; // $DCFAF3

} // namespace kpv
