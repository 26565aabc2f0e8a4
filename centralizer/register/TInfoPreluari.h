#pragma once
// The centre's register: every unit filed in the data folder with its imports, read anew
// from the folder tree by Reincarca. Main thread only.
#include "centralizer/register/TInfoUnitate.h"

#include <string>

namespace kpv {

class TInfoPreluari {
public:
    // Baza empty: DosarDateCentralizare().
    explicit TInfoPreluari(std::string Baza = {});

    const std::string& Baza() const { return Baza_; }
    TListaInfoUnitate& Unitati() { return Unitati_; }
    const TListaInfoUnitate& Unitati() const { return Unitati_; }

    // Empties the list, then reads one unit per folder directly inside the base folder
    // that holds an "info.ui" (any ".ui" below it), in name order without regard to case.
    // Folders whose names differ only by letter case are one unit: its name and fiscal code
    // come from the first folder by name that has them, its imports from all. Links are not
    // followed. A missing base folder gives an empty register.
    // Throws EroareFisierParametri when a file cannot be read; the units read before stay.
    void Reincarca();

private:
    std::string Baza_;
    TListaInfoUnitate Unitati_;
};

// The process-wide register, created on first use over DosarDateCentralizare().
TInfoPreluari& InfoPreluari();

} // namespace kpv
