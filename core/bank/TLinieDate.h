#pragma once
// One row of a data table: its code and title, and per column a stored value, the cell
// that every read goes through, and three flags. The five arrays have one slot per
// column of the table's template (a template that repeats a column code has more slots
// than the table has columns); the column index is the position of the column code in
// the table's sorted column list. The arrays are sized once, here, and never resized:
// sums keep the addresses of the slots they read.
// Valori may be written directly (emptying a unit, consolidation, the rounding pass'
// final write): that bypasses the cells, the rounding mode and the modified flag.
#include "core/cells/Currency.h"
#include "core/cells/ICelulaDate.h"

#include <cstdint>
#include <string>
#include <vector>

class TBancaDeDate;
class TTabelDate;

class TLinieDate {
public:
    // Sizes the arrays to NumarSloturi and puts a new stored cell (TCelulaDateBazaImp) at
    // every column index of the table's column list, so the table's columns must all be
    // added first. Values are 0 and flags false. The row still has to be added to the
    // table's row list (TListaLinieDate::Adauga), which upper-cases its code.
    TLinieDate(TTabelDate* Tabel, std::string Cod, std::string Titlu, int NumarSloturi);
    ~TLinieDate();
    TLinieDate(const TLinieDate&) = delete;
    TLinieDate& operator=(const TLinieDate&) = delete;

    TTabelDate* Tabel() const { return Tabel_; }
    // The bank of the row's unit, or nullptr when the row is not linked to one.
    TBancaDeDate* Banca() const;

    const std::string& Cod() const { return Cod_; }
    // Only before the row is added to its list: the list indexes the code.
    void SetCod(std::string Cod) { Cod_ = std::move(Cod); }

    // A number unique to this row object within the process.
    std::uint64_t Identitate() const { return Identitate_; }

    std::vector<Currency> Valori;
    std::vector<PCelulaDate> Celule;
    // Set while the column's cell is being read through a position reference.
    std::vector<bool> InEvaluare;
    std::vector<bool> Marcate;
    // The rounding pass' flip flags.
    std::vector<bool> Inversate;
    std::string Titlu;

private:
    TTabelDate* Tabel_;
    std::string Cod_;
    std::uint64_t Identitate_;
};
