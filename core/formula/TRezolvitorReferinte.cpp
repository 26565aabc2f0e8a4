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
    : Banca_(Banca), Tolerant_(Tolerant), MembriMaxim_(MembriMaxim)
{
    const TUnitate* curenta = Banca.UnitateCurenta();
    UnitateCurenta_ = UnitateEfectiva(".", curenta ? std::optional<std::string>(curenta->Cod()) : std::nullopt);
}

PCelulaDate TRezolvitorReferinte::Rezolva(const std::string& Referinta) const
{
    const TReferintaDate parti = DescompuneReferinta(Referinta);
    const std::string unitate = parti.Unitate == "." ? UnitateCurenta_ : parti.Unitate;

    TMembri membri;
    if (ContineWildcard(unitate)) {
        for (const TUnitate& u : Banca_.Unitati()) {
            if (Complet(membri))
                break;
            if (PotrivesteNume(u.Cod(), unitate))
                CautaInUnitate(u, parti.Linie, parti.Coloana, parti.Tabel, membri);
        }
    } else {
        const TUnitate* u = Banca_.Unitati().Cauta(unitate);
        if (u == nullptr)
            throw EFormula("Nu exista unitatea " + unitate);
        CautaInUnitate(*u, parti.Linie, parti.Coloana, parti.Tabel, membri);
    }

    if (membri.empty())
        return TCellDataConst::Create(0);
    if (membri.size() == 1)
        return std::move(membri.front());
    auto lista = std::make_shared<TListaCeluleDateBazaImp>();
    for (auto& membru : membri)
        lista->Adauga(std::move(membru));
    return lista;
}

void TRezolvitorReferinte::CautaInUnitate(const TUnitate& Unitate, const std::string& Linie,
                                          const std::string& Coloana, const std::string& Tabel,
                                          TMembri& Membri) const
{
    if (ContineWildcard(Tabel)) {
        for (const TTabelDate& t : Unitate.Tabele()) {
            if (Complet(Membri))
                return;
            if (PotrivesteNume(t.Id(), Tabel))
                CautaInTabel(t, Linie, Coloana, Membri);
        }
        return;
    }
    const TTabelDate* t = Unitate.Tabele().Cauta(Tabel);
    if (t == nullptr) {
        if (Tolerant_)
            return;
        throw EFormula("Nu exista tabelul: " + Tabel);
    }
    CautaInTabel(*t, Linie, Coloana, Membri);
}

void TRezolvitorReferinte::CautaInTabel(const TTabelDate& Tabel, const std::string& Linie,
                                        const std::string& Coloana, TMembri& Membri) const
{
    if (ContineWildcard(Linie)) {
        for (TLinieDate& l : Tabel.Linii()) {
            if (Complet(Membri))
                return;
            if (PotrivesteNume(l.Cod(), Linie))
                CautaInLinie(l, Coloana, Membri);
        }
        return;
    }
    TLinieDate* l = Tabel.Linii().Cauta(Linie);
    if (l == nullptr) {
        if (Tolerant_)
            return;
        throw EFormula("Nu exista linia " + Linie);
    }
    CautaInLinie(*l, Coloana, Membri);
}

void TRezolvitorReferinte::CautaInLinie(TLinieDate& Linie, const std::string& Coloana, TMembri& Membri) const
{
    const TTabelDate& tabel = *Linie.Tabel();
    if (ContineWildcard(Coloana)) {
        for (int i = 0; i < tabel.NumarColoane() && !Complet(Membri); ++i) {
            if (PotrivesteNume(tabel.Coloana(i), Coloana) && i < Linie.NumarSloturi())
                Membri.push_back(std::make_shared<TCelulaDateBazaImpDyn>(&Linie, i));
        }
        return;
    }
    const int index = tabel.IndexColoana(Coloana);
    // A row with fewer slots than its table has columns has no cell there to follow.
    if (index < 0 || index >= Linie.NumarSloturi())
        throw EFormula("Coloana " + Coloana + " nu exista");
    Membri.push_back(std::make_shared<TCelulaDateBazaImpDyn>(&Linie, index));
}

} // namespace kpv
