#pragma once
// The graphic printout of a grid: its titles, column headers, rows and signatures laid out
// as a report on A4 or A3 paper (portrait when the grid asks for it, else landscape).
//
// Each sheet holds one band of items, BandaPagina: margins of 38 pixels (10 mm) on every
// side, 99 % of the height between them. Texts are measured through the given measurer,
// so the whole layout can be worked out by hand with a measurer of known numbers.
//
// Errors (std::runtime_error): "Documentul nu se incadreaza in pagina, incercati un format
// mai mare" when a scaled font size falls below 4 points; "Nu pot genera documentul
// deoarece are mai mult de 100 de pagini!" when rows are left after the 100th page; and
// whatever the grid's value events raise.
#include "print/report/IMasuratorText.h"
#include "print/report/TRaport.h"
#include "ui/controls/grid/TVokVirtualGridColumn.h"

#include <QStringList>

#include <vector>

namespace kpv {
class TVokVirtualGrid;
}

namespace kpv {

inline constexpr int MargineRaport = 38;
inline constexpr int PaginiMaximeRaport = 100;

// The band of one sheet, in layout pixels of the sheet.
QRect BandaPagina(THartie Hartie, TOrientare Orientare);

// What the printout keeps of a grid column while it lays it out (in the column's
// InfoTiparire slot, replaced at every printout).
class TInfoColoangaGrafic : public TVokColumnPrintInfo {
public:
    int InaltimeMaxima = 0;  // tallest cell label
    int LatimeMaxima = 0;    // widest cell label
    int RandulCelMaiLat = 0; // line where the widest was first met
    int Latime = 0;          // printed width
    int Stanga = 0;          // printed left edge
    int Dreapta = 0;         // Stanga + Latime
    QStringList LiniiAntet;  // the caption wrapped to the printed width
};

struct TLatimeColoana {
    int Stanga = 0;
    int Latime = 0;
    friend bool operator==(const TLatimeColoana&, const TLatimeColoana&) = default;
};

// The printed columns from the grid's widths: each gets its share of the band (rounded
// down), the last one what is left, so that together they fill the band exactly. Widths
// that add up to 0 or less share the band equally.
std::vector<TLatimeColoana> LatimiColoane(const std::vector<int>& Latimi, int LatimeBanda);

// A column caption in lines narrower than Limita: words join while the line stays
// narrower; a word alone too wide is cut from its end until it fits with "..." after it
// and stands as cut (without the dots); the last line is cut the same way when wider than
// Limita.
QStringList ImparteAntet(const QString& Nume, int Limita, IMasuratorText& Masurator, const TFontRaport& Font);

// The lines of a multi-line cell label Latime wide: a line ends at the last space before
// the text it holds reaches the width; the word after the last space is never measured.
QStringList ImparteCelula(const QString& Text, int Latime, IMasuratorText& Masurator, const TFontRaport& Font);

TRaport MacheteazaGrila(TVokVirtualGrid& Grid, THartie Hartie, IMasuratorText& Masurator);

} // namespace kpv
