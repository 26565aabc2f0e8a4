/*
 * Keeps a button enabled while the grid's focused cell is bound and takes no input, and opens the
 * formula dialog for that cell on request. The timer tick and ExplicaFormula share one test,
 * CelulaDeExplicat; the second call repeats it because focus can move between two ticks while the
 * button still shows the earlier answer.
 */
#include "ui/screens/TExplicatieFormula.h"

#include "ui/controls/grid/TVokVirtualGrid.h"
#include "ui/controls/grid/VokEventGuard.h"
#include "ui/formula/TInfoFormula1.h"
#include "ui/screens/TLegareCelule.h"
#include "ui/screens/TLinieEcranKPV.h"

#include <QPushButton>
#include <QTimer>

namespace kpv {

TExplicatieFormula::TExplicatieFormula(TVokVirtualGrid& Grila, TLegareCelule& Legare, QPushButton& Buton,
                                       QWidget& Parinte, std::function<IDialogService&()> Mesaje)
    : G_(Grila), Legare_(Legare), Buton_(Buton), Parinte_(Parinte), Mesaje_(std::move(Mesaje)),
      Timer1_(new QTimer(&Parinte)) {
    Timer1_->setInterval(400);
    QObject::connect(Timer1_, &QTimer::timeout, &Parinte, [this] { VokRunGuarded([&] { Timer1Timer(); }); });
    Timer1_->start();
}

bool TExplicatieFormula::CelulaCurenta(TLinieEcranKPV*& Linie, int& Coloana) const {
    const int Rand = G_.Row();
    // Row 0 is the header, so grid row N stands for line N - 1: with 3 lines, rows 1 to 3 pass and
    // row 3 reads Items(2).
    if (Rand < 1 || Rand > G_.Linii().Count() || G_.Col() >= G_.Coloane().Count())
        return false;
    Linie = LinieEcran(G_.Linii().Items(Rand - 1));
    Coloana = G_.Col();
    return true;
}

namespace {

// The focused cell when it is bound and computed (or a formula of its position).
PCelulaDate CelulaDeExplicat(const TExplicatieFormula& Explicatie, const TLegareCelule& Legare) {
    TLinieEcranKPV* Linie = nullptr;
    int Coloana = 0;
    if (!Explicatie.CelulaCurenta(Linie, Coloana) || !Linie->Celula(Coloana) || Legare.CelulaEditabila(Linie, Coloana))
        return nullptr;
    return Linie->Celule[static_cast<std::size_t>(Coloana)];
}

} // namespace

void TExplicatieFormula::Timer1Timer() {
    const bool Activ = CelulaDeExplicat(*this, Legare_) != nullptr;
    if (Buton_.isEnabled() != Activ)
        Buton_.setEnabled(Activ);
}

void TExplicatieFormula::ExplicaFormula() {
    // Holding a shared pointer keeps the cell alive while the dialog is open.
    const PCelulaDate Celula = CelulaDeExplicat(*this, Legare_);
    if (!Celula)
        return;
    {
        TInfoFormula1 Dialog(&Parinte_);
        Dialog.SetMesaje(&Mesaje_());
        Dialog.Afiseaza(Celula);
    }
    G_.InvalidateGrid();
}

} // namespace kpv
