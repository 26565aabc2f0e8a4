#include "core/bank/TSumaDeCelule.h"

#include "core/bank/TCelulaDateBazaImpDyn.h"
#include "core/cells/HelperRotunjiri.h"
#include "core/cells/IListaReferinta.h"
#include "core/cells/MesajeCelule.h"
#include "core/text/TextFormat.h"

#include <algorithm>
#include <new>
#include <stdexcept>
#include <typeinfo>

namespace kpv {

TSumaDeCelule::TTermen::TTermen(PCelulaDate Celula, bool Plus) : Coloana_(-1), Plus_(Plus) {
    // Only a plain position reference becomes a position; a cell derived from it may do
    // more than name the position.
    const ICelulaDate* Cell = Celula.get();
    if (Cell && typeid(*Cell) == typeid(TCelulaDateBazaImpDyn)) {
        const auto& Referinta = static_cast<const TCelulaDateBazaImpDyn&>(*Cell);
        if (TLinieDate* L = Referinta.Linie();
            L && Referinta.Coloana() >= 0 && Referinta.Coloana() < L->NumarSloturi()) {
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

void TSumaDeCelule::Adauga(bool Plus, PCelulaDate Celula) {
    Termeni_.emplace_back(std::move(Celula), Plus);
    DoarPozitii_ = DoarPozitii_ && Termeni_[Termeni_.size() - 1].EstePozitie();
}

void TSumaDeCelule::AdaugaPozitie(bool Plus, TLinieDate& Linie, int Coloana) {
    if (Coloana >= 0 && Coloana < Linie.NumarSloturi())
        Termeni_.emplace_back(Linie, Coloana, Plus);
    else
        Adauga(Plus, std::make_shared<TCelulaDateBazaImpDyn>(&Linie, Coloana));
}

bool TSumaDeCelule::EsteText() const { return false; }

std::string TSumaDeCelule::CaText() const { throw std::runtime_error(MesajeCelule::SumaText); }

bool TSumaDeCelule::CaBoolean() const { throw std::runtime_error(MesajeCelule::SumaBoolean); }

Currency TSumaDeCelule::Valoare() const {
    // The rounding mode does not change while a sum is read.
    const bool Rotunjire = ModRotunjire();
    Currency Suma = 0;
    if (DoarPozitii_ && !Rotunjire) {
        // The common case of every large sum: positions whose stored values are read as
        // they are, with no other test per term.
        for (const TTermen& Termen : Termeni_) {
            Currency V;
            if (Termen.Stare() & TLinieDate::StareInlocuita) [[unlikely]]
                V = TCelulaDateBazaImpDyn::ValoareInlocuitaLa(Termen.Linie(), Termen.Coloana());
            else
                V = *Termen.AdresaValoare();
            Suma = Termen.Plus() ? Bani::Aduna(Suma, V) : Bani::Scade(Suma, V);
        }
        return Suma;
    }
    for (const TTermen& Termen : Termeni_) {
        Currency V;
        if (!Termen.EstePozitie()) {
            V = Termen.CelulaRef().Valoare();
        } else {
            const std::uint8_t Stare = Termen.Stare();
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

void TSumaDeCelule::SetValoare(Currency) {}

bool TSumaDeCelule::EsteReadOnly() const { return true; }

std::string TSumaDeCelule::TextReferinta() const { return MesajeCelule::ReferintaCalcul; }

bool TSumaDeCelule::EsteCelulaStocata() const { return false; }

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

void TSumaDeCelule::ConstruiesteReferinte(IListaReferinta& Lista, int, int) {
    for (const TTermen& Termen : Termeni_)
        Lista.AdaugaPointerCelula(Termen.Celula(), Termen.Plus() ? "+ " : "- ");
}

std::string TSumaDeCelule::Descriere() const {
    // Trimmed like any displayed text: blanks and control characters at both ends go.
    return kpv::TrimBlanks("Suma: " + *NumeFormula_);
}

} // namespace kpv
