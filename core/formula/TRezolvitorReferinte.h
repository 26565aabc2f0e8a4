#pragma once
// Resolves the data references of one compilation against a bank: the text between the
// braces ("row/column@table@unit", each part a name or a '*'/'?' pattern) becomes
//   - TCellDataConst 0 when nothing matches,
//   - one TCelulaDateBazaImpDyn when exactly one position matches,
//   - a TListaCeluleDateBazaImp of position references (units, tables, rows and columns in
//     list order) when several match.
// The unit "." is the bank's current unit as it is when the resolver is made, or every
// unit when there is none.
// Errors (EFormula, the text the user sees), each aborting the compilation:
//   the splitting messages of DescompuneReferinta;
//   "Nu exista unitatea <u>" and "Coloana <c> nu exista", tolerant or not;
//   "Nu exista tabelul: <t>" and "Nu exista linia <r>", only when not tolerant (a tolerant
//   resolution skips the missing table or row).
// A wildcard part that matches nothing adds nothing and raises nothing. Resolving never
// writes the bank; the cells point into its rows without owning them.
// With MembriMaxim > 0 the search stops once it has found that many positions: a caller
// that only needs to know whether a reference names one cell asks for 2.
#include "core/cells/ICelulaDate.h"

#include <string>
#include <vector>

namespace kpv {

class TBancaDeDate;
class TLinieDate;
class TTabelDate;
class TUnitate;

class TRezolvitorReferinte {
public:
    TRezolvitorReferinte(const TBancaDeDate& Banca, bool Tolerant, int MembriMaxim = 0);

    PCelulaDate Rezolva(const std::string& Referinta) const;

private:
    using TMembri = std::vector<PCelulaDate>;

    void CautaInUnitate(const TUnitate& Unitate, const std::string& Linie, const std::string& Coloana,
                        const std::string& Tabel, TMembri& Membri) const;
    void CautaInTabel(const TTabelDate& Tabel, const std::string& Linie, const std::string& Coloana,
                      TMembri& Membri) const;
    void CautaInLinie(TLinieDate& Linie, const std::string& Coloana, TMembri& Membri) const;
    bool Complet(const TMembri& Membri) const {
        return MembriMaxim_ > 0 && Membri.size() >= static_cast<std::size_t>(MembriMaxim_);
    }

    const TBancaDeDate& Banca_;
    bool Tolerant_;
    int MembriMaxim_;
    // "." stands for this pattern: the current unit's code, or "*".
    std::string UnitateCurenta_;
};

} // namespace kpv
