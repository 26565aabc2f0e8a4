#include "core/bank/TArenaBlocuri.h"

#include <algorithm>
#include <cstring>
#include <new>

namespace kpv {

void TArenaBlocuri::Bucata(std::size_t Marime) {
    Bucati_.reserve(Bucati_.size() + 1);
    auto* Noua = static_cast<std::byte*>(std::calloc(Marime, 1));
    if (!Noua)
        throw std::bad_alloc();
    Bucati_.emplace_back(Noua);
    Urmator_ = Noua;
    Ramas_ = Marime;
}

void TArenaBlocuri::Rezerva(std::size_t Octeti) {
    if (Octeti > Ramas_)
        Bucata(Octeti);
}

std::byte* TArenaBlocuri::Aloca(std::size_t Octeti) {
    Octeti = (Octeti + 7) / 8 * 8;
    if (Octeti > Ramas_) {
        // Chunks grow with the table, up to a size whose tail left unused costs little
        // beside a large table.
        MarimeBucata_ = std::min<std::size_t>(MarimeBucata_ * 2, 16 * 1024);
        Bucata(std::max(MarimeBucata_, Octeti));
    }
    std::byte* Bloc = Urmator_;
    Urmator_ += Octeti;
    Ramas_ -= Octeti;
    return Bloc;
}

} // namespace kpv
