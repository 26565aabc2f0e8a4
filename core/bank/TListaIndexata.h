#pragma once
// The pattern shared by the keyed lists of the bank: an owning list in insertion order
// (the order of the file and of every walk) beside an index of upper-cased codes that
// compares without regard to case. Items are added with their code upper-cased; a code
// already present is refused with the list's message, leaving the list as it was and
// the item with the caller. The index is a hash table of the items themselves, keyed by
// the code each item gives through CodDe: an item's code must not change once added.
#include "core/bank/ComparareCoduri.h"
#include "core/containers/TListaDetinuta.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace kpv {

template <class T, const std::string& (T::*CodDe)() const>
class TListaIndexata : private TListaDetinuta<T> {
    using Baza = TListaDetinuta<T>;

public:
    TListaIndexata() = default;

    using typename Baza::Iterator;
    using Baza::begin;
    using Baza::Count;
    using Baza::end;

    // The item of that code, compared without regard to case; nullptr when absent.
    T* Cauta(std::string_view Cod) const {
        if (Capacitate_ == 0)
            return nullptr;
        for (std::size_t I = Dispersie(Cod) & (Capacitate_ - 1);; I = (I + 1) & (Capacitate_ - 1)) {
            T* Element = Index_[I];
            if (!Element)
                return nullptr;
            // Codes of another length differ: most places probed on the way are passed so.
            const std::string& Al = (Element->*CodDe)();
            if (Al.size() == Cod.size() && ComparaCoduri(Al, Cod) == 0)
                return Element;
        }
    }

    // Room for Numar items in all, in the list and in the index, so that adding that
    // many grows neither.
    void Rezerva(int Numar) {
        Baza::Rezerva(Numar);
        std::size_t Capacitate = Capacitate_ ? Capacitate_ : 8;
        while (!Incape(static_cast<std::size_t>(std::max(Numar, 0)), Capacitate))
            Capacitate *= 2;
        if (Capacitate > Capacitate_)
            Reface(Capacitate);
    }

protected:
    ~TListaIndexata() = default;

    using Baza::ElementLa;

    // Cod is the item's upper-cased code. On success the list owns the item (Element is
    // left empty); on a duplicate, std::runtime_error(Inainte + Cod + Dupa) and Element
    // still holds the item.
    T& AdaugaIndexat(std::unique_ptr<T>&& Element, const std::string& Cod, std::string_view Inainte,
                     std::string_view Dupa) {
        if (Cauta(Cod))
            throw std::runtime_error(std::string(Inainte) + Cod + std::string(Dupa));
        // Room is made first, so that once the index holds the code nothing can fail.
        Baza::RezervaLoc();
        if (!Incape(static_cast<std::size_t>(Baza::Count()) + 1, Capacitate_))
            Mareste();
        Pune(Element.get());
        return Baza::Adauga(std::move(Element));
    }

private:
    // At most half full: probes stay short even where every code has the same length.
    static bool Incape(std::size_t Numar, std::size_t Capacitate) { return 2 * Numar <= Capacitate; }

    // FNV-1a over the code's bytes, letters folded as ComparaCoduri folds them.
    static std::size_t Dispersie(std::string_view Cod) {
        std::uint64_t H = 14695981039346656037ULL;
        for (char C : Cod) {
            const unsigned char B = static_cast<unsigned char>(C >= 'a' && C <= 'z' ? C - 'a' + 'A' : C);
            H = (H ^ B) * 1099511628211ULL;
        }
        return static_cast<std::size_t>(H ^ (H >> 32));
    }
    void Pune(T* Element) {
        std::size_t I = Dispersie((Element->*CodDe)()) & (Capacitate_ - 1);
        while (Index_[I])
            I = (I + 1) & (Capacitate_ - 1);
        Index_[I] = Element;
    }
    void Mareste() { Reface(Capacitate_ ? 2 * Capacitate_ : 8); }
    // The index with room for Noua places (a power of two), every item placed again.
    void Reface(std::size_t Noua) {
        std::unique_ptr<T*[]> Vechi = std::move(Index_);
        const std::size_t CapacitateVeche = Capacitate_;
        Index_ = std::make_unique<T*[]>(Noua);
        Capacitate_ = Noua;
        for (std::size_t I = 0; I < CapacitateVeche; ++I)
            if (Vechi[I])
                Pune(Vechi[I]);
    }

    // Open addressing, at most half full (Incape); null marks a free place.
    std::unique_ptr<T*[]> Index_;
    std::size_t Capacitate_ = 0;
};

} // namespace kpv
