/*
 * Reads another line's cell on behalf of an in_doc call. Linie finds the line by code and keeps
 * it, CuCelula guards the read against loops, and Valoare and ConstruiesteReferinte pass through
 * both. The text and boolean conversions throw, and SetValoare does nothing.
 */
#include "ui/screens/TReferintaLinieTabel.h"

#include "core/cells/IListaReferinta.h"
#include "ui/controls/grid/TVokVirtualGrid.h"
#include "ui/screens/TLinieEcranKPV.h"

#include <stdexcept>

namespace kpv {

TReferintaLinieTabel::TReferintaLinieTabel(std::string Cod, int Coloana, TVokVirtualGrid& Grid)
    : Cod_(std::move(Cod)), Coloana_(Coloana), Grid_(Grid) {}

TLinieEcranKPV& TReferintaLinieTabel::Linie() const {
    // The kept pointer holds only while the grid keeps its lines. A failed search keeps nothing,
    // so the next read searches again.
    if (!Linie_) {
        const TVokVirtualGridList& Linii = Grid_.Linii();
        for (int I = 0; I < Linii.Count(); ++I) {
            auto* Candidata = dynamic_cast<TLinieEcranKPV*>(Linii.Items(I));
            if (Candidata && Candidata->Cod == Cod_)
                Linie_ = Candidata;
        }
        if (!Linie_)
            throw std::runtime_error("NU gasesc linia cu codul " + Cod_);
    }
    return *Linie_;
}

template <class Fn>
auto TReferintaLinieTabel::CuCelula(Fn&& F) const {
    TLinieEcranKPV& L = Linie();
    const auto C = static_cast<std::size_t>(Coloana_);
    if (C >= L.InEvaluare.size())
        throw std::runtime_error("NU gasesc linia cu codul " + Cod_);
    // If A reads B and B reads A, reading A flags B, then A, and the second request for B throws
    // here.
    if (L.InEvaluare[C])
        throw std::runtime_error("Apel recursiv linia " + Cod_);
    // Declared after the test, so a refused nested read leaves the outer read's flag set; the
    // destructor clears it when F returns or throws.
    struct TGarda {
        std::vector<bool>& Indicatori;
        std::size_t C;
        ~TGarda() { Indicatori[C] = false; }
    } Garda{L.InEvaluare, C};
    L.InEvaluare[C] = true;
    return F(L.Celule[C]);
}

bool TReferintaLinieTabel::EsteText() const { return false; }

std::string TReferintaLinieTabel::CaText() const { throw std::runtime_error("Nu stiu converti currency la string"); }

bool TReferintaLinieTabel::CaBoolean() const { throw std::runtime_error("Nu stiu converti currency la boolean"); }

Currency TReferintaLinieTabel::Valoare() const {
    return CuCelula([](const PCelulaDate& Celula) { return Celula ? Celula->Valoare() : Currency{0}; });
}

void TReferintaLinieTabel::SetValoare(Currency) {}

bool TReferintaLinieTabel::EsteReadOnly() const { return false; }

std::string TReferintaLinieTabel::TextReferinta() const { return "!!expr"; }

bool TReferintaLinieTabel::EsteCelulaStocata() const { return false; }

void TReferintaLinieTabel::Marcheaza() {}

bool TReferintaLinieTabel::EsteMarcata() const { return false; }

void TReferintaLinieTabel::ConstruiesteReferinte(IListaReferinta& Lista, int Adancime, int AdancimeMaxima) {
    if (Adancime >= AdancimeMaxima) {
        Lista.AdaugaPointerCelula(shared_from_this(), "");
        return;
    }
    // The depth is passed on unchanged, so the reference adds no level of its own.
    CuCelula([&](const PCelulaDate& Celula) {
        if (Celula)
            Celula->ConstruiesteReferinte(Lista, Adancime, AdancimeMaxima);
        return 0;
    });
}

std::string TReferintaLinieTabel::Descriere() const { return {}; }

} // namespace kpv
