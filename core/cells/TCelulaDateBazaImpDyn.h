#pragma once
// A reference to one cell position (row, column). Every call looks up the cell that
// occupies the position at that moment (the stored cell, or the formula that replaced
// it) and forwards to it. Every forwarded call but the explanation (which its depth limit
// bounds) is guarded against circular references by the row's evaluating flags: reaching
// the same position again raises "Referinta circulara". It points to the row without
// owning it.
#include "core/bank/TLinieDate.h"
#include "core/cells/ICelulaDate.h"

class TCelulaDateBazaImp;
class TLinieDate;

class TCelulaDateBazaImpDyn : public ICelulaDate {
public:
    TCelulaDateBazaImpDyn(TLinieDate* Linie, int Coloana);

    TLinieDate* Linie() const { return Linie_; }
    int Coloana() const { return Coloana_; }
    // The position's own stored cell if it held it when this reference was made, else null.
    TCelulaDateBazaImp* StocataProprie() const { return Stocata_.get(); }
    // The cell at the position now.
    ICelulaDate* Tinta() const { return Linie_->CelulaPtr(Coloana_); }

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
    // The position's own stored cell when it held it at construction: while it is still
    // there, a read takes the row's value straight away. Held, so that no other cell can
    // take its address while this reference lives.
    std::shared_ptr<TCelulaDateBazaImp> Stocata_;
};
