/*
 * Builds Nume_ from Cod_, since Cod is already moved from.
 */
#include "core/doclink/TDXBLink_CE_V.h"

namespace kpv {

TDXBLink_CE_V::TDXBLink_CE_V(std::string Cod) : Cod_(std::move(Cod)) { Nume_ = "CE V " + Cod_; }

} // namespace kpv
