/*
 * Runs the explanation of a cell as a modal dialog with a loop of its own, and chains further
 * dialogs for its terms. Afiseaza fills the frame, shows the window and waits in the loop; done()
 * stores the result and ends that loop. RzBitBtn1Click hides this window, runs a nested dialog of
 * the same class and decides from its result whether to stay or close too.
 */
#include "ui/formula/TInfoFormula1.h"

#include "core/interaction/DialogService.h"
#include "ui/controls/grid/TVokVirtualGrid.h"
#include "ui/controls/grid/VokEventGuard.h"
#include "ui/formula/StilButoane.h"
#include "ui/formula/TFrameInfoFormula.h"
#include "ui/util/FormPlacement.h"
#include "ui/util/QtDialogService.h"

#include <QEventLoop>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace kpv {

TInfoFormula1::TInfoFormula1(QWidget* Parinte) : QDialog(Parinte), MesajeImplicite_(this) {
    setWindowTitle(QStringLiteral("Informatii formula"));
    setSizeGripEnabled(true);
    resize(760, 420);

    F1_ = new TFrameInfoFormula(this);
    Ok_ = new QPushButton(QStringLiteral("Ok"), this);
    RzBitBtn1_ = new QPushButton(QStringLiteral("Explicatii"), this);
    RzBitBtn2_ = new QPushButton(QStringLiteral("Inapoi"), this);
    RzBitBtn2_->setVisible(false);
    for (QPushButton* Buton : {Ok_, RzBitBtn1_, RzBitBtn2_}) {
        AplicaStilButon(Buton);
        Buton->setMinimumWidth(100);
    }
    Ok_->setDefault(true);

    auto* Dreapta = new QVBoxLayout;
    Dreapta->addWidget(Ok_);
    Dreapta->addWidget(RzBitBtn1_);
    Dreapta->addWidget(RzBitBtn2_);
    Dreapta->addStretch();
    auto* Asezare = new QHBoxLayout(this);
    Asezare->setContentsMargins(8, 8, 8, 8);
    Asezare->addWidget(F1_, 1);
    Asezare->addLayout(Dreapta);

    connect(Ok_, &QPushButton::clicked, this, &TInfoFormula1::OkClick);
    connect(RzBitBtn1_, &QPushButton::clicked, this, [this] { VokRunGuarded([&] { RzBitBtn1Click(); }); });
    connect(RzBitBtn2_, &QPushButton::clicked, this, &TInfoFormula1::RzBitBtn2Click);

    CenterFormOnWorkArea(this);
}

TInfoFormula1::~TInfoFormula1() = default;

void TInfoFormula1::SetMesaje(IDialogService* Mesaje) { Mesaje_ = Mesaje; }

void TInfoFormula1::SetImbricat(bool Imbricat) { RzBitBtn2_->setVisible(Imbricat); }

int TInfoFormula1::Afiseaza(PCelulaDate Celula) {
    F1_->AfiseazaFormula(std::move(Celula));
    F1_->G()->Coloane().Items(0)->SetWidth(400);
    setResult(ResultNone);
    setWindowModality(Qt::ApplicationModal);
    show();
    // If done() already ran while the window was being shown, nothing would quit the loop any
    // more, so it is not entered.
    if (isVisible()) {
        QEventLoop Bucla;
        Bucla_ = &Bucla;
        Bucla.exec(QEventLoop::DialogExec);
        Bucla_ = nullptr;
    }
    return result();
}

void TInfoFormula1::done(int Rezultat) {
    // Hides the window and stores the result before the loop is left, since Afiseaza returns
    // result() right after it. Bucla_ is null outside the loop.
    QDialog::done(Rezultat);
    if (Bucla_)
        Bucla_->quit();
}

void TInfoFormula1::reject() { done(ResultCancel); }

void TInfoFormula1::OkClick() { done(ResultOk); }

void TInfoFormula1::RzBitBtn2Click() { done(ResultAbort); }

void TInfoFormula1::RzBitBtn1Click() {
    const PCelulaDate Termen = F1_->CelulaSelectata();
    if (!Termen) {
        (Mesaje_ ? *Mesaje_ : MesajeImplicite_).Ask("Va rog selectati o formula", TMessageKind::Information, ButtonOk);
        return;
    }
    // Hiding does not end this dialog's Afiseaza, because its loop is left through done() and not
    // by the window's visibility.
    hide();
    int Rezultat = ResultNone;
    try {
        TInfoFormula1 Imbricat(this);
        Imbricat.SetMesaje(Mesaje_);
        Imbricat.SetImbricat(true);
        Rezultat = Imbricat.Afiseaza(Termen);
    } catch (...) {
        // If the nested dialog fails, this window must come back, or its loop would go on waiting
        // with nothing on screen.
        show();
        throw;
    }
    show();
    // A term may have been changed further down.
    F1_->Reimprospateaza();
    // Only "Inapoi" stops here. "Ok" or the close box at level three makes level two close with
    // ResultOk, which makes level one close as well.
    if (Rezultat != ResultAbort)
        done(ResultOk);
}

} // namespace kpv
