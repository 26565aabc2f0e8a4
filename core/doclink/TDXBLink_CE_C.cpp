/*
 * Builds Nume_ from Cod_, since Cod is already moved from.
 */
#include "core/doclink/TDXBLink_CE_C.h"

namespace kpv {

TDXBLink_CE_C::TDXBLink_CE_C(std::string Cod) : Cod_(std::move(Cod)) { Nume_ = "CE C " + Cod_; }

} // namespace kpv
