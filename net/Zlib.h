#pragma once
// The zlib streams (RFC 1950) the statement files travel in by mail: the unit's program
// compresses each attachment, the centre's inflates it.
#include <QByteArray>

#include <cstddef>
#include <string>

namespace kpv {

// One zlib stream (deflate level 9, default window) of Date.
QByteArray ComprimaZlib(const QByteArray& Date);

// Inflates Comprimat, bounded: output beyond Maxim bytes refuses the stream.
// Errors (std::runtime_error, the user's text): "Atasamentul este deteriorat" for a stream
// that is damaged, cut short or fails its Adler-32 check; "Atasamentul depaseste <n> octeti
// dupa dezarhivare" past the bound.
std::string Dezarhiveaza(const std::string& Comprimat, std::size_t Maxim);

} // namespace kpv
