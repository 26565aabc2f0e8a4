#pragma once
// One row of a data table: its code and title, and per column slot a stored value, the
// cell that every read goes through, and three flags. A row has one slot per column of
// the table's template (a template that repeats a column code has more slots than the
// table has columns); the column index is the position of the column code in the table's
// sorted column list. The slots are sized once, here, and never resized.
// Everything outside the row reads and writes the slots through the accessors below.
// Slot accessors take 0 <= Coloana < NumarSloturi() unless they say otherwise.
#include "core/cells/Currency.h"
#include "core/cells/ICelulaDate.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

class TBancaDeDate;
class TTabelDate;

class TLinieDate {
public:
    // Makes NumarSloturi slots and puts a new stored cell (TCelulaDateBazaImp) at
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

    int NumarSloturi() const { return static_cast<int>(Valori_.size()); }

    // The stored value itself: no cell, no rounding mode.
    Currency Valoare(int Coloana) const { return Valori_[Slot(Coloana)]; }
    // Writes the stored value, bypassing the cells, the rounding mode and the modified
    // flag: for emptying a unit, consolidation and the rounding pass' final write.
    void SetValoareDirect(int Coloana, Currency Valoare) { Valori_[Slot(Coloana)] = Valoare; }

    // The cell every read at the position goes through: the stored cell, or the computed
    // cell that replaced it. nullptr outside the slots or where the position holds none.
    PCelulaDate Celula(int Coloana) const;
    // The same without copying the shared pointer, for hot paths.
    ICelulaDate* CelulaPtr(int Coloana) const;
    // The position now holds a computed cell (nullptr: none).
    void InlocuiesteCelula(int Coloana, PCelulaDate Celula);
    // True while the position still holds its own stored value (no cell replaced it).
    bool EsteStocata(int Coloana) const;

    // Set while the position's cell is being read through a position reference.
    bool InEvaluare(int Coloana) const { return InEvaluare_[Slot(Coloana)]; }
    void SetInEvaluare(int Coloana, bool Valoare) { InEvaluare_[Slot(Coloana)] = Valoare; }
    bool Marcat(int Coloana) const { return Marcate_[Slot(Coloana)]; }
    void SetMarcat(int Coloana, bool Valoare) { Marcate_[Slot(Coloana)] = Valoare; }
    // The rounding pass' flip flag.
    bool Inversat(int Coloana) const { return Inversate_[Slot(Coloana)]; }
    void SetInversat(int Coloana, bool Valoare) { Inversate_[Slot(Coloana)] = Valoare; }

    // Addresses of a slot's value and cell, for sums that take them once and read them
    // on every evaluation. They stay valid for the row's whole life.
    const Currency* AdresaValoare(int Coloana) const { return &Valori_[Slot(Coloana)]; }
    const PCelulaDate* AdresaCelula(int Coloana) const { return &Celule_[Slot(Coloana)]; }

    std::string Titlu;

private:
    static std::size_t Slot(int Coloana) { return static_cast<std::size_t>(Coloana); }

    std::vector<Currency> Valori_;
    std::vector<PCelulaDate> Celule_;
    std::vector<bool> InEvaluare_;
    std::vector<bool> Marcate_;
    std::vector<bool> Inversate_;
    TTabelDate* Tabel_;
    std::string Cod_;
    std::uint64_t Identitate_;
};
