#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace kpv {

class TListaConturiBalanta;

// One signed term of a balance-sheet cell. Cont is an account with an optional
// decoration ("+/-348", "473**", "117SC", "T000") or "!" and the key of another line.
struct TElemFormulaBilant {
    std::string Cont;
    int32_t Semn = 1; // +1 added, -1 subtracted
    std::string Zona; // "A" assets, "P" liabilities and equity
};

// The signed term list of one balance-sheet cell, and the generator that turns it into
// a formula text over the trial balance (BALANTA), the cash-flow tables (FT, FB) and the
// balance sheet itself (BILANT). The references name no unit: table creation adds it.
class TFormulaBilant {
public:
    explicit TFormulaBilant(std::string Zona = "A") : Zona_(std::move(Zona)) {}

    const std::string& Zona() const { return Zona_; }
    int Count() const { return static_cast<int>(Elemente_.size()); }
    // Throws std::out_of_range for an index outside 0..Count()-1.
    const TElemFormulaBilant& Element(int Index) const;

    // Append a term with Semn +1 / -1 and the formula's zone; return *this to chain.
    TFormulaBilant& Aduna(const std::string& Cont);
    TFormulaBilant& Scade(const std::string& Cont);
    // Puts `text` in front of the Cont of every term held now.
    void Prefixeaza(const std::string& Text);

    // The cell's formula for column 1 (start of year) or 2 (end of period): "0" for no
    // terms, else the terms joined by "+" and "-" with "0-" before a subtracted first
    // term. Throws std::runtime_error with the user's message for a term it cannot
    // write (no account, a bad column, an unknown decoration, a bifunctional account
    // outside zones "A" and "P").
    std::string GenereazaFormula(int Coloana, const TListaConturiBalanta& Conturi) const;

    // The text of one term in column `coloana`, as GenereazaFormula writes it.
    static std::string TextTermen(const TElemFormulaBilant& Element, int Coloana, const TListaConturiBalanta& Conturi);

private:
    std::string Zona_;
    std::vector<TElemFormulaBilant> Elemente_;
};

} // namespace kpv
