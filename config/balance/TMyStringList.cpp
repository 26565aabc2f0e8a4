#include "config/balance/TMyStringList.h"

#include <algorithm>
#include <numeric>
#include <stdexcept>

namespace {

unsigned char Mica(unsigned char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<unsigned char>(c - 'A' + 'a') : c;
}

}  // namespace

int CompareTextFaraMajuscule(const std::string& a, const std::string& b) {
    const size_t n = std::min(a.size(), b.size());
    for (size_t i = 0; i < n; ++i) {
        const int d = Mica(static_cast<unsigned char>(a[i])) - Mica(static_cast<unsigned char>(b[i]));
        if (d != 0) return d;
    }
    if (a.size() == b.size()) return 0;
    return a.size() < b.size() ? -1 : 1;
}

TMyStringList::TMyStringList(bool sorted) : Sorted_(sorted) {}

void TMyStringList::SetSorted(bool sorted) {
    if (sorted && !Sorted_) {
        std::vector<size_t> ordine(Simboluri_.size());
        std::iota(ordine.begin(), ordine.end(), size_t{0});
        std::stable_sort(ordine.begin(), ordine.end(), [this](size_t a, size_t b) {
            return CompareTextFaraMajuscule(Simboluri_[a], Simboluri_[b]) < 0;
        });
        std::vector<std::string> simboluri;
        std::vector<std::string> denumiri;
        for (size_t i : ordine) {
            simboluri.push_back(std::move(Simboluri_[i]));
            if (AreDenumiri_) denumiri.push_back(std::move(Denumiri_[i]));
        }
        Simboluri_ = std::move(simboluri);
        Denumiri_ = std::move(denumiri);
    }
    Sorted_ = sorted;
}

const std::string& TMyStringList::Strings(int index) const {
    if (index < 0 || index >= Count())
        throw std::out_of_range("Indexul simbolului este in afara listei: " + std::to_string(index));
    return Simboluri_[static_cast<size_t>(index)];
}

bool TMyStringList::Find(const std::string& simbol, int& index) const {
    const auto it = std::lower_bound(Simboluri_.begin(), Simboluri_.end(), simbol,
                                     [](const std::string& a, const std::string& b) {
                                         return CompareTextFaraMajuscule(a, b) < 0;
                                     });
    index = static_cast<int>(it - Simboluri_.begin());
    return it != Simboluri_.end() && CompareTextFaraMajuscule(*it, simbol) == 0;
}

int TMyStringList::Add(const std::string& simbol) {
    int index = Count();
    if (Sorted_ && Find(simbol, index)) return index;
    Simboluri_.insert(Simboluri_.begin() + index, simbol);
    if (AreDenumiri_) Denumiri_.insert(Denumiri_.begin() + index, std::string());
    return index;
}

int TMyStringList::IndexOf(const std::string& simbol) const {
    if (Sorted_) {
        int index = 0;
        return Find(simbol, index) ? index : -1;
    }
    for (int i = 0; i < Count(); ++i)
        if (CompareTextFaraMajuscule(Simboluri_[static_cast<size_t>(i)], simbol) == 0) return i;
    return -1;
}

void TMyStringList::Delete(int index) {
    Strings(index);
    Simboluri_.erase(Simboluri_.begin() + index);
    if (AreDenumiri_) Denumiri_.erase(Denumiri_.begin() + index);
}

void TMyStringList::InsertSymbol(const std::string& simbol) {
    Add(simbol);
}

void TMyStringList::InsertSymbolOnce(const std::string& simbol) {
    if (IndexOf(simbol) < 0) Add(simbol);
}

void TMyStringList::SetName(const std::string& simbol, const std::string& denumire,
                            const std::string& /*tip*/) {
    if (!AreDenumiri_) return;
    const int index = IndexOf(simbol);
    if (index >= 0) Denumiri_[static_cast<size_t>(index)] = denumire;
}

void TMyStringList::CreeazaDenumiri() {
    Denumiri_.assign(Simboluri_.size(), std::string());
    AreDenumiri_ = true;
}

void TMyStringList::SetDenumire(int index, const std::string& denumire) {
    if (!AreDenumiri_) throw std::logic_error("Lista de simboluri nu are denumiri");
    Strings(index);
    Denumiri_[static_cast<size_t>(index)] = denumire;
}
