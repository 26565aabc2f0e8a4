#pragma once
// The link of an expense execution account screen: named "CE C " followed by the
// account's code, the name its DXB print variants carry.
#include "core/doclink/TDXBLink.h"

namespace kpv {

class TDXBLink_CE_C : public TDXBLink {
public:
    explicit TDXBLink_CE_C(std::string Cod);

    const std::string& Cod() const { return Cod_; }

private:
    std::string Cod_;
};

} // namespace kpv
