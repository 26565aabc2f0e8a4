#pragma once
#include <string>
#include <vector>

namespace kpv {

// A list of account symbols with, once its owner creates it, a list of names at the
// same positions (Denumiri). Comparisons ignore letter case. A sorted list keeps its
// symbols in text order, finds them by binary search and ignores the addition of a
// symbol it already holds; an unsorted list keeps the order of addition and accepts
// repeats.
class TMyStringList {
public:
    explicit TMyStringList(bool Sorted = false);

    // Turning sorting on sorts the symbols (and their names) at once.
    void SetSorted(bool Sorted);

    int Count() const { return static_cast<int>(Simboluri_.size()); }
    // Throw std::out_of_range for an index outside 0..Count()-1.
    const std::string& Strings(int Index) const;
    const std::string& operator[](int Index) const { return Strings(Index); }
    const std::vector<std::string>& Simboluri() const { return Simboluri_; }

    // Adds the symbol (at its sorted place in a sorted list) and returns its position;
    // a sorted list that already holds it returns that position and adds nothing.
    int Add(const std::string& Simbol);
    // Position of the symbol, or -1.
    int IndexOf(const std::string& Simbol) const;
    void Delete(int Index);

    // Fit TProcAdaugaSimbol: InsertSymbol adds the symbol; InsertSymbolOnce adds it only
    // when the list does not hold it yet.
    void InsertSymbol(const std::string& Simbol);
    void InsertSymbolOnce(const std::string& Simbol);
    // Fits TProcAdaugaCont: stores the name at the symbol's position when the list holds
    // the symbol and has its names list; otherwise changes nothing. Tip is not used.
    void SetName(const std::string& Simbol, const std::string& Denumire, const std::string& Tip);

    // Creates the names list, one empty name per symbol (replacing any earlier one).
    // Symbols added later get an empty name; deleting a symbol deletes its name.
    void CreeazaDenumiri();
    bool AreDenumiri() const { return AreDenumiri_; }
    // The names, one per symbol; empty while the names list has not been created.
    const std::vector<std::string>& Denumiri() const { return Denumiri_; }
    // Throws std::logic_error without a names list, std::out_of_range for a bad index.
    void SetDenumire(int Index, const std::string& Denumire);

private:
    bool Find(const std::string& Simbol, int& Index) const;

    bool Sorted_;
    bool AreDenumiri_ = false;
    std::vector<std::string> Simboluri_;
    std::vector<std::string> Denumiri_;
};

// Text comparison without regard to letter case (ASCII letters), as the lists use it:
// negative, zero or positive.
int CompareTextFaraMajuscule(const std::string& A, const std::string& B);

} // namespace kpv
