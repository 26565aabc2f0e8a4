/*
 * Computes a signed sum over a flat list of terms, each either a cell or the bare addresses of a
 * slot's value and flags. AdaugaTermen takes in new terms and keeps three facts about the list:
 * only positions, something subtracted, one distance from value to flags. Valoare picks its path
 * by them: an unchecked 64-bit pass over the leading positions followed by checked steps, or
 * checked steps throughout. Marking and explaining walk the same list and forward to the terms.
 */
#include "core/bank/TSumaDeCelule.h"

#include "core/bank/TCelulaDateBazaImpDyn.h"
#include "core/cells/HelperRotunjiri.h"
#include "core/cells/IListaReferinta.h"
#include "core/cells/MesajeCelule.h"
#include "core/text/TextFormat.h"

#include <algorithm>
#include <bit>
#include <cstddef>
#include <new>
#include <span>
#include <stdexcept>
#include <typeinfo>
#include <utility>

namespace kpv {

// Coloana_ starts at -1, the sign of a cell term, and turns non-negative only when the addresses
// are taken. A null cell also becomes a cell term.
TSumaDeCelule::TTermen::TTermen(PCelulaDate Celula, bool Plus) : Coloana_(-1), Plus_(Plus) {
    // Only a plain position reference becomes a position; a cell derived from it may do
    // more than name the position.
    const ICelulaDate* Cell = Celula.get();
    if (Cell && typeid(*Cell) == typeid(TCelulaDateBazaImpDyn)) {
        const auto& Referinta = static_cast<const TCelulaDateBazaImpDyn&>(*Cell);
        if (TLinieDate* L = Referinta.Linie();
            L && Referinta.Coloana() >= 0 && Referinta.Coloana() < L->NumarSloturi()) {
            // From here the union holds Pozitie_. The addresses own nothing, so the row has to
            // outlive the sum.
            Coloana_ = Referinta.Coloana();
            Pozitie_.Valoare = L->AdresaValoare(Coloana_);
            Pozitie_.Stare = L->AdresaStare(Coloana_);
            return;
        }
    }
    ::new (&Celula_) PCelulaDate(std::move(Celula));
}

TSumaDeCelule::TTermen::TTermen(TLinieDate& Linie, int Coloana, bool Plus) : Coloana_(Coloana), Plus_(Plus) {
    Pozitie_.Valoare = Linie.AdresaValoare(Coloana);
    Pozitie_.Stare = Linie.AdresaStare(Coloana);
}

// Alt keeps its tag: a moved-from cell term still holds an empty PCelulaDate, which its destructor
// must destroy.
TSumaDeCelule::TTermen::TTermen(TTermen&& Alt) noexcept : Coloana_(Alt.Coloana_), Plus_(Alt.Plus_) {
    if (EstePozitie())
        Pozitie_ = Alt.Pozitie_;
    else
        ::new (&Celula_) PCelulaDate(std::move(Alt.Celula_));
}

TSumaDeCelule::TTermen::~TTermen() {
    if (!EstePozitie())
        Celula_.~PCelulaDate();
}

PCelulaDate TSumaDeCelule::TTermen::Celula() const {
    if (EstePozitie())
        return std::make_shared<TCelulaDateBazaImpDyn>(&Linie(), Coloana_);
    return Celula_;
}

TSumaDeCelule::TSumaDeCelule(std::string NumeFormula)
    : NumeFormula_(std::make_shared<const std::string>(std::move(NumeFormula))) {}

TSumaDeCelule::TSumaDeCelule(std::shared_ptr<const std::string> NumeFormula) : NumeFormula_(std::move(NumeFormula)) {}

void TSumaDeCelule::Rezerva(int Numar) { Termeni_.reserve(static_cast<std::size_t>(std::max(Numar, 0))); }

int TSumaDeCelule::Numar() const { return static_cast<int>(Termeni_.size()); }

const TSumaDeCelule::TTermen& TSumaDeCelule::TermenLa(int Index) const {
    if (Index < 0 || static_cast<std::size_t>(Index) >= Termeni_.size())
        throw std::out_of_range("TSumaDeCelule: termenul " + std::to_string(Index));
    return Termeni_[static_cast<std::size_t>(Index)];
}

std::shared_ptr<ICelulaSuma> TSumaDeCelule::Termen(int Index) const {
    (void)TermenLa(Index);
    return std::make_shared<TLinieSumaDeCelule>(std::static_pointer_cast<const TSumaDeCelule>(shared_from_this()),
                                                Index);
}

PCelulaDate TSumaDeCelule::CelulaTermen(int Index) const { return TermenLa(Index).Celula(); }

TLinieDate* TSumaDeCelule::LinieTermen(int Index, int& Coloana) const {
    const TTermen& Termen = TermenLa(Index);
    if (!Termen.EstePozitie())
        return nullptr;
    Coloana = Termen.Coloana();
    return &Termen.Linie();
}

ICelulaDate* TSumaDeCelule::CelulaTermenProprie(int Index) const {
    const TTermen& Termen = TermenLa(Index);
    return Termen.EstePozitie() ? nullptr : &Termen.CelulaRef();
}

void TSumaDeCelule::AdaugaTermen(TTermen&& Termen) {
    const TTermen& Adaugat = Termeni_.emplace_back(std::move(Termen));
    AreMinus_ = AreMinus_ || !Adaugat.Plus();
    DoarPozitii_ = DoarPozitii_ && Adaugat.EstePozitie();
    const std::ptrdiff_t Deplasare = DoarPozitii_ ? reinterpret_cast<const std::byte*>(Adaugat.AdresaStare()) -
                                                        reinterpret_cast<const std::byte*>(Adaugat.AdresaValoare())
                                                  : -1;
    // The first term sets the distance and each later one must match it. Distances of 40, 40 and
    // 24 bytes leave 40, 40, -1; a further 40 no longer equals the -1, so the shared distance
    // stays lost.
    const bool Comuna =
        (Termeni_.size() == 1 || Deplasare == DeplasareStare_) && std::in_range<std::int32_t>(Deplasare);
    DeplasareStare_ = Comuna ? static_cast<std::int32_t>(Deplasare) : -1;
}

void TSumaDeCelule::Adauga(bool Plus, PCelulaDate Celula) { AdaugaTermen(TTermen(std::move(Celula), Plus)); }

// A column outside the row has no slot to point to. The reference built for it fails the same
// range test in TTermen's constructor and stays a cell term.
void TSumaDeCelule::AdaugaPozitie(bool Plus, TLinieDate& Linie, int Coloana) {
    if (Coloana >= 0 && Coloana < Linie.NumarSloturi())
        AdaugaTermen(TTermen(Linie, Coloana, Plus));
    else
        Adauga(Plus, std::make_shared<TCelulaDateBazaImpDyn>(&Linie, Coloana));
}

void TSumaDeCelule::SetPlusTermen(int Index, bool Plus) {
    const_cast<TTermen&>(TermenLa(Index)).SetPlus(Plus);
    // Turning one term to plus may remove the last minus, so the flag is worked out again over all
    // terms; the other two facts do not depend on signs.
    AreMinus_ = std::any_of(Termeni_.begin(), Termeni_.end(), [](const TTermen& Termen) { return !Termen.Plus(); });
}

bool TSumaDeCelule::EsteText() const { return false; }

std::string TSumaDeCelule::CaText() const { throw std::runtime_error(MesajeCelule::SumaText); }

bool TSumaDeCelule::CaBoolean() const { throw std::runtime_error(MesajeCelule::SumaBoolean); }

Currency TSumaDeCelule::Valoare() const {
    // The rounding mode does not change while a sum is read.
    const bool Rotunjire = ModRotunjire();
    if (DoarPozitii_ && !Rotunjire) {
        // The common case of every large sum: positions whose stored values are read as
        // they are. Those before the first replaced one go in at once, the rest in order.
        const TInceput Inceput = AdunaPozitiiStocate();
        // The total so far is exact and none of its running totals left 64 bits, so going on from
        // it gives the result, or the overflow error, that adding term by term from 0 would. With
        // Numar 0 the loop takes all the terms.
        Currency Suma = Inceput.Suma;
        for (const TTermen& Termen : std::span(Termeni_.begin() + Inceput.Numar, Termeni_.end())) {
            Currency V;
            if (Termen.Stare() & TLinieDate::StareInlocuita) [[unlikely]]
                V = TCelulaDateBazaImpDyn::ValoareInlocuitaLa(Termen.Linie(), Termen.Coloana());
            else
                V = *Termen.AdresaValoare();
            Suma = Termen.Plus() ? Bani::Aduna(Suma, V) : Bani::Scade(Suma, V);
        }
        return Suma;
    }
    Currency Suma = 0;
    for (const TTermen& Termen : Termeni_) {
        Currency V;
        if (!Termen.EstePozitie()) {
            V = Termen.CelulaRef().Valoare();
        } else {
            const std::uint8_t Stare = Termen.Stare();
            // Rounding applies to each stored value before it is added, not to the total; a
            // replaced value is used as ValoareInlocuitaLa gives it.
            if (Stare & TLinieDate::StareInlocuita) [[unlikely]]
                V = TCelulaDateBazaImpDyn::ValoareInlocuitaLa(Termen.Linie(), Termen.Coloana());
            else if (Rotunjire) [[unlikely]]
                V = RotunjesteLaUnitati(*Termen.AdresaValoare(), (Stare & TLinieDate::StareInversat) != 0);
            else
                V = *Termen.AdresaValoare();
        }
        Suma = Termen.Plus() ? Bani::Aduna(Suma, V) : Bani::Scade(Suma, V);
    }
    return Suma;
}

TSumaDeCelule::TInceput TSumaDeCelule::AdunaPozitiiStocate() const {
    if (Termeni_.empty())
        return {};
    // Limita is the largest power of two with Numar * Limita < 2^63. After k terms each
    // within [-Limita, Limita] a running total lies within k * Limita: none overflows, in any
    // order, and the sum taken modulo 2^64 is the exact one.
    const std::uint64_t Limita = std::uint64_t{1} << (63 - std::bit_width(Termeni_.size()));
    // No test of the running total per term: a value V outside [-Limita, Limita) shows as a
    // bit of V + Limita at or above 2 * Limita.
    std::uint64_t Total = 0;
    std::uint64_t Depasiri = 0;
    const std::int32_t Deplasare = DeplasareStare_;
    const TTermen* Termen = Termeni_.begin();
    for (; Termen != Termeni_.end(); ++Termen) {
        const Currency* Adresa = Termen->AdresaValoare();
        // One distance for all terms spares loading each term's flags address.
        const std::uint8_t Stare =
            Deplasare >= 0 ? reinterpret_cast<const std::uint8_t*>(Adresa)[Deplasare] : Termen->Stare();
        if (Stare & TLinieDate::StareInlocuita) [[unlikely]]
            break;
        const auto V = static_cast<std::uint64_t>(*Adresa);
        Total += V;
        // With Limita 2^60, V = -1 gives 2^60 - 1 and passes, while V = 2^60 gives 2^61 and V =
        // -2^60 - 1 wraps to 2^64 - 1. The OR keeps such a high bit whatever follows, for the one
        // test after the loop.
        Depasiri |= V + Limita;
    }
    // One value too large discards the whole pass, even if the total would have fitted; Valoare
    // then starts from 0 with checked steps.
    if (Depasiri >= 2 * Limita)
        return {};
    const std::span Adunati(Termeni_.begin(), Termen);
    // Every value went in added: a subtracted one is taken back twice.
    if (AreMinus_) {
        // For +5 and -3 the first loop gave 8; taking away 2 * 3 leaves 2. This keeps the sign
        // test out of the first loop.
        for (const TTermen& Scazut : Adunati)
            if (!Scazut.Plus())
                Total -= 2 * static_cast<std::uint64_t>(*Scazut.AdresaValoare());
    }
    return {Adunati.size(), static_cast<Currency>(Total)};
}

void TSumaDeCelule::SetValoare(Currency) {}

bool TSumaDeCelule::EsteReadOnly() const { return true; }

std::string TSumaDeCelule::TextReferinta() const { return MesajeCelule::ReferintaCalcul; }

bool TSumaDeCelule::EsteCelulaStocata() const { return false; }

// The sum has no mark of its own: marking goes to its terms, and EsteMarcata answers from them, so
// an empty sum is never marked.
void TSumaDeCelule::Marcheaza() {
    for (const TTermen& Termen : Termeni_) {
        if (Termen.EstePozitie())
            TCelulaDateBazaImpDyn::MarcheazaLa(Termen.Linie(), Termen.Coloana());
        else
            Termen.CelulaRef().Marcheaza();
    }
}

bool TSumaDeCelule::EsteMarcata() const {
    for (const TTermen& Termen : Termeni_) {
        const bool Marcata = Termen.EstePozitie()
                                 ? TCelulaDateBazaImpDyn::EsteMarcataLa(Termen.Linie(), Termen.Coloana())
                                 : Termen.CelulaRef().EsteMarcata();
        if (Marcata)
            return true;
    }
    return false;
}

// Neither depth argument is looked at; each term goes to Lista as a cell, a position as a
// reference made for the call.
void TSumaDeCelule::ConstruiesteReferinte(IListaReferinta& Lista, int, int) {
    for (const TTermen& Termen : Termeni_)
        Lista.AdaugaPointerCelula(Termen.Celula(), Termen.Plus() ? "+ " : "- ");
}

std::string TSumaDeCelule::Descriere() const {
    // Trimmed like any displayed text: blanks and control characters at both ends go.
    return kpv::TrimBlanks("Suma: " + *NumeFormula_);
}

} // namespace kpv
