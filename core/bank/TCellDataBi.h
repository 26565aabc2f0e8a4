#pragma once
// A binary operator node. Its value applies the operator to the operands' values
// (left read first):
//   "+" "-"        sum and difference
//   "*" "/"        Bani::Inmulteste, Bani::Imparte (extended precision, ties to even)
//   "div" "%"      integer quotient of the whole units, as money (not a remainder)
//   "mod"          remainder of the whole units, sign of the dividend
//   anything else  "Nu cunosc operatorul <op>", raised when read
// Arithmetic errors are those of Currency.h. Read-only: writes are ignored.
#include "core/cells/ICelulaDate.h"
#include "core/cells/IOperatieBinara.h"

namespace kpv {

class TCellDataBi : public ICelulaDate, public IOperatieBinara {
public:
    TCellDataBi(PCelulaDate Stanga, std::string NumeFormula, std::string Operator, PCelulaDate Dreapta);

    const std::string& NumeFormula() const { return NumeFormula_; }

    // For "+" and "-" a new flat TSumaDeCelule named after the formula: the left operand's
    // terms (or the left operand, added), then the right operand's terms (or the right
    // operand), signs inverted under "-". Binary operands are flattened first.
    PCelulaDate CaSerie() override;
    bool Operanzi(PCelulaDate& Stanga, PCelulaDate& Dreapta, std::string& Operator) const override;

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
    enum class TOperator { Plus, Minus, Inmultire, Impartire, Div, Mod, Necunoscut };

    PCelulaDate Stanga_;
    PCelulaDate Dreapta_;
    std::string NumeFormula_;
    std::string Operator_;
    TOperator Tip_;
};

} // namespace kpv
