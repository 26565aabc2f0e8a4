#pragma once
// A unary operator over one operand. Only "-" negates (both when read and when
// written); "not" and "neg" pass the value through unchanged. Writes reach the operand
// unless it is read-only.
#include "core/cells/ICelulaDate.h"

namespace kpv {

class TCellDataUni : public ICelulaDate {
public:
    TCellDataUni(PCelulaDate Operand, std::string Operator);

    const PCelulaDate& Operand() const { return Operand_; }
    const std::string& Operator() const { return Operator_; }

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
    PCelulaDate Operand_;
    std::string Operator_;
    bool Neaga_;
};

} // namespace kpv
