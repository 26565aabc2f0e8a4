#pragma once
// The LOT file as found: its layout and, for every record not marked deleted, in file
// order, the texts of the fields that identify it (decoded from code page 1250 and
// trimmed). Opens exactly the path given, reads it whole and closes it; never writes.
#include "print/lot/TStructuraDBF.h"

#include <array>
#include <string>
#include <vector>

namespace kpv {

class TTabelLOT {
public:
    // Fields the export reads or writes; every one must exist.
    static const std::vector<std::string>& CampuriNecesare();

    enum TCampCitit { TIPUNT, CODSECT, CODORD, CODFORM, TIPIND, CODIND, NRVAL, NumarCampuriCitite };

    // Errors (EroareLOT): "Nu pot deschide fisierul <Cale>"; the header's
    // "Fisierul <Cale> nu este un tabel DBF valid"; "Fisierul LOT nu are campul <NUME>" for the
    // first field of CampuriNecesare it lacks; the production-index refusal; read errors.
    explicit TTabelLOT(const std::string& Cale);

    const TStructuraDBF& Structura() const { return Structura_; }
    int NumarInregistrari() const { return static_cast<int>(Inregistrari_.size()); }
    const std::string& Text(int Inregistrare, TCampCitit Camp) const {
        return Inregistrari_[static_cast<std::size_t>(Inregistrare)][Camp];
    }

private:
    std::string Cale_;
    TStructuraDBF Structura_;
    std::vector<std::array<std::string, NumarCampuriCitite>> Inregistrari_;
};

} // namespace kpv
