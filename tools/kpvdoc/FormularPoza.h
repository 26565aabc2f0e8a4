#pragma once
// A blank official form drawn from a table's screen layout: titles, header lines, column
// headers, row texts and empty amount boxes, paginated on A4 at 150 dpi (portrait or
// landscape as the screen prints), each page a bilevel G4 TIFF. The overlay fields are
// "<line code>/<k>" over the amount box of the k-th amount column of each line whose code
// (its digits) is present and unique, and the "!!" keywords of the header lines and the
// signatures. The same layout gives the same bytes on every run.
#include "core/documents/TLumoDocFile.h"

#include <vector>

namespace kpv {

class TTabelGUI;

inline constexpr int DpiFormular = 150;

// Where an overlay field was drawn: the layout's line and column.
struct TCampDesenat {
    int Camp = 0; // index in Overlayuri
    int Linie = 0;
    int Coloana = 0;
};

// Fills an empty Document. Needs a QGuiApplication (fonts).
void DeseneazaFormular(const TTabelGUI& Gui, TLumoDocFile& Document, std::vector<TCampDesenat>* Desenate = nullptr);

} // namespace kpv
