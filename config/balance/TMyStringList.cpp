/*
 * Keeps the symbols and, once created, their names in two parallel vectors, so whatever inserts,
 * deletes or reorders symbols must do the same to the names. In a sorted list, additions and
 * lookups share one binary search, which works only while the symbols follow the order of the
 * comparison defined here. In an unsorted list, additions go to the end and lookups scan from the
 * start.
 */
#include "config/balance/TMyStringList.h"

#include <algorithm>
#include <numeric>
#include <stdexcept>

namespace kpv {

namespace {

// Changes only A to Z. Bytes outside that range, including those of accented letters, pass through
// unchanged.
unsigned char Mica(unsigned char C) { return (C >= 'A' && C <= 'Z') ? static_cast<unsigned char>(C - 'A' + 'a') : C; }

} // namespace

// The first differing byte decides, otherwise the length: "401" comes before "4011", and "4011"
// before "402" because '1' is less than '2'.
int CompareTextFaraMajuscule(const std::string& A, const std::string& B) {
    const size_t N = std::min(A.size(), B.size());
    for (size_t I = 0; I < N; ++I) {
        const int D = Mica(static_cast<unsigned char>(A[I])) - Mica(static_cast<unsigned char>(B[I]));
        if (D != 0)
            return D;
    }
    if (A.size() == B.size())
        return 0;
    return A.size() < B.size() ? -1 : 1;
}

TMyStringList::TMyStringList(bool Sorted) : Sorted_(Sorted) {}

void TMyStringList::SetSorted(bool Sorted) {
    if (Sorted && !Sorted_) {
        std::vector<size_t> Ordine(Simboluri_.size());
        std::iota(Ordine.begin(), Ordine.end(), size_t{0});
        // Sorts positions instead of the strings, so the names can follow their symbols. Being
        // stable, it keeps repeats in their order of addition; they are not removed.
        std::stable_sort(Ordine.begin(), Ordine.end(), [this](size_t A, size_t B) {
            return CompareTextFaraMajuscule(Simboluri_[A], Simboluri_[B]) < 0;
        });
        std::vector<std::string> Simboluri;
        std::vector<std::string> Denumiri;
        for (size_t I : Ordine) {
            Simboluri.push_back(std::move(Simboluri_[I]));
            if (AreDenumiri_)
                Denumiri.push_back(std::move(Denumiri_[I]));
        }
        Simboluri_ = std::move(Simboluri);
        Denumiri_ = std::move(Denumiri);
    }
    Sorted_ = Sorted;
}

const std::string& TMyStringList::Strings(int Index) const {
    if (Index < 0 || Index >= Count())
        throw std::out_of_range("Indexul simbolului este in afara listei: " + std::to_string(Index));
    return Simboluri_[static_cast<size_t>(Index)];
}

// Needs sorted symbols. On a miss, Index is still set, to the place where the symbol belongs, and
// Add inserts there.
bool TMyStringList::Find(const std::string& Simbol, int& Index) const {
    const auto It =
        std::lower_bound(Simboluri_.begin(), Simboluri_.end(), Simbol,
                         [](const std::string& A, const std::string& B) { return CompareTextFaraMajuscule(A, B) < 0; });
    Index = static_cast<int>(It - Simboluri_.begin());
    return It != Simboluri_.end() && CompareTextFaraMajuscule(*It, Simbol) == 0;
}

int TMyStringList::Add(const std::string& Simbol) {
    // Stays at the end for an unsorted list, because the condition below then never calls Find.
    int Index = Count();
    if (Sorted_ && Find(Simbol, Index))
        return Index;
    Simboluri_.insert(Simboluri_.begin() + Index, Simbol);
    if (AreDenumiri_)
        Denumiri_.insert(Denumiri_.begin() + Index, std::string());
    return Index;
}

int TMyStringList::IndexOf(const std::string& Simbol) const {
    if (Sorted_) {
        int Index = 0;
        return Find(Simbol, Index) ? Index : -1;
    }
    for (int I = 0; I < Count(); ++I)
        if (CompareTextFaraMajuscule(Simboluri_[static_cast<size_t>(I)], Simbol) == 0)
            return I;
    return -1;
}

void TMyStringList::Delete(int Index) {
    // Called only for its range check, which throws before either vector changes.
    Strings(Index);
    Simboluri_.erase(Simboluri_.begin() + Index);
    if (AreDenumiri_)
        Denumiri_.erase(Denumiri_.begin() + Index);
}

void TMyStringList::InsertSymbol(const std::string& Simbol) { Add(Simbol); }

void TMyStringList::InsertSymbolOnce(const std::string& Simbol) {
    if (IndexOf(Simbol) < 0)
        Add(Simbol);
}

void TMyStringList::SetName(const std::string& Simbol, const std::string& Denumire, const std::string& /*tip*/) {
    if (!AreDenumiri_)
        return;
    const int Index = IndexOf(Simbol);
    if (Index >= 0)
        Denumiri_[static_cast<size_t>(Index)] = Denumire;
}

void TMyStringList::CreeazaDenumiri() {
    Denumiri_.assign(Simboluri_.size(), std::string());
    AreDenumiri_ = true;
}

void TMyStringList::SetDenumire(int Index, const std::string& Denumire) {
    if (!AreDenumiri_)
        throw std::logic_error("Lista de simboluri nu are denumiri");
    Strings(Index);
    Denumiri_[static_cast<size_t>(Index)] = Denumire;
}

} // namespace kpv
