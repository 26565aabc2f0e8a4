#pragma once
// Errors of the typed value stream (statement files and the documents that share their
// encoding). what() is the text the user sees.
#include <stdexcept>

namespace kpv {

class EroareFlux : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

namespace MesajeFlux {

// The stream ends inside a value.
inline constexpr const char* CitireEsuata = "Stream read error";
// A value of another kind than the one expected.
inline constexpr const char* ValoareInvalida = "Invalid property value";
// A record header, version, length or count that the reader refuses.
inline constexpr const char* FluxInvalid = "Invalid stream";
// The system refused to take the bytes written.
inline constexpr const char* ScriereEsuata = "Stream write error";

} // namespace MesajeFlux

} // namespace kpv
