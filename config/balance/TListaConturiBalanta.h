#pragma once
#include <string>
#include <vector>

namespace kpv {

// One account of the chart: Simbol is 3 to 7 digits (a sub-account extends its parent's
// symbol), Tip "A", "P" or "B".
struct TContBalanta {
    std::string Simbol;
    std::string Denumire;
    std::string Tip;
};

// The chart of accounts in catalogue order (which is the text order of the symbols).
// The default constructor fills it from IncarcaConturiBalanta; ConturiBalanta() gives
// the process-wide copy, built once at first use, that readers should prefer.
class TListaConturiBalanta {
public:
    TListaConturiBalanta();

    // Appends an account; no check for order or repeats.
    void Adauga(const std::string& Simbol, const std::string& Denumire, const std::string& Tip);

    int Count() const { return static_cast<int>(Conturi_.size()); }
    // Throws std::out_of_range for an index outside 0..Count()-1.
    const TContBalanta& Cont(int Index) const;
    std::vector<TContBalanta>::const_iterator begin() const { return Conturi_.begin(); }
    std::vector<TContBalanta>::const_iterator end() const { return Conturi_.end(); }

    // Position of the account with exactly this symbol, or -1.
    int IndexOf(const std::string& Simbol) const;
    // The account with exactly this symbol, or nullptr.
    const TContBalanta* Cauta(const std::string& Simbol) const;

    // The type of the last account, in list order, whose symbol is a prefix of `cont`
    // (the longest such symbol); empty when none is.
    std::string TipCont(const std::string& Cont) const;

    // True when no other account's symbol begins with this account's symbol.
    bool EsteFrunza(int Index) const;
    // The accounts whose symbol begins with `prefix`, in list order ("5": class 5,
    // "53": group 53, "531": 531 and its sub-accounts).
    std::vector<const TContBalanta*> ConturiCuPrefix(const std::string& Prefix) const;
    // The nearest sub-accounts of the account at `index`: those after it that extend its
    // symbol, leaving out any that extends a shorter one of them (117 gives 11701 but
    // not 1170101). Relies on the list being in text order. Empty for a leaf.
    std::vector<const TContBalanta*> SubconturiApropiate(int Index) const;

private:
    std::vector<TContBalanta> Conturi_;
};

// The chart, built once per process at first use (thread-safe) and never changed.
const TListaConturiBalanta& ConturiBalanta();

} // namespace kpv
