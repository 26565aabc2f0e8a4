#pragma once
#include <stdexcept>
#include <string>

namespace kpv {

// A ".pi" parameter file could not be read or written. what() is the Romanian text shown to
// the user; Detalii() holds the system's reason, for diagnostics.
class EroareFisierParametri : public std::runtime_error {
public:
    EroareFisierParametri(const std::string& mesaj, std::string detalii)
        : std::runtime_error(mesaj), Detalii_(std::move(detalii)) {}

    const std::string& Detalii() const { return Detalii_; }

private:
    std::string Detalii_;
};

} // namespace kpv
