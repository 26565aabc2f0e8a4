/*
 * Computes a signed sum over positions of one table, either directly as a number or as a summing
 * cell. Both ways walk the same terms in the same order, so they must be changed together. A line
 * formula keeps the column and varies the row; a column formula does the reverse.
 */
#include "core/bank/TFormaSuma.h"

#include "core/bank/TCelulaDateBazaImpDyn.h"
#include "core/bank/TLinieDate.h"
#include "core/bank/TSumaDeCelule.h"
#include "core/bank/TTabelDate.h"

#include <utility>

namespace kpv {

TFormaSuma::TFormaSuma(bool PeLinii, std::vector<TTermen> Termeni, std::string Titlu)
    : PeLinii_(PeLinii), Termeni_(std::move(Termeni)), Titlu_(std::move(Titlu)) {}

// Terms that are themselves replaced are evaluated in turn under their own circularity guard. For
// a line formula with terms +0 and -2 read in column 3, values 100 and 30 in those rows give 70.
// That form needs the row to have a table.
Currency TFormaSuma::Valoare(TLinieDate& Linie, int Coloana) const {
    Currency Suma = 0;
    if (PeLinii_) {
        const TListaLinieDate& Linii = Linie.Tabel()->Linii();
        for (const TTermen& Termen : Termeni_) {
            const Currency V = TCelulaDateBazaImpDyn::ValoareLa(Linii.Linie(Termen.Index), Coloana);
            Suma = Termen.Plus ? Bani::Aduna(Suma, V) : Bani::Scade(Suma, V);
        }
    } else {
        for (const TTermen& Termen : Termeni_) {
            const Currency V = TCelulaDateBazaImpDyn::ValoareLa(Linie, Termen.Index);
            Suma = Termen.Plus ? Bani::Aduna(Suma, V) : Bani::Scade(Suma, V);
        }
    }
    return Suma;
}

PCelulaDate TFormaSuma::Celula(TLinieDate& Linie, int Coloana) const {
    auto Suma = std::make_shared<TSumaDeCelule>(PeLinii_ ? Linie.Tabel()->Id() + "." + Titlu_ : Titlu_);
    Suma->Rezerva(static_cast<int>(Termeni_.size()));
    for (const TTermen& Termen : Termeni_) {
        if (PeLinii_)
            Suma->AdaugaPozitie(Termen.Plus, Linie.Tabel()->Linii().Linie(Termen.Index), Coloana);
        else
            Suma->AdaugaPozitie(Termen.Plus, Linie, Termen.Index);
    }
    return Suma;
}

} // namespace kpv
