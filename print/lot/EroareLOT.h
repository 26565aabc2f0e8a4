#pragma once
// A failure of the LOT export; what() is the text the user sees. The LOT file is
// unchanged whenever one is raised.
#include <stdexcept>
#include <string>

namespace kpv {

class EroareLOT : public std::runtime_error {
public:
    explicit EroareLOT(const std::string& Mesaj) : std::runtime_error(Mesaj) {}
};

} // namespace kpv
