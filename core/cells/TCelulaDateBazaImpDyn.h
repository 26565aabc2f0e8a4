#pragma once
// A reference to one cell position (row, column). Every call looks up the cell that
// occupies the position at that moment (the stored cell, or the formula that replaced
// it) and forwards to it. Every forwarded call but the explanation (which its depth limit
// bounds) is guarded against circular references by the row's evaluating flags: reaching
// the same position again raises "Referinta circulara". It points to the row without
// owning it.
#include "core/cells/ICelulaDate.h"

class TLinieDate;

class TCelulaDateBazaImpDyn : public ICelulaDate {
public:
    TCelulaDateBazaImpDyn(TLinieDate* Linie, int Coloana);

    TLinieDate* Linie() const { return Linie_; }
    int Coloana() const { return Coloana_; }
    // The cell at the position now.
    const PCelulaDate& Tinta() const;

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
    TLinieDate* Linie_;
    int Coloana_;
};
