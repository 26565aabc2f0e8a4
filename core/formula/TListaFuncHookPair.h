#pragma once
// A list of formula functions: the pairs in registration order, found by name trimmed
// and lower-cased. A name registered twice keeps its first registration for lookups
// (the second pair is still held by the list).
#include "core/formula/TFuncHookPair.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace kpv {

class TListaFuncHookPair {
public:
    TListaFuncHookPair() = default;
    virtual ~TListaFuncHookPair() = default;
    TListaFuncHookPair(const TListaFuncHookPair&) = delete;
    TListaFuncHookPair& operator=(const TListaFuncHookPair&) = delete;

    void Inregistreaza(std::string Nume, TFuncHook Hook);
    // The pair registered under the trimmed, lower-cased name; nullptr when none.
    const TFuncHookPair* Cauta(std::string_view Nume) const;

    int Numar() const { return static_cast<int>(Perechi_.size()); }
    // std::out_of_range outside the list.
    const TFuncHookPair& Pereche(int Index) const { return *Perechi_.at(static_cast<std::size_t>(Index)); }

private:
    std::vector<std::unique_ptr<TFuncHookPair>> Perechi_;
    std::map<std::string, const TFuncHookPair*, std::less<>> Index_;
};

} // namespace kpv
