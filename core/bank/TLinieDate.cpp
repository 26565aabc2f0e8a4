#include "core/bank/TLinieDate.h"

#include "core/bank/TTabelDate.h"
#include "core/bank/TUnitate.h"
#include "core/cells/TCelulaDateBazaImp.h"

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <functional>
#include <cstddef>
#include <new>

namespace {

std::uint64_t IdentitateNoua() {
    static std::atomic<std::uint64_t> Urmatoarea{1};
    return Urmatoarea.fetch_add(1, std::memory_order_relaxed);
}

constexpr std::size_t AliniereMaxima = alignof(std::max_align_t);

constexpr std::size_t Rotunjit(std::size_t Octeti, std::size_t Aliniere = AliniereMaxima) {
    return (Octeti + Aliniere - 1) / Aliniere * Aliniere;
}

// One piece of memory that holds the stored cells of a row. Each cell stays a shared
// object of its own (its own counts, shared_from_this), but a row of N columns costs one
// allocation instead of N. Cells can outlive their row, so the block counts the cells in
// it and frees itself with the last one.
class TBlocCelule {
public:
    static TBlocCelule* Creeaza(std::size_t Capacitate) {
        if (Capacitate > UINT32_MAX)
            throw std::bad_alloc();
        void* Memorie = ::operator new(Rotunjit(sizeof(TBlocCelule)) + Capacitate);
        return ::new (Memorie) TBlocCelule(Capacitate);
    }

    // Memory for one object, or nullptr when the block is full. Each piece handed out
    // holds the block until it is given back.
    void* Ia(std::size_t Octeti, std::size_t Aliniere) {
        const std::size_t Inceput = Rotunjit(Folosit_, Aliniere);
        if (Inceput > Capacitate_ || Octeti > Capacitate_ - Inceput)
            return nullptr;
        void* P = Date() + Inceput;
        Folosit_ = static_cast<std::uint32_t>(Inceput + Octeti);
        Retine();
        return P;
    }
    bool Contine(const void* P) const {
        const auto* Octet = static_cast<const std::byte*>(P);
        const std::less<const std::byte*> Inainte;
        return !Inainte(Octet, Date()) && Inainte(Octet, Date() + Capacitate_);
    }
    std::size_t Folosit() const { return Folosit_; }

    void Retine() { Vii_.fetch_add(1, std::memory_order_relaxed); }
    void Elibereaza() {
        if (Vii_.fetch_sub(1, std::memory_order_acq_rel) == 1) {
            this->~TBlocCelule();
            ::operator delete(this);
        }
    }

private:
    explicit TBlocCelule(std::size_t Capacitate) : Capacitate_(static_cast<std::uint32_t>(Capacitate)) {}

    std::byte* Date() { return reinterpret_cast<std::byte*>(this) + Rotunjit(sizeof(TBlocCelule)); }
    const std::byte* Date() const { return reinterpret_cast<const std::byte*>(this) + Rotunjit(sizeof(TBlocCelule)); }

    // Starts at 1: the hold of whoever fills the block. Narrow, so that the header takes
    // one alignment unit: a row's cells are few.
    std::atomic<std::uint32_t> Vii_{1};
    std::uint32_t Folosit_ = 0;
    std::uint32_t Capacitate_;
};
static_assert(sizeof(TBlocCelule) <= AliniereMaxima);

// Hands out memory from a TBlocCelule, or from the heap once the block is full.
template <class T>
class TAlocatorBloc {
public:
    using value_type = T;

    explicit TAlocatorBloc(TBlocCelule* Bloc) : Bloc_(Bloc) {}
    template <class U>
    TAlocatorBloc(const TAlocatorBloc<U>& Alt) : Bloc_(Alt.Bloc()) {}

    static_assert(alignof(T) <= AliniereMaxima);

    T* allocate(std::size_t N) {
        if (void* P = Bloc_->Ia(N * sizeof(T), alignof(T)))
            return static_cast<T*>(P);
        // The block must outlive this piece too: freeing it asks the block where it lives.
        T* P = std::allocator<T>().allocate(N);
        Bloc_->Retine();
        return P;
    }
    void deallocate(T* P, std::size_t N) {
        if (!Bloc_->Contine(P))
            std::allocator<T>().deallocate(P, N);
        Bloc_->Elibereaza();
    }

    TBlocCelule* Bloc() const { return Bloc_; }
    template <class U>
    bool operator==(const TAlocatorBloc<U>& Alt) const { return Bloc_ == Alt.Bloc(); }

private:
    TBlocCelule* Bloc_;
};

// What one stored cell takes in a block (its count and the cell), learnt once from a real one.
std::size_t OctetiPeCelula() {
    static const std::size_t Octeti = [] {
        TBlocCelule* Proba = TBlocCelule::Creeaza(1024);
        std::allocate_shared<TCelulaDateBazaImp>(TAlocatorBloc<TCelulaDateBazaImp>(Proba), nullptr, 0);
        const std::size_t Folosit = Proba->Folosit();
        Proba->Elibereaza();
        return Folosit;
    }();
    return Octeti;
}

// Drops the filler's hold on a block however the filling ends.
class TTinereBloc {
public:
    explicit TTinereBloc(TBlocCelule* Bloc) : Bloc_(Bloc) {}
    ~TTinereBloc() { Bloc_->Elibereaza(); }
    TTinereBloc(const TTinereBloc&) = delete;
    TTinereBloc& operator=(const TTinereBloc&) = delete;

private:
    TBlocCelule* Bloc_;
};

} // namespace

TLinieDate::TLinieDate(TTabelDate* Tabel, std::string Cod, std::string Titlu, int NumarSloturi)
    : Titlu(std::move(Titlu)), Tabel_(Tabel), Cod_(std::move(Cod)), Identitate_(IdentitateNoua()) {
    const auto Sloturi = static_cast<std::size_t>(std::max(NumarSloturi, 0));
    Valori_.assign(Sloturi, 0);
    Celule_.resize(Sloturi);
    InEvaluare_.assign(Sloturi, false);
    Marcate_.assign(Sloturi, false);
    Inversate_.assign(Sloturi, false);
    const int Coloane = std::min(static_cast<int>(Sloturi), Tabel_ ? Tabel_->NumarColoane() : 0);
    if (Coloane <= 0)
        return;
    TBlocCelule* Bloc = TBlocCelule::Creeaza(static_cast<std::size_t>(Coloane) * OctetiPeCelula());
    TTinereBloc Tinere(Bloc);
    const TAlocatorBloc<TCelulaDateBazaImp> Alocator(Bloc);
    for (int C = 0; C < Coloane; ++C)
        Celule_[static_cast<std::size_t>(C)] = std::allocate_shared<TCelulaDateBazaImp>(Alocator, this, C);
}

TLinieDate::~TLinieDate() = default;

TBancaDeDate* TLinieDate::Banca() const {
    if (!Tabel_ || !Tabel_->Unitate())
        return nullptr;
    return Tabel_->Unitate()->Banca();
}

PCelulaDate TLinieDate::Celula(int Coloana) const {
    return Coloana >= 0 && Slot(Coloana) < Celule_.size() ? Celule_[Slot(Coloana)] : nullptr;
}

ICelulaDate* TLinieDate::CelulaPtr(int Coloana) const {
    return Coloana >= 0 && Slot(Coloana) < Celule_.size() ? Celule_[Slot(Coloana)].get() : nullptr;
}

void TLinieDate::InlocuiesteCelula(int Coloana, PCelulaDate Celula) {
    Celule_.at(Slot(Coloana)) = std::move(Celula);
}

bool TLinieDate::EsteStocata(int Coloana) const {
    const auto* Stocata = dynamic_cast<const TCelulaDateBazaImp*>(CelulaPtr(Coloana));
    return Stocata && Stocata->Linie() == this && Stocata->Coloana() == Coloana;
}
