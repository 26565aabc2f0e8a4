#include "core/bank/TArenaBlocuri.h"

#include "core/bank/TMemorieTabele.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <new>

namespace kpv {

void TArenaBlocuri::Bucata(std::size_t Marime) {
    // Freed with the bank's memory.
    if (std::byte* Piesa = Memorie_ ? Memorie_->Bucata(Marime, Zero_) : nullptr) {
        Urmator_ = Piesa;
        Ramas_ = Marime;
        return;
    }
    Bucati_.reserve(Bucati_.size() + 1);
    auto* Noua = static_cast<std::byte*>(Zero_ ? std::calloc(Marime, 1) : std::malloc(Marime));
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
        // The bank's table memory hands out pieces one after the other: a piece of just this
        // size leaves no tail, which its large pages would hold in memory.
        if (std::byte* Piesa = Memorie_ ? Memorie_->Bucata(Octeti, Zero_) : nullptr)
            return Piesa;
        // Chunks grow with the table by half again each time, so that the tail the last one
        // leaves unused stays a small part of the table, up to a size whose tail costs
        // little beside a large table.
        MarimeBucata_ = std::min<std::size_t>(MarimeBucata_ + MarimeBucata_ / 2, 256 * 1024);
        Bucata(std::max(MarimeBucata_, Octeti));
    }
    std::byte* Bloc = Urmator_;
    Urmator_ += Octeti;
    Ramas_ -= Octeti;
    return Bloc;
}

} // namespace kpv
