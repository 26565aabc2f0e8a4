#include "core/bank/TMemorieTabele.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <mutex>
#include <new>
#include <sstream>
#include <string>

#if defined(__linux__)
#include <sys/mman.h>
#endif

namespace kpv {

namespace {

constexpr std::size_t PaginaMare = std::size_t{2} << 20;
constexpr std::size_t PaginaMica = std::size_t{4} << 10;
// Address space only: what is not written takes no memory.
constexpr std::size_t MarimeZona = std::size_t{32} << 20;
// Free 2 MB blocks left to the rest of the system beyond what a zone takes.
constexpr std::size_t RezervaPaginiMari = 64;

std::size_t Rotunjeste(std::size_t Octeti, std::size_t Pas) { return (Octeti + Pas - 1) / Pas * Pas; }

std::atomic<std::size_t>& OctetiNumarati() {
    static std::atomic<std::size_t> Octeti{0};
    return Octeti;
}

#if defined(__linux__)
std::string CitesteTot(const char* Cale) {
    std::ifstream Fisier(Cale);
    return std::string(std::istreambuf_iterator<char>(Fisier), std::istreambuf_iterator<char>());
}

bool PaginiMariLaCerere(std::size_t PaginiMari) {
    return TMemorieTabele::CerePaginiMari(TMemorieTabele::SetarePaginiMari(), CitesteTot("/proc/buddyinfo"),
                                          PaginiMari);
}
#endif

void Elibereaza(std::byte* Inceput, std::size_t Marime) {
#if defined(__linux__)
    munmap(Inceput, Marime);
#else
    (void)Marime;
    std::free(Inceput);
#endif
}

} // namespace

// The zones of freed banks, process-wide.
class TMemorieTabele::TZoneLibere {
public:
    static TZoneLibere& Toate() {
        // Never destroyed: banks may go after the end of main.
        static auto* Unice = new TZoneLibere;
        return *Unice;
    }

    // Keeps the zone while the kept ones stay within ZoneRetinute, else frees it.
    void Pune(const TZona& Zona) {
        {
            const std::lock_guard Blocare(Mutex_);
            if (Octeti_ + Zona.Marime <= ZoneRetinute) {
#if defined(__linux__)
                // The system may take the pages back until the zone is written again.
                madvise(Zona.Inceput, Zona.Marime, MADV_FREE);
#endif
                Zone_.push_back(Zona);
                Octeti_ += Zona.Marime;
                return;
            }
        }
        Elibereaza(Zona.Inceput, Zona.Marime);
    }

    // A kept zone of at least Marime bytes, the smallest such, or false.
    bool Ia(std::size_t Marime, TZona& Zona) {
        const std::lock_guard Blocare(Mutex_);
        auto Aleasa = Zone_.end();
        for (auto Z = Zone_.begin(); Z != Zone_.end(); ++Z)
            if (Z->Marime >= Marime && (Aleasa == Zone_.end() || Z->Marime < Aleasa->Marime))
                Aleasa = Z;
        if (Aleasa == Zone_.end())
            return false;
        Zona = *Aleasa;
        Octeti_ -= Zona.Marime;
        Zone_.erase(Aleasa);
        return true;
    }

private:
    std::mutex Mutex_;
    std::vector<TZona> Zone_;
    std::size_t Octeti_ = 0;
};

TMemorieTabele::~TMemorieTabele() {
    OctetiNumarati().fetch_sub(Numarate_, std::memory_order_relaxed);
    for (const TZona& Zona : Zone_)
        TZoneLibere::Toate().Pune(Zona);
}

const std::string& TMemorieTabele::SetarePaginiMari() {
#if defined(__linux__)
    // It does not change while a program runs.
    static const std::string Setare = CitesteTot("/sys/kernel/mm/transparent_hugepage/enabled");
#else
    static const std::string Setare;
#endif
    return Setare;
}

std::size_t TMemorieTabele::OctetiInProces() { return OctetiNumarati().load(std::memory_order_relaxed); }

bool TMemorieTabele::CerePaginiMari(std::string_view Setare, std::string_view BlocuriLibere, std::size_t PaginiMari) {
    // "always [madvise] never": the word in brackets is the one in force.
    if (Setare.find("[always]") == std::string_view::npos && Setare.find("[madvise]") == std::string_view::npos)
        return false;
    // "Node 0, zone   Normal  <free blocks of order 0> ... <order 10>", one line a zone; a
    // block of order 9 is 2 MB of 4 KB pages.
    std::size_t Libere = 0;
    std::istringstream Linii{std::string(BlocuriLibere)};
    std::string Linie;
    while (std::getline(Linii, Linie)) {
        std::istringstream Cuvinte(Linie);
        std::string Cuvant;
        while (Cuvinte >> Cuvant && Cuvant != "zone") {
        }
        if (!(Cuvinte >> Cuvant))
            continue;
        std::size_t Numar = 0;
        for (int Ordin = 0; Cuvinte >> Numar; ++Ordin)
            if (Ordin >= 9 && Ordin < 9 + 20)
                Libere += Numar << (Ordin - 9);
    }
    return Libere >= 2 * PaginiMari + RezervaPaginiMari;
}

void TMemorieTabele::ZonaNoua(std::size_t Minim) {
    const std::size_t Marime = std::max(MarimeZona, Rotunjeste(Minim, PaginaMare));
    Zone_.reserve(Zone_.size() + 1);
    TZona Pastrata{};
    if (TZoneLibere::Toate().Ia(Marime, Pastrata)) {
        Pastrata.Murdare = std::max(Pastrata.Murdare, Pastrata.Folosite);
        Pastrata.Folosite = 0;
        Zone_.push_back(Pastrata);
        return;
    }
    bool PaginiMari = false;
#if defined(__linux__)
    // Mapped with a page's slack, then cut to start on a 2 MB boundary.
    void* Harta = mmap(nullptr, Marime + PaginaMare, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (Harta == MAP_FAILED)
        throw std::bad_alloc();
    auto* Inceput = static_cast<std::byte*>(Harta);
    const std::size_t Inainte =
        Rotunjeste(reinterpret_cast<std::uintptr_t>(Inceput), PaginaMare) - reinterpret_cast<std::uintptr_t>(Inceput);
    if (Inainte > 0)
        munmap(Inceput, Inainte);
    munmap(Inceput + Inainte + Marime, PaginaMare - Inainte);
    Inceput += Inainte;
    PaginiMari = PaginiMariLaCerere(Marime / PaginaMare) && madvise(Inceput, Marime, MADV_HUGEPAGE) == 0;
#else
    auto* Inceput = static_cast<std::byte*>(std::calloc(Marime, 1));
    if (!Inceput)
        throw std::bad_alloc();
#endif
    Zone_.push_back({Inceput, Marime, PaginiMari});
}

std::size_t TMemorieTabele::Atinse(const TZona& Zona, std::size_t Folosite) const {
    return std::min(Rotunjeste(Folosite, Zona.PaginiMari ? PaginaMare : PaginaMica), Zona.Marime);
}

void TMemorieTabele::Numara(std::size_t Atinse) {
    OctetiNumarati().fetch_add(Atinse, std::memory_order_relaxed);
    Numarate_ += Atinse;
}

std::byte* TMemorieTabele::Bucata(std::size_t Octeti, bool Zero) {
    Octeti = Rotunjeste(std::max<std::size_t>(Octeti, 1), 8);
    Cerute_ += Octeti;
    if (Cerute_ <= PragBucati)
        return nullptr;
    if (Zone_.empty() || Zone_.back().Marime - Zone_.back().Folosite < Octeti)
        ZonaNoua(Octeti);
    TZona& Zona = Zone_.back();
    const std::size_t Inainte = Atinse(Zona, Zona.Folosite);
    std::byte* Piesa = Zona.Inceput + Zona.Folosite;
    if (Zero && Zona.Folosite < Zona.Murdare)
        std::memset(Piesa, 0, std::min(Octeti, Zona.Murdare - Zona.Folosite));
    Zona.Folosite += Octeti;
    Numara(Atinse(Zona, Zona.Folosite) - Inainte);
    return Piesa;
}

} // namespace kpv
