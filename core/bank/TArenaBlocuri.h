#pragma once
// Memory handed out in pieces carved one after the other from large chunks, all freed
// together with the arena: the slot blocks of a table's rows, which live as long as the
// table and are read in row order by long sums, lie side by side this way and cost no
// allocation each.
#include <cstddef>
#include <cstdlib>
#include <memory>
#include <vector>

namespace kpv {

class TMemorieTabele;

class TArenaBlocuri {
public:
    // Zero: every piece comes zero-filled; otherwise its bytes are whatever they were,
    // for objects constructed in place (zeroing them first would only be undone).
    // Memorie, when given, must outlive the arena.
    explicit TArenaBlocuri(bool Zero = true, TMemorieTabele* Memorie = nullptr) : Zero_(Zero), Memorie_(Memorie) {}
    TArenaBlocuri(const TArenaBlocuri&) = delete;
    TArenaBlocuri& operator=(const TArenaBlocuri&) = delete;

    // Octeti bytes aligned to 8 (zero-filled when the arena zeroes), valid until the arena
    // goes.
    std::byte* Aloca(std::size_t Octeti);
    // The next pieces, Octeti bytes in all (each rounded as Aloca rounds it), come from
    // one chunk: for a caller that knows what it will ask for.
    void Rezerva(std::size_t Octeti);

private:
    struct TElibereaza {
        void operator()(std::byte* Bucata) const { std::free(Bucata); }
    };
    // Zero-filled by calloc when Zero_, which need not clear memory fresh from the system.
    std::vector<std::unique_ptr<std::byte[], TElibereaza>> Bucati_;
    bool Zero_;
    TMemorieTabele* Memorie_;
    void Bucata(std::size_t Marime);
    std::byte* Urmator_ = nullptr;
    std::size_t Ramas_ = 0;
    std::size_t MarimeBucata_ = 1024;
};

} // namespace kpv
