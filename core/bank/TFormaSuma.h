#pragma once
// A flat sum of positions of one table, in the form a template's line or column formula
// takes in every table made from the template: its terms by row (a line formula, read in
// the cell's column) or by column (a column formula, read in the cell's row), with their
// signs. A position that takes such a formula keeps no cell for it (TLinieDate): its value
// is computed from the form when read, the same as the TSumaDeCelule that compiling the
// formula gives, and that cell is made only when something asks for the position's cell.
#include "core/cells/ICelulaDate.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace kpv {

class TLinieDate;

class TFormaSuma {
public:
    struct TTermen {
        std::int32_t Index; // row of the table (line formula) or column (column formula)
        bool Plus;
    };

    // Titlu: the template line's title (the sum is named "<table id>.<Titlu>") for a line
    // formula, the column's title (the sum's name) for a column formula.
    TFormaSuma(bool PeLinii, std::vector<TTermen> Termeni, std::string Titlu);

    bool PeLinii() const { return PeLinii_; }
    const std::vector<TTermen>& Termeni() const { return Termeni_; }

    // The sum's value at the position (Linie, Coloana): each term read as a position
    // reference reads it (TCelulaDateBazaImpDyn), added or taken away in order.
    Currency Valoare(TLinieDate& Linie, int Coloana) const;
    // The sum's cell at that position, as compiling the formula makes it.
    PCelulaDate Celula(TLinieDate& Linie, int Coloana) const;

private:
    bool PeLinii_;
    std::vector<TTermen> Termeni_;
    std::string Titlu_;
};

// The sums of a template's line formulas (by the template line's position) and column
// formulas (by the template column's position, and by the column's position in the
// table's sorted list) that take this form; null where a formula does not, or there is
// none. Shared by the tables made from the template while its formulas stay as they were.
struct TFormeTabel {
    std::vector<const TFormaSuma*> Linii;
    std::vector<const TFormaSuma*> ColoaneSablon;
    std::vector<const TFormaSuma*> Coloane;
    std::vector<std::unique_ptr<TFormaSuma>> Forme;
};

} // namespace kpv
