#pragma once
// An owning list in insertion order beside an index of the items' keys, compared exactly
// (byte for byte), for the lists whose items are named by a text member (per-source sets,
// detail screens, closing-note variants). The key must not change once the item is added.
#include "core/containers/TListaDetinuta.h"

#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

namespace kpv {

template <class T, std::string T::*Cheie>
class TListaCuCheie : private TListaDetinuta<T> {
    using Baza = TListaDetinuta<T>;

public:
    using typename Baza::Iterator;
    using Baza::begin;
    using Baza::Count;
    using Baza::end;

    // The item of that key, or null.
    T* Cauta(const std::string& Valoare) const {
        const auto Gasit = Index_.find(Valoare);
        return Gasit == Index_.end() ? nullptr : Gasit->second;
    }

protected:
    TListaCuCheie() = default;
    ~TListaCuCheie() = default;

    using Baza::ElementLa;

    // Appends and indexes the item; a key already present raises
    // std::invalid_argument(Inainte + key + Dupa) and the item is dropped.
    T& AdaugaCuCheie(std::unique_ptr<T> Element, std::string_view Inainte, std::string_view Dupa) {
        const std::string& Valoare = (*Element).*Cheie;
        if (Index_.count(Valoare))
            throw std::invalid_argument(std::string(Inainte) + Valoare + std::string(Dupa));
        Baza::RezervaLoc();
        T& Nou = Baza::Adauga(std::move(Element));
        Index_[Nou.*Cheie] = &Nou;
        return Nou;
    }

private:
    std::map<std::string, T*> Index_;
};

} // namespace kpv
