#pragma once
#include <memory>
#include <string>
#include <vector>

namespace kpv {

// One line of Anexa 40b (the SVP table): the label of the "Nr rand" column, the name,
// the row code and a line formula over other rows of the table ("{10}+{11}") or "".
struct TLinieActiveDatorii {
    std::string NrCrt;
    std::string Denumire;
    std::string CodRand;
    std::string Formula;
};

// The Anexa 40b definition: 158 lines coded "01" to "158", the assets (01 to 104, from
// "TOTAL ACTIVE") then the liabilities (105 to 158, from "TOTAL DATORII"). Built on
// demand and dropped after use.
class TListaLiniiActiveDatorii {
public:
    TListaLiniiActiveDatorii();

    // Appends a line. The row code "!" becomes the line's position from 1, at least two
    // digits ("01", "99", "100"); any other code is kept as given.
    TLinieActiveDatorii& AdaugaLinie(const std::string& NrCrt, const std::string& Denumire, const std::string& Formula,
                                     const std::string& CodRand);

    int Count() const { return static_cast<int>(Linii_.size()); }
    // Throws std::out_of_range for an index outside 0..Count()-1.
    const TLinieActiveDatorii& Linie(int Index) const;

private:
    std::vector<std::unique_ptr<TLinieActiveDatorii>> Linii_;
};

} // namespace kpv
