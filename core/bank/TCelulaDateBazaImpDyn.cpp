#include "core/bank/TCelulaDateBazaImpDyn.h"

#include "core/bank/TCelulaDateBazaImp.h"
#include "core/bank/TLinieDate.h"
#include "core/bank/TTabelDate.h"
#include "core/cells/HelperRotunjiri.h"
#include "core/cells/IListaReferinta.h"
#include "core/cells/MesajeCelule.h"

#include <stdexcept>

namespace kpv {

namespace {

// Holds the position's evaluating flag for the length of one call that goes on to the
// cell at the position, clearing it however the call ends, so that the next starts clean.
class TGardaEvaluare {
public:
    TGardaEvaluare(TLinieDate& Linie, int Coloana) : Linie_(Linie), Coloana_(Coloana) {
        if (Linie_.InEvaluare(Coloana_))
            throw std::runtime_error(MesajeCelule::ReferintaCirculara);
        Linie_.SetInEvaluare(Coloana_, true);
    }
    ~TGardaEvaluare() { Linie_.SetInEvaluare(Coloana_, false); }
    TGardaEvaluare(const TGardaEvaluare&) = delete;
    TGardaEvaluare& operator=(const TGardaEvaluare&) = delete;

    // The cell at the position; a position emptied of every cell cannot be followed.
    ICelulaDate& Tinta() const {
        ICelulaDate* Celula = Linie_.CelulaPtr(Coloana_);
        if (!Celula)
            throw std::logic_error("Pozitia " + Linie_.Cod() + ":" + std::to_string(Coloana_) + " nu are celula");
        return *Celula;
    }

private:
    TLinieDate& Linie_;
    int Coloana_;
};

} // namespace

TCelulaDateBazaImpDyn::TCelulaDateBazaImpDyn(TLinieDate* Linie, int Coloana) : Linie_(Linie), Coloana_(Coloana) {}

bool TCelulaDateBazaImpDyn::EsteText() const { return false; }

std::string TCelulaDateBazaImpDyn::CaText() const { throw std::runtime_error(MesajeCelule::CalculText); }

bool TCelulaDateBazaImpDyn::CaBoolean() const { throw std::runtime_error(MesajeCelule::CalculBoolean); }

// A stored value reads nothing further, so its read needs no guard: the common case of
// every large sum, kept to the row's slot.
Currency TCelulaDateBazaImpDyn::ValoareLa(TLinieDate& Linie, int Coloana) {
    if (Linie.EsteStocata(Coloana))
        return TCelulaDateBazaImp::ValoareLa(Linie, Coloana);
    return ValoareInlocuitaLa(Linie, Coloana);
}

Currency TCelulaDateBazaImpDyn::ValoareInlocuitaLa(TLinieDate& Linie, int Coloana) {
    // A value kept while its table is written was read in full, never from inside itself.
    const TTabelDate* Tabel = Linie.Tabel();
    Currency Valoare = 0;
    if (Tabel && Tabel->ValoareRetinuta(Linie, Coloana, Valoare))
        return Valoare;
    const TGardaEvaluare Garda(Linie, Coloana);
    if (!Linie.ValoareForma(Coloana, Valoare))
        Valoare = Garda.Tinta().Valoare();
    if (Tabel)
        Tabel->RetineValoare(Linie, Coloana, Valoare);
    return Valoare;
}

void TCelulaDateBazaImpDyn::MarcheazaLa(TLinieDate& Linie, int Coloana) {
    if (Linie.EsteStocata(Coloana)) {
        Linie.SetMarcat(Coloana, true);
        return;
    }
    const TGardaEvaluare Garda(Linie, Coloana);
    Garda.Tinta().Marcheaza();
}

bool TCelulaDateBazaImpDyn::EsteMarcataLa(TLinieDate& Linie, int Coloana) {
    if (Linie.EsteStocata(Coloana))
        return Linie.Marcat(Coloana);
    const TGardaEvaluare Garda(Linie, Coloana);
    return Garda.Tinta().EsteMarcata();
}

Currency TCelulaDateBazaImpDyn::Valoare() const { return ValoareLa(*Linie_, Coloana_); }

// Every call that goes on through a cell at the position holds the same flag as a read:
// a formula reaching its own position again would otherwise recurse without end. A
// stored value is worked on in place, as its cell would.
void TCelulaDateBazaImpDyn::SetValoare(Currency Valoare) {
    if (Linie_->EsteStocata(Coloana_)) {
        TCelulaDateBazaImp::SetValoareLa(*Linie_, Coloana_, Valoare);
        return;
    }
    const TGardaEvaluare Garda(*Linie_, Coloana_);
    // A template sum ignores writes; its cell need not be made for that.
    if (!Linie_->EsteFormaSablon(Coloana_))
        Garda.Tinta().SetValoare(Valoare);
}

bool TCelulaDateBazaImpDyn::EsteReadOnly() const {
    if (Linie_->EsteStocata(Coloana_))
        return ModRotunjire();
    const TGardaEvaluare Garda(*Linie_, Coloana_);
    return Linie_->EsteFormaSablon(Coloana_) || Garda.Tinta().EsteReadOnly();
}

bool TCelulaDateBazaImpDyn::EsteEditabila() const { return Linie_ && Linie_->EsteStocata(Coloana_) && !ModRotunjire(); }

std::string TCelulaDateBazaImpDyn::TextReferinta() const {
    if (Linie_->EsteStocata(Coloana_))
        return TCelulaDateBazaImp::TextReferintaLa(*Linie_, Coloana_);
    const TGardaEvaluare Garda(*Linie_, Coloana_);
    return Garda.Tinta().TextReferinta();
}

bool TCelulaDateBazaImpDyn::EsteCelulaStocata() const {
    if (Linie_->EsteStocata(Coloana_))
        return true;
    const TGardaEvaluare Garda(*Linie_, Coloana_);
    return Garda.Tinta().EsteCelulaStocata();
}

void TCelulaDateBazaImpDyn::Marcheaza() { MarcheazaLa(*Linie_, Coloana_); }

bool TCelulaDateBazaImpDyn::EsteMarcata() const { return EsteMarcataLa(*Linie_, Coloana_); }

void TCelulaDateBazaImpDyn::ConstruiesteReferinte(IListaReferinta& Lista, int Adancime, int AdancimeMaxima) {
    // A copy keeps the target alive should explaining it replace the position's cell.
    const PCelulaDate Celula = Linie_->Celula(Coloana_);
    if (Adancime < AdancimeMaxima)
        Celula->ConstruiesteReferinte(Lista, Adancime + 1, AdancimeMaxima);
    else
        Lista.AdaugaPointerCelula(Celula, "");
}

std::string TCelulaDateBazaImpDyn::Descriere() const {
    if (Linie_->EsteStocata(Coloana_))
        return TCelulaDateBazaImp::DescriereLa(*Linie_, Coloana_);
    const TGardaEvaluare Garda(*Linie_, Coloana_);
    return Garda.Tinta().Descriere();
}

} // namespace kpv
