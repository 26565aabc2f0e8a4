#pragma once
// A reference to one cell position (row, column). Every call looks at the position at
// that moment: while it holds its own stored value, the call works on the row's slot
// (as the stored cell would); otherwise it forwards to the cell that replaced the value.
// Every forwarded call but the explanation (which its depth limit bounds) is guarded
// against circular references by the row's evaluating flags: reaching the same position
// again raises "Referinta circulara". It holds the position only and points to the row
// without owning it. The static functions do the same work from (row, column) alone, for
// sums that keep positions instead of reference objects.
#include "core/bank/TLinieDate.h"
#include "core/cells/ICelulaDate.h"

namespace kpv {

class TCelulaDateBazaImpDyn : public ICelulaDate {
public:
    TCelulaDateBazaImpDyn(TLinieDate* Linie, int Coloana);

    TLinieDate* Linie() const { return Linie_; }
    int Coloana() const { return Coloana_; }

    static Currency ValoareLa(TLinieDate& Linie, int Coloana);
    // The value of a position that no longer holds its stored value, under the guard.
    static Currency ValoareInlocuitaLa(TLinieDate& Linie, int Coloana);
    static void MarcheazaLa(TLinieDate& Linie, int Coloana);
    static bool EsteMarcataLa(TLinieDate& Linie, int Coloana);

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
    // True while the position holds its own stored value and that takes writes.
    bool EsteEditabila() const override;

private:
    TLinieDate* Linie_;
    int Coloana_;
};

} // namespace kpv
