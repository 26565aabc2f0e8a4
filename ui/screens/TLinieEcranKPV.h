#pragma once
// One line of a table screen: the definition line's code reduced to digits and, per
// column, the literal text (a text column's definition text, "!" for a check mark, empty
// for an amount) and the live cell bound to it (null for a text column).
#include "core/cells/ICelulaDate.h"
#include "ui/controls/grid/TVokVirtualGridLine.h"

#include <QString>

#include <string>
#include <vector>

namespace kpv {

class TLinieEcranKPV : public TVokVirtualGridLine {
public:
    TLinieEcranKPV(TVokVirtualGridList* Lista, int NumarColoane)
        : TVokVirtualGridLine(Lista), Texte(static_cast<std::size_t>(NumarColoane)),
          Celule(static_cast<std::size_t>(NumarColoane)), InEvaluare(static_cast<std::size_t>(NumarColoane)) {}

    // The literal of a check-mark column.
    static QString LiteralBifa() { return QStringLiteral("!"); }

    bool EsteBifa(int Coloana) const { return Texte[static_cast<std::size_t>(Coloana)] == LiteralBifa(); }
    // The bound cell of a column of the line; null for a text column or a column outside it.
    ICelulaDate* Celula(int Coloana) const {
        return Coloana >= 0 && static_cast<std::size_t>(Coloana) < Celule.size()
                   ? Celule[static_cast<std::size_t>(Coloana)].get()
                   : nullptr;
    }

    std::string Cod;
    std::vector<QString> Texte;
    std::vector<PCelulaDate> Celule;
    // Set while an "in_doc" reference is reading the column's cell.
    std::vector<bool> InEvaluare;
};

// The table screen line a grid line of the screen is.
inline TLinieEcranKPV* LinieEcran(TVokVirtualGridLine* Obj) { return static_cast<TLinieEcranKPV*>(Obj); }
inline const TLinieEcranKPV* LinieEcran(const TVokVirtualGridLine* Obj) {
    return static_cast<const TLinieEcranKPV*>(Obj);
}

} // namespace kpv
