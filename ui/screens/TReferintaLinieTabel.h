#pragma once
// The value of an "in_doc" call on a table screen: the amount another line of the same
// screen shows in one of its columns. The line is found by its code (compared exactly
// with the screen line's digits, the last equal line winning) on first use and kept.
// Errors (what the user sees):
//   "NU gasesc linia cu codul <code>"   no line of the screen has the code;
//   "Apel recursiv linia <code>"        the cell is read again while it is being read.
// It points to the screen's grid without owning it; the screen's lines own the cells that
// hold it, so it never outlives the grid.
#include "core/cells/ICelulaDate.h"

#include <string>

namespace kpv {

class TLinieEcranKPV;

class TVokVirtualGrid;

class TReferintaLinieTabel : public ICelulaDate {
public:
    // Coloana counts the grid's columns from 0; the caller has checked that every line
    // has an amount or check-mark cell there.
    TReferintaLinieTabel(std::string Cod, int Coloana, TVokVirtualGrid& Grid);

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
    TLinieEcranKPV& Linie() const;
    // Runs Fn on the line's bound cell with the line's evaluating flag held.
    template <class Fn>
    auto CuCelula(Fn&& F) const;

    std::string Cod_;
    int Coloana_;
    TVokVirtualGrid& Grid_;
    mutable TLinieEcranKPV* Linie_ = nullptr;
};

} // namespace kpv
