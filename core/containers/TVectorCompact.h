#pragma once
// A growable array whose handle is one pointer: the count and the capacity live in front
// of the elements, in the same allocation, and an empty array allocates nothing. For the
// many small arrays of the bank (a sum's terms, a row's replaced cells), where a
// std::vector's three words in every owner add up. Elements must move without throwing.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <new>
#include <stdexcept>
#include <type_traits>
#include <utility>

namespace kpv {

template <class T>
class TVectorCompact {
    static_assert(std::is_nothrow_move_constructible_v<T>);

public:
    TVectorCompact() = default;
    TVectorCompact(const TVectorCompact&) = delete;
    TVectorCompact& operator=(const TVectorCompact&) = delete;
    ~TVectorCompact() {
        if (!Antet_)
            return;
        std::destroy_n(data(), size());
        ::operator delete(Antet_);
    }

    std::size_t size() const { return Antet_ ? Antet_->Numar : 0; }
    bool empty() const { return size() == 0; }
    T* data() { return Antet_ ? reinterpret_cast<T*>(Antet_ + 1) : nullptr; }
    const T* data() const { return Antet_ ? reinterpret_cast<const T*>(Antet_ + 1) : nullptr; }
    T* begin() { return data(); }
    T* end() { return data() + size(); }
    const T* begin() const { return data(); }
    const T* end() const { return data() + size(); }
    T& operator[](std::size_t Index) { return data()[Index]; }
    const T& operator[](std::size_t Index) const { return data()[Index]; }

    // Room for exactly Numar elements in all (nothing when there is room already).
    void reserve(std::size_t Numar) {
        if (Numar > Capacitate())
            Mareste(Numar);
    }

    // Inserts before Pozitie (0 <= Pozitie <= size()), doubling the room when full.
    template <class... A>
    T& emplace(std::size_t Pozitie, A&&... Argumente) {
        if (size() == Capacitate())
            Mareste(std::max<std::size_t>(1, 2 * size()));
        T* Elemente = data();
        const std::size_t Numar = size();
        if (Pozitie == Numar) {
            ::new (&Elemente[Numar]) T(std::forward<A>(Argumente)...);
        } else {
            T Nou(std::forward<A>(Argumente)...);
            ::new (&Elemente[Numar]) T(std::move(Elemente[Numar - 1]));
            std::move_backward(Elemente + Pozitie, Elemente + Numar - 1, Elemente + Numar);
            Elemente[Pozitie] = std::move(Nou);
        }
        ++Antet_->Numar;
        return Elemente[Pozitie];
    }
    template <class... A>
    T& emplace_back(A&&... Argumente) {
        if (size() == Capacitate())
            Mareste(std::max<std::size_t>(1, 2 * size()));
        T* Element = ::new (&data()[size()]) T(std::forward<A>(Argumente)...);
        ++Antet_->Numar;
        return *Element;
    }

private:
    struct TAntet {
        std::uint32_t Numar;
        std::uint32_t Capacitate;
    };
    static_assert(alignof(T) <= alignof(std::max_align_t) && sizeof(TAntet) % alignof(T) == 0);

    std::size_t Capacitate() const { return Antet_ ? Antet_->Capacitate : 0; }
    void Mareste(std::size_t Capacitate) {
        if (Capacitate > UINT32_MAX)
            throw std::length_error("TVectorCompact");
        void* Memorie = ::operator new(sizeof(TAntet) + sizeof(T) * Capacitate);
        auto* Nou = ::new (Memorie) TAntet{static_cast<std::uint32_t>(size()), static_cast<std::uint32_t>(Capacitate)};
        if (Antet_) {
            T* Vechi = data();
            std::uninitialized_move_n(Vechi, size(), reinterpret_cast<T*>(Nou + 1));
            std::destroy_n(Vechi, size());
            ::operator delete(Antet_);
        }
        Antet_ = Nou;
    }

    TAntet* Antet_ = nullptr;
};

} // namespace kpv
