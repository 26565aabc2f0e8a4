#include "core/cells/TCelulaDateBazaImpDyn.h"

#include "core/bank/TLinieDate.h"
#include "core/cells/IListaReferinta.h"
#include "core/cells/MesajeCelule.h"

#include <stdexcept>

namespace {

// Holds the position's evaluating flag for the length of one read, clearing it however
// the read ends, so that the next read starts clean.
class TGardaEvaluare {
public:
    TGardaEvaluare(std::vector<bool>& Indicatori, int Coloana) : Indicatori_(Indicatori), Coloana_(Coloana) {
        if (Indicatori_[Coloana_])
            throw std::runtime_error(MesajeCelule::ReferintaCirculara);
        Indicatori_[Coloana_] = true;
    }
    ~TGardaEvaluare() { Indicatori_[Coloana_] = false; }
    TGardaEvaluare(const TGardaEvaluare&) = delete;
    TGardaEvaluare& operator=(const TGardaEvaluare&) = delete;

private:
    std::vector<bool>& Indicatori_;
    int Coloana_;
};

} // namespace

TCelulaDateBazaImpDyn::TCelulaDateBazaImpDyn(TLinieDate* Linie, int Coloana)
    : Linie_(Linie), Coloana_(Coloana) {}

const PCelulaDate& TCelulaDateBazaImpDyn::Tinta() const { return Linie_->Celule[Coloana_]; }

bool TCelulaDateBazaImpDyn::EsteText() const { return false; }

std::string TCelulaDateBazaImpDyn::CaText() const {
    throw std::runtime_error(MesajeCelule::CalculText);
}

bool TCelulaDateBazaImpDyn::CaBoolean() const {
    throw std::runtime_error(MesajeCelule::CalculBoolean);
}

Currency TCelulaDateBazaImpDyn::Valoare() const {
    TGardaEvaluare Garda(Linie_->InEvaluare, Coloana_);
    return Tinta()->Valoare();
}

void TCelulaDateBazaImpDyn::SetValoare(Currency Valoare) { Tinta()->SetValoare(Valoare); }

bool TCelulaDateBazaImpDyn::EsteReadOnly() const { return Tinta()->EsteReadOnly(); }

std::string TCelulaDateBazaImpDyn::TextReferinta() const { return Tinta()->TextReferinta(); }

bool TCelulaDateBazaImpDyn::EsteCelulaStocata() const { return Tinta()->EsteCelulaStocata(); }

void TCelulaDateBazaImpDyn::Marcheaza() { Tinta()->Marcheaza(); }

bool TCelulaDateBazaImpDyn::EsteMarcata() const { return Tinta()->EsteMarcata(); }

void TCelulaDateBazaImpDyn::ConstruiesteReferinte(IListaReferinta& Lista, int Adancime, int AdancimeMaxima) {
    // A copy keeps the target alive should explaining it replace the position's cell.
    const PCelulaDate Celula = Tinta();
    if (Adancime < AdancimeMaxima)
        Celula->ConstruiesteReferinte(Lista, Adancime + 1, AdancimeMaxima);
    else
        Lista.AdaugaPointerCelula(Celula, "");
}

std::string TCelulaDateBazaImpDyn::Descriere() const { return Tinta()->Descriere(); }
