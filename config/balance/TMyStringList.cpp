#include "config/balance/TMyStringList.h"

#include <algorithm>
#include <numeric>
#include <stdexcept>

namespace kpv {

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

TMyStringList::TMyStringList(bool sorted) : m_sorted(sorted) {}

void TMyStringList::SetSorted(bool sorted) {
    if (sorted && !m_sorted) {
        std::vector<size_t> ordine(m_simboluri.size());
        std::iota(ordine.begin(), ordine.end(), size_t{0});
        std::stable_sort(ordine.begin(), ordine.end(), [this](size_t a, size_t b) {
            return CompareTextFaraMajuscule(m_simboluri[a], m_simboluri[b]) < 0;
        });
        std::vector<std::string> simboluri;
        std::vector<std::string> denumiri;
        for (size_t i : ordine) {
            simboluri.push_back(std::move(m_simboluri[i]));
            if (m_areDenumiri) denumiri.push_back(std::move(m_denumiri[i]));
        }
        m_simboluri = std::move(simboluri);
        m_denumiri = std::move(denumiri);
    }
    m_sorted = sorted;
}

const std::string& TMyStringList::Strings(int index) const {
    if (index < 0 || index >= Count())
        throw std::out_of_range("Indexul simbolului este in afara listei: " + std::to_string(index));
    return m_simboluri[static_cast<size_t>(index)];
}

bool TMyStringList::Find(const std::string& simbol, int& index) const {
    const auto it = std::lower_bound(m_simboluri.begin(), m_simboluri.end(), simbol,
                                     [](const std::string& a, const std::string& b) {
                                         return CompareTextFaraMajuscule(a, b) < 0;
                                     });
    index = static_cast<int>(it - m_simboluri.begin());
    return it != m_simboluri.end() && CompareTextFaraMajuscule(*it, simbol) == 0;
}

int TMyStringList::Add(const std::string& simbol) {
    int index = Count();
    if (m_sorted && Find(simbol, index)) return index;
    m_simboluri.insert(m_simboluri.begin() + index, simbol);
    if (m_areDenumiri) m_denumiri.insert(m_denumiri.begin() + index, std::string());
    return index;
}

int TMyStringList::IndexOf(const std::string& simbol) const {
    if (m_sorted) {
        int index = 0;
        return Find(simbol, index) ? index : -1;
    }
    for (int i = 0; i < Count(); ++i)
        if (CompareTextFaraMajuscule(m_simboluri[static_cast<size_t>(i)], simbol) == 0) return i;
    return -1;
}

void TMyStringList::Delete(int index) {
    Strings(index);
    m_simboluri.erase(m_simboluri.begin() + index);
    if (m_areDenumiri) m_denumiri.erase(m_denumiri.begin() + index);
}

void TMyStringList::InsertSymbol(const std::string& simbol) {
    Add(simbol);
}

void TMyStringList::InsertSymbolOnce(const std::string& simbol) {
    if (IndexOf(simbol) < 0) Add(simbol);
}

void TMyStringList::SetName(const std::string& simbol, const std::string& denumire,
                            const std::string& /*tip*/) {
    if (!m_areDenumiri) return;
    const int index = IndexOf(simbol);
    if (index >= 0) m_denumiri[static_cast<size_t>(index)] = denumire;
}

void TMyStringList::CreeazaDenumiri() {
    m_denumiri.assign(m_simboluri.size(), std::string());
    m_areDenumiri = true;
}

void TMyStringList::SetDenumire(int index, const std::string& denumire) {
    if (!m_areDenumiri) throw std::logic_error("Lista de simboluri nu are denumiri");
    Strings(index);
    m_denumiri[static_cast<size_t>(index)] = denumire;
}

} // namespace kpv
