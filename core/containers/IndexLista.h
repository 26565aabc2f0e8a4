#pragma once
// The one message every list of the program gives for an index outside it.
#include <stdexcept>
#include <string>

namespace kpv {

// std::out_of_range("List index out of bounds (<Index>)") unless 0 <= Index < Numar.
inline void VerificaIndexLista(int Index, int Numar) {
    if (Index < 0 || Index >= Numar)
        throw std::out_of_range("List index out of bounds (" + std::to_string(Index) + ")");
}

} // namespace kpv
