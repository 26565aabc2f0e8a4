#pragma once
#include <stdexcept>
#include <string>

namespace kpv {

// A ".pi" parameter file could not be read or written. what() is the Romanian text shown to
// the user; Detalii() holds the system's reason, for diagnostics.
class EroareFisierParametri : public std::runtime_error {
public:
    EroareFisierParametri(const std::string& Mesaj, std::string Detalii)
        : std::runtime_error(Mesaj), Detalii_(std::move(Detalii)) {}

    const std::string& Detalii() const { return Detalii_; }

private:
    std::string Detalii_;
};

} // namespace kpv
