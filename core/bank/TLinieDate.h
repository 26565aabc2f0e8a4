#pragma once
// One row of a data table: its code and title, and per column slot a stored value and
// four flags (being read, marked, flipped, replaced). A row has one slot per column of
// the table's template (a template that repeats a column code has more slots than the
// table has columns); the column index is the position of the column code in the table's
// sorted column list. The slots are sized once, here, and never move or resize.
//
// The row lies in its table's memory next to the rows made before it, and its slots' values
// and flags in one block next to theirs (a table made from a template takes one piece for
// all its rows and one for all their slots); a row must not outlive its table. A position
// that still holds its own stored value has no cell object: where code asks for its cell
// (Celula, CelulaPtr) a light view (TCelulaDateBazaImp) is made and kept by the row, so that
// asking again gives the same object. Only a position that holds something else keeps that
// cell here: the computed cell that replaced the stored value, or nothing. A position that takes its
// table's template sum (TFormaSuma: a line or column formula made of single positions)
// keeps no cell either until one is asked for: its value is computed from the form
// (ValoareForma), and asking for its cell makes the sum the formula compiles to and keeps
// it like any other.
// Everything outside the row reads and writes the slots through the accessors below.
// Slot accessors take 0 <= Coloana < NumarSloturi() unless they say otherwise.
#include "core/cells/Currency.h"
#include "core/cells/ICelulaDate.h"
#include "core/containers/TVectorCompact.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <new>
#include <string>
#include <string_view>

namespace kpv {

class TBancaDeDate;
class TFormaSuma;
class TTabelDate;

class TLinieDate {
public:
    // The flags of a slot, as AdresaStare gives them.
    enum : std::uint8_t {
        StareInEvaluare = 1,
        StareMarcat = 2,
        StareInversat = 4,
        // The position holds a computed cell, or no cell, instead of its stored value.
        StareInlocuita = 8,
        // With StareInlocuita and no cell kept: the position takes the template sum of its
        // line's formula, or of its column's.
        StareFormaLinie = 16,
        StareFormaColoana = 32,
    };

    // Makes a row of NumarSloturi slots for Tabel, in the table's memory (a row without a
    // table, or every row under AddressSanitizer, has memory of its own). Every column
    // index of the table's column list holds its stored value, so the table's columns must
    // all be added first; slots past them hold no cell. Values are 0 and flags false. The
    // row still has to be added to the table's row list (TListaLinieDate::Adauga), which
    // upper-cases its code.
    static std::unique_ptr<TLinieDate> Creeaza(TTabelDate* Tabel, std::string Cod, std::string_view Titlu,
                                               int NumarSloturi);
    ~TLinieDate();
    TLinieDate(const TLinieDate&) = delete;
    TLinieDate& operator=(const TLinieDate&) = delete;

    // Rows are made only by Creeaza. Deleting a row destroys it; memory of its own is
    // freed, places in its table's memory go with the table.
    static void* operator new(std::size_t) = delete;
    static void operator delete(TLinieDate* Linie, std::destroying_delete_t);

    TTabelDate* Tabel() const { return Tabel_; }
    // The bank of the row's unit, or nullptr when the row is not linked to one.
    TBancaDeDate* Banca() const;

    const std::string& Cod() const { return Cod_; }
    // Only before the row is added to its list: the list indexes the code.
    void SetCod(std::string Cod) { Cod_ = std::move(Cod); }

    // A number unique to this row object within the process.
    std::uint64_t Identitate() const { return Identitate_; }
    // The row's position in its table's list: the list's length when the row is made,
    // set again by the list that adds it.
    int Index() const { return Index_; }
    void SetIndex(int Index);

    int NumarSloturi() const { return NumarSloturi_; }
    // The bytes of the slot block of a row of that many slots.
    static std::size_t MarimeBloc(int NumarSloturi);

    // The stored value itself: no cell, no rounding mode.
    Currency Valoare(int Coloana) const { return Valori()[Coloana]; }
    // Writes the stored value, bypassing the cells, the rounding mode and the modified
    // flag: for emptying a unit, consolidation and the rounding pass' final write.
    void SetValoareDirect(int Coloana, Currency Valoare) { Valori()[Coloana] = Valoare; }

    // The cell every read at the position goes through: the stored cell's view, or the
    // computed cell that replaced it. nullptr outside the slots or where the position
    // holds none.
    PCelulaDate Celula(int Coloana) const;
    // The same without copying the shared pointer; valid while the position keeps it.
    ICelulaDate* CelulaPtr(int Coloana) const;
    // The position now holds Celula (nullptr: no cell). The position's own stored cell (a
    // TCelulaDateBazaImp of this row and column) gives it back its stored value.
    void InlocuiesteCelula(int Coloana, PCelulaDate Celula);
    // The position takes the template sum of its line's formula (DeColoana false) or of
    // its column's, in place of its stored value and of any cell it held; its table
    // carries the forms (TTabelDate::Forme).
    void PuneFormaSablon(int Coloana, bool DeColoana);
    // The template sum the position takes (by its flags) while it keeps no cell for it, or
    // nullptr.
    const TFormaSuma* FormaSablon(int Coloana) const;
    // True while the position takes a template sum and keeps no cell for it.
    bool EsteFormaSablon(int Coloana) const {
        return Coloana >= 0 && Coloana < NumarSloturi_ &&
               (Stari()[Coloana] & (StareFormaLinie | StareFormaColoana)) != 0;
    }
    // When the position takes a template sum and keeps no cell, its value (as the sum's
    // cell would read it) into Valoare, and true; false otherwise.
    bool ValoareForma(int Coloana, Currency& Valoare) const;
    // True while the position still holds its own stored value (no cell replaced it);
    // false outside the slots.
    bool EsteStocata(int Coloana) const {
        return Coloana >= 0 && Coloana < NumarSloturi_ && (Stari()[Coloana] & StareInlocuita) == 0;
    }

    // Set while the position's cell is being read through a position reference.
    bool InEvaluare(int Coloana) const { return Flag(Coloana, StareInEvaluare); }
    void SetInEvaluare(int Coloana, bool Valoare) { SetFlag(Coloana, StareInEvaluare, Valoare); }
    bool Marcat(int Coloana) const { return Flag(Coloana, StareMarcat); }
    void SetMarcat(int Coloana, bool Valoare) { SetFlag(Coloana, StareMarcat, Valoare); }
    // The rounding pass' flip flag.
    bool Inversat(int Coloana) const { return Flag(Coloana, StareInversat); }
    void SetInversat(int Coloana, bool Valoare) { SetFlag(Coloana, StareInversat, Valoare); }

    // Addresses of a slot's value and flags, for sums that take them once and read them
    // on every evaluation. They stay valid for the row's whole life.
    const Currency* AdresaValoare(int Coloana) const { return Valori() + Coloana; }
    const std::uint8_t* AdresaStare(int Coloana) const { return Stari() + Coloana; }
    // The row whose slot value lives at Adresa, Coloana being that slot's column.
    static TLinieDate* DinAdresaValoare(const Currency* Adresa, int Coloana) {
        return reinterpret_cast<const TAntet*>(Adresa - Coloana)[-1].Linie;
    }

    // The row's title: its template line's, which a row made from the template shares
    // rather than copies, or one given to the row itself.
    const std::string& Titlu() const;
    void SetTitlu(std::string_view Titlu);

private:
    TLinieDate(TTabelDate* Tabel, std::string Cod, std::string_view Titlu, int NumarSloturi);

    // Leads the slot block, just before the values: lets a value's address find its row.
    struct TAntet {
        TLinieDate* Linie;
    };
    static_assert(sizeof(TAntet) == sizeof(Currency));

    Currency* Valori() const { return reinterpret_cast<Currency*>(Bloc_ + sizeof(TAntet)); }
    std::uint8_t* Stari() const {
        return reinterpret_cast<std::uint8_t*>(Bloc_ + sizeof(TAntet) +
                                               sizeof(Currency) * static_cast<std::size_t>(NumarSloturi_));
    }
    bool Flag(int Coloana, std::uint8_t Bit) const { return (Stari()[Coloana] & Bit) != 0; }
    void SetFlag(int Coloana, std::uint8_t Bit, bool Valoare) {
        std::uint8_t& Stare = Stari()[Coloana];
        Stare = Valoare ? static_cast<std::uint8_t>(Stare | Bit) : static_cast<std::uint8_t>(Stare & ~Bit);
    }
    // The cell kept for the position, or nullptr when none is kept.
    PCelulaDate* CelulaPastrata(int Coloana) const;
    // The place of the position's cell, made empty when none is kept yet.
    PCelulaDate& LocCelula(int Coloana) const;

    // [TAntet][Currency x NumarSloturi_][flags x NumarSloturi_], zero-filled when made.
    std::byte* Bloc_ = nullptr;
    // By column, only for positions that need one: the computed cell of a replaced
    // position, or the view kept for a stored one. Most rows keep a few or none.
    struct TCelulaPozitie {
        int Coloana;
        PCelulaDate Celula;
    };
    mutable TVectorCompact<TCelulaPozitie> Celule_;
    TTabelDate* Tabel_;
    std::string Cod_;
    std::uint64_t Identitate_;
    int NumarSloturi_;
    int Index_ = 0;
    // Null while the title is the template line's at the row's position.
    std::unique_ptr<std::string> TitluPropriu_;
};

} // namespace kpv
