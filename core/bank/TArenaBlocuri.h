#pragma once
// Memory handed out in pieces carved one after the other from large chunks, all freed
// together with the arena: the slot blocks of a table's rows, which live as long as the
// table and are read in row order by long sums, lie side by side this way and cost no
// allocation each.
#include <cstddef>
#include <memory>
#include <vector>

class TArenaBlocuri {
public:
    TArenaBlocuri() = default;
    TArenaBlocuri(const TArenaBlocuri&) = delete;
    TArenaBlocuri& operator=(const TArenaBlocuri&) = delete;

    // Octeti bytes aligned to 8, zero-filled, valid until the arena goes.
    std::byte* Aloca(std::size_t Octeti);

private:
    std::vector<std::unique_ptr<std::byte[]>> Bucati_;
    std::byte* Urmator_ = nullptr;
    std::size_t Ramas_ = 0;
    std::size_t MarimeBucata_ = 1024;
};
