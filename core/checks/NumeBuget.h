#pragma once
#include <string>
#include <string_view>

namespace kpv {

// The budget name of a funding-source code ("02" gives "Buget local"). The code must match
// exactly (case and blanks count); an unknown code is returned unchanged.
std::string NumeBuget(std::string_view Cod);

} // namespace kpv
