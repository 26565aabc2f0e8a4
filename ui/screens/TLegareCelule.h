#pragma once
// The binding of a table screen's grid to the data bank: it turns a table layout into the
// grid's columns and lines, compiling each amount and check-mark position's formula into a
// live cell of the bank (ICelulaDate), and answers the grid's value, text, format,
// editability and write-back events from those cells.
//
// Values are read from the bound cells on every paint (computed cells evaluate then); a
// value is written back only into a cell that holds its position's own stored value
// (ICelulaDate::EsteEditabila), by the editor, a check-mark toggle, a paste or clearing.
// Each value the editor stores counts towards the main window's autosave (ILumoKPVMain).
//
// Errors (what the user sees), raised by Construieste: "Tip de date necunoscut" for a
// column kind other than text, amount and check mark; the formula parser's and compiler's
// messages; the "in_doc" messages. Main thread only.
#include "core/cells/ICelulaDate.h"
#include "core/documents/Colors.h"

#include <QString>

#include <cstdint>
#include <vector>

namespace kpv {

struct TFontVokCuloriColoana;
class TLinieEcranKPV;
class TTabelGUI;
class TVokValoareDate;
class TVokVirtualGrid;
class TVokVirtualGridLine;

class TLegareCelule {
public:
    // Answers the events of Grila (not owned; it outlives the binding).
    explicit TLegareCelule(TVokVirtualGrid& Grila);

    // Columns and lines of the layout, each amount and check-mark position bound to the cell
    // its formula compiles to against the current statement's bank; "in_doc" names a line
    // of this screen while the formulas compile. Then VerificaUnitatiIntregi.
    void Construieste(const TTabelGUI& Definitie);
    // Every bound cell becomes a constant 0, so that nothing points into the bank.
    void DezlegaCelulele();

    // The bound cell a value may be written into; null when unbound or computed.
    ICelulaDate* CelulaEditabila(const TVokVirtualGridLine* Linie, int Coloana) const;
    // The first position that takes a value, in reading order (grid column and row);
    // false when none does.
    bool PrimaCelulaEditabila(int& Coloana, int& Rand) const;
    // The screen's lines, in grid order.
    std::vector<const TLinieEcranKPV*> Linii() const;

    // True while every bound amount of the table is a whole number.
    bool UnitatiIntregi() const { return UnitatiIntregi_; }
    // Recomputes UnitatiIntregi from every bound cell; a cell that cannot be read is left
    // out (it shows "#EROARE").
    void VerificaUnitatiIntregi();
    // The last value event found its bound cell unreadable: the text that follows it for
    // the same cell is MarcajEroare().
    bool CitireEsuata() const { return CitireEsuata_; }
    // A cell whose value cannot be read shows and prints this.
    static QString MarcajEroare() { return QStringLiteral("#EROARE"); }

    // The grid's events.
    void GGetCellValue(TVokVirtualGridLine* Obj, int Coloana, TVokValoareDate& V);
    void GSetCellValue(TVokVirtualGridLine* Obj, int Coloana, const TVokValoareDate& V);
    bool GPotEdita(const TVokVirtualGridLine* Obj, int Coloana) const;
    // A check-mark position that takes a value flips between 1 and 0 instead of opening
    // the editor; the flip is not counted by the autosave.
    void PotEditaUserDriven(TVokVirtualGridLine* Obj, int Coloana, bool& PotEdita);
    void GFormatCell(TVokVirtualGridLine* Obj, int Coloana, TColor& BkColor, TFontVokCuloriColoana& Font);
    // Drops ",00" while the table is whole; "#EROARE" for an unreadable amount.
    void GCustomText(TVokVirtualGridLine* Obj, const TVokValoareDate& V, int Coloana, QString& Text);

private:
    void ConstruiesteGrila(const TTabelGUI& Definitie);
    void FunctiaInDoc(const std::vector<PCelulaDate>& Argumente, PCelulaDate& Rezultat);

    TVokVirtualGrid& G_;
    bool UnitatiIntregi_ = true;
    bool CitireEsuata_ = false;
    // The layout's kind of each column (text, amount, check mark).
    std::vector<std::uint8_t> TipuriColoane_;
};

} // namespace kpv
