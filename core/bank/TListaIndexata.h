#pragma once
// The pattern shared by the keyed lists of the bank: an owning list in insertion order
// (the order of the file and of every walk) beside an index of upper-cased codes that
// compares without regard to case. Items are added with their code upper-cased; a code
// already present is refused with the list's message, leaving the list as it was and
// the item with the caller.
#include "core/bank/ComparareCoduri.h"
#include "core/util/TListaDetinuta.h"

#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

template <class T>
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
        const auto Gasit = Index_.find(Cod);
        return Gasit == Index_.end() ? nullptr : Gasit->second;
    }

protected:
    ~TListaIndexata() = default;

    using Baza::ElementLa;

    // Cod is the item's upper-cased code. On success the list owns the item (Element is
    // left empty); on a duplicate, std::runtime_error(Inainte + Cod + Dupa) and Element
    // still holds the item.
    T& AdaugaIndexat(std::unique_ptr<T>&& Element, const std::string& Cod, std::string_view Inainte,
                     std::string_view Dupa) {
        if (Index_.find(std::string_view(Cod)) != Index_.end())
            throw std::runtime_error(std::string(Inainte) + Cod + std::string(Dupa));
        // Room is made first, so that once the index holds the code nothing can fail.
        Baza::RezervaLoc();
        Index_.emplace(Cod, Element.get());
        return Baza::Adauga(std::move(Element));
    }

private:
    std::map<std::string, T*, MaiMicCod> Index_;
};
