#pragma once
// The memory of a large bank's tables: the rows and slot blocks of every table, carved one
// after the other from chunks of many megabytes and freed all together when the last table
// holding it goes. A load of many units writes a hundred megabytes of fresh memory; taken
// in 4 KB pages each of them costs a page fault, while a chunk here may be backed by 2 MB
// pages. Those are asked for only where the system grants them on request and already has
// enough of them free, so that no fault waits for memory to be compacted; otherwise the
// chunk takes small pages like any other memory.
// A bank's first megabytes are not carved here: until its tables have asked for PragBucati
// bytes in all, Bucata gives nullptr and they allocate on their own, so that a small bank
// holds no more than it uses.
// Chunks of a freed bank are kept, up to ZoneRetinute bytes, for the next large bank (a
// reload, the next statement of a consolidation), which then writes into pages it already
// has instead of faulting fresh ones; the system may take their pages back meanwhile.
// Any thread; one bank's tables from one thread at a time.
#include <atomic>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace kpv {

class TMemorieTabele {
public:
    static constexpr std::size_t PragBucati = std::size_t{4} << 20;
    static constexpr std::size_t ZoneRetinute = std::size_t{512} << 20;

    TMemorieTabele() = default;
    ~TMemorieTabele();
    TMemorieTabele(const TMemorieTabele&) = delete;
    TMemorieTabele& operator=(const TMemorieTabele&) = delete;

    // Octeti bytes aligned to 8, zero-filled when Zero (else whatever they were, for objects
    // constructed in place), valid while this object lives; nullptr below the threshold.
    // std::bad_alloc when the system has no memory to map.
    std::byte* Bucata(std::size_t Octeti, bool Zero = true);

    // The bytes the chunks of every bank in the process hold in memory: what their pieces
    // reach, counted in the pages that back them. For measures of a statement's memory
    // (the heap's own counts do not see these chunks).
    static std::size_t OctetiInProces();

    // The system's setting for 2 MB pages (the text of transparent_hugepage/enabled, such
    // as "always [madvise] never"), read once; empty where there is none.
    static const std::string& SetarePaginiMari();

    // Whether a region of PaginiMari 2 MB pages should ask for them, given the system's
    // setting (the text of transparent_hugepage/enabled) and its free blocks by order (the
    // text of /proc/buddyinfo): only when they are granted on request and free blocks of
    // 2 MB or more cover twice what the region needs, with room to spare.
    static bool CerePaginiMari(std::string_view Setare, std::string_view BlocuriLibere, std::size_t PaginiMari);

private:
    struct TZona {
        std::byte* Inceput;
        std::size_t Marime;
        // Backed by 2 MB pages: what the pieces reach counts in whole ones.
        bool PaginiMari;
        // What pieces reached.
        std::size_t Folosite = 0;
        // What pieces of earlier banks reached: a piece below it is zeroed when it must be.
        std::size_t Murdare = 0;
    };
    class TZoneLibere;
    void ZonaNoua(std::size_t Minim);
    // Bytes of the current zone's pages its pieces have reached.
    std::size_t Atinse(const TZona& Zona, std::size_t Folosite) const;
    void Numara(std::size_t Atinse);

    std::vector<TZona> Zone_;
    std::size_t Cerute_ = 0;
    std::size_t Numarate_ = 0;
};

} // namespace kpv
