#pragma once
// The pattern shared by the keyed lists of the bank: an owning list in insertion order
// (the order of the file and of every walk) beside an index of upper-cased codes that
// compares without regard to case. Items are added with their code upper-cased; a code
// already present is refused with the list's message, leaving the list as it was and
// the item with the caller.
#include "core/bank/ComparareCoduri.h"

#include <iterator>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

template <class T>
class TListaIndexata {
public:
    TListaIndexata() = default;
    TListaIndexata(const TListaIndexata&) = delete;
    TListaIndexata& operator=(const TListaIndexata&) = delete;

    int Count() const { return static_cast<int>(Elemente_.size()); }

    // The item of that code, compared without regard to case; nullptr when absent.
    T* Cauta(std::string_view Cod) const {
        const auto Gasit = Index_.find(Cod);
        return Gasit == Index_.end() ? nullptr : Gasit->second;
    }

    // Walks the items in insertion order as references.
    class Iterator {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = T;
        using difference_type = std::ptrdiff_t;
        using pointer = T*;
        using reference = T&;

        Iterator() = default;
        explicit Iterator(typename std::vector<std::unique_ptr<T>>::const_iterator Pozitie) : Pozitie_(Pozitie) {}
        T& operator*() const { return **Pozitie_; }
        T* operator->() const { return Pozitie_->get(); }
        Iterator& operator++() {
            ++Pozitie_;
            return *this;
        }
        Iterator operator++(int) {
            Iterator Vechi = *this;
            ++Pozitie_;
            return Vechi;
        }
        bool operator==(const Iterator& Alt) const { return Pozitie_ == Alt.Pozitie_; }

    private:
        typename std::vector<std::unique_ptr<T>>::const_iterator Pozitie_;
    };

    Iterator begin() const { return Iterator(Elemente_.cbegin()); }
    Iterator end() const { return Iterator(Elemente_.cend()); }

protected:
    ~TListaIndexata() = default;

    // std::out_of_range with the list's usual text when Index is outside the list.
    T& ElementLa(int Index) const {
        if (Index < 0 || Index >= Count())
            throw std::out_of_range("List index out of bounds (" + std::to_string(Index) + ")");
        return *Elemente_[static_cast<std::size_t>(Index)];
    }

    // Cod is the item's upper-cased code. On success the list owns the item (Element is
    // left empty); on a duplicate, std::runtime_error(Inainte + Cod + Dupa) and Element
    // still holds the item.
    T& AdaugaIndexat(std::unique_ptr<T>&& Element, const std::string& Cod, std::string_view Inainte,
                     std::string_view Dupa) {
        if (Index_.find(std::string_view(Cod)) != Index_.end())
            throw std::runtime_error(std::string(Inainte) + Cod + std::string(Dupa));
        // Room is made first, so that once the index holds the code nothing can fail.
        if (Elemente_.size() == Elemente_.capacity())
            Elemente_.reserve(Elemente_.empty() ? 8 : 2 * Elemente_.size());
        T* Adaugat = Element.get();
        Index_.emplace(Cod, Adaugat);
        Elemente_.push_back(std::move(Element));
        return *Adaugat;
    }

private:
    std::vector<std::unique_ptr<T>> Elemente_;
    std::map<std::string, T*, MaiMicCod> Index_;
};
