#pragma once
// Inflates the zlib stream of a received attachment (the statement file compressed by the
// unit's program), bounded: output beyond Maxim bytes refuses the stream.
// Errors (std::runtime_error, the user's text): "Atasamentul este deteriorat" for a stream
// that is damaged, cut short or fails its Adler-32 check; "Atasamentul depaseste <n> octeti
// dupa dezarhivare" past the bound.
#include <cstddef>
#include <string>

namespace kpv {

std::string Dezarhiveaza(const std::string& Comprimat, std::size_t Maxim);

} // namespace kpv
