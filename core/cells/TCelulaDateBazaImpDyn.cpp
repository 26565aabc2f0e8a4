#include "core/cells/TCelulaDateBazaImpDyn.h"

#include "core/bank/TLinieDate.h"
#include "core/cells/IListaReferinta.h"
#include "core/cells/MesajeCelule.h"
#include "core/cells/TCelulaDateBazaImp.h"

#include <stdexcept>

namespace {

// Holds the position's evaluating flag for the length of one read, clearing it however
// the read ends, so that the next read starts clean.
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

private:
    TLinieDate& Linie_;
    int Coloana_;
};

} // namespace

TCelulaDateBazaImpDyn::TCelulaDateBazaImpDyn(TLinieDate* Linie, int Coloana)
    : Linie_(Linie), Coloana_(Coloana) {
    if (!Linie_)
        return;
    auto Stocata = std::dynamic_pointer_cast<TCelulaDateBazaImp>(Linie_->Celula(Coloana_));
    if (Stocata && Stocata->Linie() == Linie_ && Stocata->Coloana() == Coloana_)
        Stocata_ = std::move(Stocata);
}

bool TCelulaDateBazaImpDyn::EsteText() const { return false; }

std::string TCelulaDateBazaImpDyn::CaText() const {
    throw std::runtime_error(MesajeCelule::CalculText);
}

bool TCelulaDateBazaImpDyn::CaBoolean() const {
    throw std::runtime_error(MesajeCelule::CalculBoolean);
}

Currency TCelulaDateBazaImpDyn::Valoare() const {
    // A stored cell reads nothing further, so its read needs no guard: the common case of
    // every large sum, kept to the row's value.
    if (Stocata_ && Tinta() == Stocata_.get())
        return TCelulaDateBazaImp::ValoareLa(*Linie_, Coloana_);
    TGardaEvaluare Garda(*Linie_, Coloana_);
    return Tinta()->Valoare();
}

// Every call that goes on through the cell at the position holds the same flag as a read:
// a formula reaching its own position again would otherwise recurse without end.
void TCelulaDateBazaImpDyn::SetValoare(Currency Valoare) {
    TGardaEvaluare Garda(*Linie_, Coloana_);
    Tinta()->SetValoare(Valoare);
}

bool TCelulaDateBazaImpDyn::EsteReadOnly() const {
    TGardaEvaluare Garda(*Linie_, Coloana_);
    return Tinta()->EsteReadOnly();
}

std::string TCelulaDateBazaImpDyn::TextReferinta() const {
    TGardaEvaluare Garda(*Linie_, Coloana_);
    return Tinta()->TextReferinta();
}

bool TCelulaDateBazaImpDyn::EsteCelulaStocata() const {
    TGardaEvaluare Garda(*Linie_, Coloana_);
    return Tinta()->EsteCelulaStocata();
}

void TCelulaDateBazaImpDyn::Marcheaza() {
    TGardaEvaluare Garda(*Linie_, Coloana_);
    Tinta()->Marcheaza();
}

bool TCelulaDateBazaImpDyn::EsteMarcata() const {
    TGardaEvaluare Garda(*Linie_, Coloana_);
    return Tinta()->EsteMarcata();
}

void TCelulaDateBazaImpDyn::ConstruiesteReferinte(IListaReferinta& Lista, int Adancime, int AdancimeMaxima) {
    // A copy keeps the target alive should explaining it replace the position's cell.
    const PCelulaDate Celula = Linie_->Celula(Coloana_);
    if (Adancime < AdancimeMaxima)
        Celula->ConstruiesteReferinte(Lista, Adancime + 1, AdancimeMaxima);
    else
        Lista.AdaugaPointerCelula(Celula, "");
}

std::string TCelulaDateBazaImpDyn::Descriere() const {
    TGardaEvaluare Garda(*Linie_, Coloana_);
    return Tinta()->Descriere();
}
