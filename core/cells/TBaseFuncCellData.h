#pragma once
// The cell of a built-in function call: its argument cells and its kind.
//   DacaPlus       (1) the first argument when above 0, else 0
//   SoldDebitor    (2) a - b when that is 0 or more, else 0
//   SoldCreditor   (3) b - a when that is 0 or more, else 0
//   SoldPlusMinus  (4) a - b
// a is read first, then b; further arguments take part only in marking and explaining.
// A call with fewer arguments than its kind reads fails when read, naming the function.
// Read-only: writes are ignored.
#include "core/cells/ICelulaDate.h"

#include <vector>

namespace kpv {

class TBaseFuncCellData : public ICelulaDate {
public:
    static constexpr int DacaPlus = 1;
    static constexpr int SoldDebitor = 2;
    static constexpr int SoldCreditor = 3;
    static constexpr int SoldPlusMinus = 4;

    // std::invalid_argument for a kind outside 1 to 4.
    TBaseFuncCellData(std::vector<PCelulaDate> Argumente, int Tip);

    const std::vector<PCelulaDate>& Argumente() const { return Argumente_; }
    // The function's name in formulas: "daca_plus", "sold_debitor", ...
    std::string NumeFunctie() const;

    bool EsteText() const override;
    std::string CaText() const override;
    bool CaBoolean() const override;
    Currency Valoare() const override;
    void SetValoare(Currency Valoare) override;
    bool EsteReadOnly() const override;
    std::string TextReferinta() const override;
    bool EsteCelulaStocata() const override;
    void Marcheaza() override;
    bool EsteMarcata() const override;
    void ConstruiesteReferinte(IListaReferinta& Lista, int Adancime, int AdancimeMaxima) override;
    std::string Descriere() const override;

private:
    std::vector<PCelulaDate> Argumente_;
    int Tip_;
};

} // namespace kpv
