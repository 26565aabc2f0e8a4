/*
 * Walks the bank from unit to table to row to column, narrowing by one part of the reference at
 * each level, and gathers the matching positions in one vector passed down the calls. Each level
 * either scans its list with the pattern or looks the exact name up, and only the exact lookup can
 * fail with an error. Rezolva then shapes the result by how many positions were gathered.
 */
#include "core/formula/TRezolvitorReferinte.h"

#include "core/bank/TBancaDeDate.h"
#include "core/bank/TCelulaDateBazaImpDyn.h"
#include "core/bank/TLinieDate.h"
#include "core/bank/TTabelDate.h"
#include "core/bank/TUnitate.h"
#include "core/cells/TCellDataConst.h"
#include "core/cells/TListaCeluleDateBazaImp.h"
#include "core/formula/EFormula.h"
#include "core/formula/PotrivesteNume.h"
#include "core/formula/TReferintaDate.h"

#include <optional>

namespace kpv {

TRezolvitorReferinte::TRezolvitorReferinte(const TBancaDeDate& Banca, bool Tolerant, int MembriMaxim)
    : Banca_(Banca), Tolerant_(Tolerant), MembriMaxim_(MembriMaxim) {
    const TUnitate* Curenta = Banca.UnitateCurenta();
    // Without a current unit this is "*", so a "." reference takes the wildcard branch of Rezolva
    // and cannot fail for a missing unit.
    UnitateCurenta_ = UnitateEfectiva(".", Curenta ? std::optional<std::string>(Curenta->Cod()) : std::nullopt);
}

PCelulaDate TRezolvitorReferinte::Rezolva(const std::string& Referinta) const {
    const TReferintaDate Parti = DescompuneReferinta(Referinta);
    const std::string Unitate = Parti.Unitate == "." ? UnitateCurenta_ : Parti.Unitate;

    TMembri Membri;
    if (ContineWildcard(Unitate)) {
        for (const TUnitate& U : Banca_.Unitati()) {
            if (Complet(Membri))
                break;
            if (PotrivesteNume(U.Cod(), Unitate))
                CautaInUnitate(U, Parti.Linie, Parti.Coloana, Parti.Tabel, Membri);
        }
    } else {
        const TUnitate* U = Banca_.Unitati().Cauta(Unitate);
        if (U == nullptr)
            throw EFormula("Nu exista unitatea " + Unitate);
        CautaInUnitate(*U, Parti.Linie, Parti.Coloana, Parti.Tabel, Membri);
    }

    if (Membri.empty())
        return TCellDataConst::Create(0);
    // A single match is returned bare, not as a list of one, even when the reference was written
    // with wildcards.
    if (Membri.size() == 1)
        return std::move(Membri.front());
    auto Lista = std::make_shared<TListaCeluleDateBazaImp>();
    for (auto& Membru : Membri)
        Lista->Adauga(std::move(Membru));
    return Lista;
}

void TRezolvitorReferinte::CautaInUnitate(const TUnitate& Unitate, const std::string& Linie, const std::string& Coloana,
                                          const std::string& Tabel, TMembri& Membri) const {
    if (ContineWildcard(Tabel)) {
        for (const TTabelDate& T : Unitate.Tabele()) {
            if (Complet(Membri))
                return;
            if (PotrivesteNume(T.Id(), Tabel))
                CautaInTabel(T, Linie, Coloana, Membri);
        }
        return;
    }
    // An exact table name is required in each unit visited: when not tolerant, "r/c@T@*" fails at
    // the first matching unit that lacks T, even if an earlier unit had it.
    const TTabelDate* T = Unitate.Tabele().Cauta(Tabel);
    if (T == nullptr) {
        if (Tolerant_)
            return;
        throw EFormula("Nu exista tabelul: " + Tabel);
    }
    CautaInTabel(*T, Linie, Coloana, Membri);
}

void TRezolvitorReferinte::CautaInTabel(const TTabelDate& Tabel, const std::string& Linie, const std::string& Coloana,
                                        TMembri& Membri) const {
    if (ContineWildcard(Linie)) {
        for (TLinieDate& L : Tabel.Linii()) {
            if (Complet(Membri))
                return;
            if (PotrivesteNume(L.Cod(), Linie))
                CautaInLinie(L, Coloana, Membri);
        }
        return;
    }
    TLinieDate* L = Tabel.Linii().Cauta(Linie);
    // As with tables, a wildcard table part does not soften this: each table reached must have the
    // row unless the resolution is tolerant.
    if (L == nullptr) {
        if (Tolerant_)
            return;
        throw EFormula("Nu exista linia " + Linie);
    }
    CautaInLinie(*L, Coloana, Membri);
}

void TRezolvitorReferinte::CautaInLinie(TLinieDate& Linie, const std::string& Coloana, TMembri& Membri) const {
    const TTabelDate& Tabel = *Linie.Tabel();
    if (ContineWildcard(Coloana)) {
        for (int I = 0; I < Tabel.NumarColoane() && !Complet(Membri); ++I) {
            // Columns past the row's last slot are skipped here, while the exact name below raises
            // an error for them. With 5 columns and 3 slots, "*" yields the cells 0 to 2.
            if (PotrivesteNume(Tabel.Coloana(I), Coloana) && I < Linie.NumarSloturi())
                Membri.push_back(std::make_shared<TCelulaDateBazaImpDyn>(&Linie, I));
        }
        return;
    }
    const int Index = Tabel.IndexColoana(Coloana);
    // A row with fewer slots than its table has columns has no cell there to follow.
    if (Index < 0 || Index >= Linie.NumarSloturi())
        throw EFormula("Coloana " + Coloana + " nu exista");
    Membri.push_back(std::make_shared<TCelulaDateBazaImpDyn>(&Linie, Index));
}

} // namespace kpv
