#pragma once
// A text constant of a formula. Its value as a number is an error, raised when it is
// read ("Nu stiu converti string la currency"), and writing it is an error too.
#include "core/cells/ICelulaDate.h"

namespace kpv {

class TCellDataConstText : public ICelulaDate {
public:
    explicit TCellDataConstText(std::string Text);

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
    std::string Text_;
};

} // namespace kpv
