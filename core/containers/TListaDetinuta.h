#pragma once
// An owning list in insertion order whose items keep their address while the list
// grows: the lists of templates and screen definitions hand out references to items
// that callers go on filling after further items are added, and the bank's keyed lists
// keep an index of them beside it.
#include "core/containers/IndexLista.h"

#include <algorithm>
#include <iterator>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace kpv {

template <class T>
class TListaDetinuta {
public:
    TListaDetinuta() = default;
    TListaDetinuta(const TListaDetinuta&) = delete;
    TListaDetinuta& operator=(const TListaDetinuta&) = delete;

    int Count() const { return static_cast<int>(Elemente_.size()); }

    // Takes the item and returns it.
    T& Adauga(std::unique_ptr<T> Element) {
        Elemente_.push_back(std::move(Element));
        return *Elemente_.back();
    }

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
    ~TListaDetinuta() = default;

    // Room for Numar items in all.
    void Rezerva(int Numar) { Elemente_.reserve(static_cast<std::size_t>(std::max(Numar, 0))); }

    // Makes room for one more item, so that the next Adauga cannot fail.
    void RezervaLoc() {
        if (Elemente_.size() == Elemente_.capacity())
            Elemente_.reserve(Elemente_.empty() ? 8 : 2 * Elemente_.size());
    }

    void Goleste() { Elemente_.clear(); }

    // Orders the items by Inainte(const T&, const T&), keeping the order of equal ones.
    template <class Comparatie>
    void SorteazaStabil(Comparatie Inainte) {
        std::stable_sort(Elemente_.begin(), Elemente_.end(),
                         [&](const std::unique_ptr<T>& A, const std::unique_ptr<T>& B) { return Inainte(*A, *B); });
    }

    // std::out_of_range with the list's usual text when Index is outside the list.
    T& ElementLa(int Index) const {
        VerificaIndexLista(Index, Count());
        return *Elemente_[static_cast<std::size_t>(Index)];
    }

private:
    std::vector<std::unique_ptr<T>> Elemente_;
};

} // namespace kpv
