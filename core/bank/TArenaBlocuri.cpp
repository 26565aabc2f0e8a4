#include "core/bank/TArenaBlocuri.h"

#include <algorithm>
#include <cstring>

std::byte* TArenaBlocuri::Aloca(std::size_t Octeti) {
    Octeti = (Octeti + 7) / 8 * 8;
    if (Octeti > Ramas_) {
        // Chunks grow with the table, up to a size whose tail left unused costs little.
        MarimeBucata_ = std::min<std::size_t>(MarimeBucata_ * 2, 256 * 1024);
        const std::size_t Marime = std::max(MarimeBucata_, Octeti);
        Bucati_.push_back(std::make_unique<std::byte[]>(Marime));
        Urmator_ = Bucati_.back().get();
        Ramas_ = Marime;
    }
    std::byte* Bloc = Urmator_;
    Urmator_ += Octeti;
    Ramas_ -= Octeti;
    return Bloc;
}
