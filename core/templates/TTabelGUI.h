#pragma once
// The screen-table definition of a statement table: how it looks on screen and on
// paper. The table screen copies the header lines, titles and orientation to its grid,
// makes one grid column per screen column and one grid line per screen line, and
// compiles the formulas of the amount and check-mark columns (the definition stays the
// caller's). Built in code by the configurators, which keep it to the end of the process.
#include "core/containers/TListaDetinuta.h"

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace kpv {

// Values of TColoanaTabelGui::Tip.
enum : std::uint8_t {
    TipColoanaText = 0,
    TipColoanaSuma = 1,
    TipColoanaBifa = 2,
};

// A column as one row of a screen's column table (see TTabelGUI::AdaugaColoane).
struct TDescriereColoana {
    const char* Titlu;
    std::int32_t Latime;
    std::uint8_t Tip;
    const char* Umbrela1 = "";
    bool MaiMulteRanduri = false;
};

struct TColoanaTabelGui {
    std::string Titlu;
    // Captions of the header bands spanning neighbouring columns.
    std::string Umbrela1;
    std::string Umbrela2;
    std::uint8_t Tip = TipColoanaText;
    std::int32_t Latime = 0; // pixels
    // The column's text may wrap onto several lines when printed.
    bool MaiMulteRanduri = false;
};

struct TLinieTabelGui {
    std::string Cod;
    // One per column: the literal text of a text column, the formula of an amount or
    // check-mark column.
    std::vector<std::string> Texte;
};

class TListaColoaneTabelGui : public TListaDetinuta<TColoanaTabelGui> {
public:
    // std::out_of_range outside the list.
    TColoanaTabelGui& Coloana(int Index) const { return ElementLa(Index); }
};

class TListaLiniiTabelGui : public TListaDetinuta<TLinieTabelGui> {
public:
    // std::out_of_range outside the list.
    TLinieTabelGui& Linie(int Index) const { return ElementLa(Index); }
};

class TTabelGUI {
public:
    // No columns or lines, every text empty, landscape, font adjustment 0.
    TTabelGUI() = default;
    virtual ~TTabelGUI() = default;
    TTabelGUI(const TTabelGUI&) = delete;
    TTabelGUI& operator=(const TTabelGUI&) = delete;

    // Appends a column (its multi-line flag false) and returns it.
    TColoanaTabelGui& AdaugaColoana(std::string Titlu, std::int32_t Latime, std::uint8_t Tip, std::string Umbrela1 = {},
                                    std::string Umbrela2 = {});
    // Appends the columns in order, as AdaugaColoana would one by one.
    void AdaugaColoane(std::span<const TDescriereColoana> Descrieri);
    // Appends a line with one empty text per column defined so far and returns it; the
    // caller sets its code and texts. Columns are therefore added before lines.
    TLinieTabelGui& AdaugaLinie();

    // Picture of the official form; empty when the table has none.
    std::string FisierPoza;
    // Header lines printed at the top left.
    std::string AntetLinia1;
    std::string AntetLinia2;
    std::string AntetLinia3;
    std::string TitluMare;
    std::string TitluMic;
    std::string TitluDreaptaSus;
    bool PrintPortrait = false;
    TListaColoaneTabelGui Coloane;
    TListaLiniiTabelGui Linii;
    // Added to the base size 10 of the labels printed over the form picture.
    std::int32_t AjustareFont = 0;
};

} // namespace kpv
