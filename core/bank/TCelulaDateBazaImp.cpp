/*
 * Gives access to one position of a row without holding its value, so two cell objects for the
 * same position agree. Member calls go to the row's slots and flags, mostly through static
 * functions that also serve callers with no cell object. The rounding mode is asked on each read
 * and write, so switching it takes effect at once on cells that already exist.
 */
#include "core/bank/TCelulaDateBazaImp.h"

#include "core/bank/TBancaDeDate.h"
#include "core/bank/TLinieDate.h"
#include "core/bank/TTabelDate.h"
#include "core/bank/TUnitate.h"
#include "core/cells/HelperRotunjiri.h"
#include "core/cells/IListaReferinta.h"
#include "core/cells/MesajeCelule.h"

#include <stdexcept>

namespace kpv {

namespace {

// Runs of '@' shrink to one, backslashes become '/', runs of '/' shrink to one.
std::string Curata(std::string Text) {
    std::string Rezultat;
    Rezultat.reserve(Text.size());
    for (char C : Text) {
        // Converted before the comparison below, so a mixed run shrinks too: "A\/B" becomes "A/B".
        if (C == '\\')
            C = '/';
        // Compares with the last character written, so only equal neighbours merge. An empty table
        // id therefore leaves no gap: "R/C@@U" becomes "R/C@U".
        if ((C == '@' || C == '/') && !Rezultat.empty() && Rezultat.back() == C)
            continue;
        Rezultat.push_back(C);
    }
    return Rezultat;
}

} // namespace

TCelulaDateBazaImp::TCelulaDateBazaImp(TLinieDate* Linie, int Coloana) : Linie_(Linie), Coloana_(Coloana) {}

bool TCelulaDateBazaImp::EsteText() const { return false; }

std::string TCelulaDateBazaImp::CaText() const { throw std::runtime_error(MesajeCelule::StocataText); }

bool TCelulaDateBazaImp::CaBoolean() const { throw std::runtime_error(MesajeCelule::StocataBoolean); }

Currency TCelulaDateBazaImp::Valoare() const { return ValoareLa(*Linie_, Coloana_); }

void TCelulaDateBazaImp::SetValoare(Currency Valoare) { SetValoareLa(*Linie_, Coloana_, Valoare); }

void TCelulaDateBazaImp::SetValoareLa(TLinieDate& Linie, int Coloana, Currency Valoare) {
    // Leaves before the slot is touched, so a rounded figure cannot overwrite the exact one and
    // the bank is not marked modified.
    if (ModRotunjire())
        return;
    Linie.SetValoareDirect(Coloana, Valoare);
    if (TBancaDeDate* Banca = Linie.Banca())
        Banca->SetModificat(true);
}

bool TCelulaDateBazaImp::EsteReadOnly() const { return ModRotunjire(); }

bool TCelulaDateBazaImp::EsteEditabila() const {
    // CelulaPtr makes the row's cell if there is none yet, so a cell built separately for the same
    // position compares unequal and is not editable.
    return Linie_ && Linie_->EsteStocata(Coloana_) && Linie_->CelulaPtr(Coloana_) == this && !EsteReadOnly();
}

std::string TCelulaDateBazaImp::TextReferinta() const { return TextReferintaLa(*Linie_, Coloana_); }

// The row must belong to a table; the unit may be missing, and then the text ends in "@".
std::string TCelulaDateBazaImp::TextReferintaLa(const TLinieDate& Linie, int Coloana) {
    const TTabelDate* Tabel = Linie.Tabel();
    const TUnitate* Unitate = Tabel->Unitate();
    return Curata(Linie.Cod() + "/" + Tabel->Coloana(Coloana) + "@" + Tabel->Id() + "@" +
                  (Unitate ? Unitate->Cod() : std::string()));
}

bool TCelulaDateBazaImp::EsteCelulaStocata() const { return true; }

void TCelulaDateBazaImp::Marcheaza() { Linie_->SetMarcat(Coloana_, true); }

bool TCelulaDateBazaImp::EsteMarcata() const { return Linie_->Marcat(Coloana_); }

// Both depths are ignored, since a stored value has nothing beneath it to explain.
void TCelulaDateBazaImp::ConstruiesteReferinte(IListaReferinta& Lista, int, int) {
    Lista.AdaugaPointerCelula(shared_from_this(), "");
}

std::string TCelulaDateBazaImp::Descriere() const { return DescriereLa(*Linie_, Coloana_); }

std::string TCelulaDateBazaImp::DescriereLa(const TLinieDate& Linie, int Coloana) {
    const TTabelDate* Tabel = Linie.Tabel();
    return Tabel->TitluAfisat() + ", linia " + Linie.Cod() + ", coloana " + Tabel->TitluColoana(Coloana);
}

bool TCelulaDateBazaImp::GetInversat() const { return Linie_->Inversat(Coloana_); }

void TCelulaDateBazaImp::SetInversat(bool Inversat) { Linie_->SetInversat(Coloana_, Inversat); }

// Uses the row's identity number, not its code, so rows with equal codes still differ: identity
// 12, column 3 gives "12:3".
std::string TCelulaDateBazaImp::IdCelula() const {
    return std::to_string(Linie_->Identitate()) + ":" + std::to_string(Coloana_);
}

// Measures from the exact stored value, whatever the current flip flag or mode. If the flipped
// rounding of 10.30 is 11, the cost is 0.70.
Currency TCelulaDateBazaImp::CostInversare() const {
    const Currency Stocata = Linie_->Valoare(Coloana_);
    return Bani::Absolut(Bani::Scade(RotunjesteLaUnitati(Stocata, true), Stocata));
}

} // namespace kpv
