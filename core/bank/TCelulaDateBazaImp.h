#pragma once
// The stored cell: the value at one column of one row. The value and the marked and
// flip flags live in the row; the cell only names the position, and is made only where
// code needs an object for it (the row keeps the one it hands out). It points to the row
// without owning it. The static functions do the same work from (row, column) alone.
// Under the rounding mode (ModRotunjire) it reads rounded to whole units by its flip
// flag, reports itself read-only and ignores writes; otherwise a write stores the value
// and marks the row's bank modified.
#include "core/bank/TLinieDate.h"
#include "core/cells/HelperRotunjiri.h"
#include "core/cells/ICelulaDate.h"
#include "core/cells/ICelulaRotunjiri.h"

namespace kpv {

class TCelulaDateBazaImp : public ICelulaDate, public ICelulaRotunjiri {
public:
    TCelulaDateBazaImp(TLinieDate* Linie, int Coloana);

    TLinieDate* Linie() const { return Linie_; }
    int Coloana() const { return Coloana_; }
    // What the stored cell at (Linie, Coloana) reads, without the cell object.
    static Currency ValoareLa(const TLinieDate& Linie, int Coloana) {
        if (ModRotunjire())
            return RotunjesteLaUnitati(Linie.Valoare(Coloana), Linie.Inversat(Coloana));
        return Linie.Valoare(Coloana);
    }
    // A write to the stored cell at (Linie, Coloana).
    static void SetValoareLa(TLinieDate& Linie, int Coloana, Currency Valoare);
    static std::string TextReferintaLa(const TLinieDate& Linie, int Coloana);
    static std::string DescriereLa(const TLinieDate& Linie, int Coloana);

    bool EsteText() const override;
    std::string CaText() const override;
    bool CaBoolean() const override;
    Currency Valoare() const override;
    void SetValoare(Currency Valoare) override;
    bool EsteReadOnly() const override;
    // "<row>/<column>@<table>@<unit>", tidied like a reference text.
    std::string TextReferinta() const override;
    bool EsteCelulaStocata() const override;
    void Marcheaza() override;
    bool EsteMarcata() const override;
    void ConstruiesteReferinte(IListaReferinta& Lista, int Adancime, int AdancimeMaxima) override;
    // "<table title>, linia <row>, coloana <column title>".
    std::string Descriere() const override;
    // True while it is the cell its row hands out for the position and the position still
    // holds the stored value.
    bool EsteEditabila() const override;

    bool GetInversat() const override;
    void SetInversat(bool Inversat) override;
    std::string IdCelula() const override;
    Currency CostInversare() const override;

private:
    TLinieDate* Linie_;
    int Coloana_;
};

} // namespace kpv
