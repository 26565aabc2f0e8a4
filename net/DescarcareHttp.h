#pragma once
// HTTP(S) GET into memory: http and https only (a redirect may not leave https), a cap on
// the size, connect and low-speed time-outs, and a progress callback on every report of
// the transfer (where the caller may process pending events).
#include <QByteArray>

#include <cstdint>
#include <functional>
#include <string>

namespace kpv {

struct TOptiuniDescarcare {
    std::int64_t MaximOcteti = 64 * 1024;
    long TimpConectareSecunde = 30;
    // The transfer fails when fewer than 1 byte a second arrive for this long.
    long TimpLentSecunde = 60;
    // Bytes received so far and the size the server announced (0 when unknown).
    std::function<void(std::int64_t Primiti, std::int64_t Total)> Progres;
};

// The body of Url. Errors (std::runtime_error): "Nu am putut descarca <url>: <reason>",
// the reason being the network error, "HTTP <status>", or the size cap.
QByteArray DescarcaInMemorie(const std::string& Url, const TOptiuniDescarcare& Optiuni);

} // namespace kpv
