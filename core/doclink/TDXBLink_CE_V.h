#pragma once
// The link of a revenue execution account screen: named "CE V " followed by the
// account's code, the name its DXB print variants carry.
#include "core/doclink/TDXBLink.h"

namespace kpv {

class TDXBLink_CE_V : public TDXBLink {
public:
    explicit TDXBLink_CE_V(std::string Cod);

    const std::string& Cod() const { return Cod_; }

private:
    std::string Cod_;
};

} // namespace kpv
