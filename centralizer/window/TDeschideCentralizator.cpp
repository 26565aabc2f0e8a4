/*
 * Runs the consolidation behind a progress bar: it collects the files to add up, builds the
 * result, saves it under the register's base folder and hands the parameter file to LumoKPV.
 * Everything runs on the interface thread, and the progress callback lets events through to keep
 * the window alive. InLucru_ is therefore the guard that the button handler and reject share while
 * a build is under way.
 */
#include "centralizer/window/TDeschideCentralizator.h"

#include <QCoreApplication>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>

#include "centralizer/consolidate/TCentralizare.h"
#include "centralizer/register/TInfoPreluari.h"
#include "centralizer/run/PornesteLumoKPV.h"
#include "centralizer/dialogs/ArataDialog.h"
#include "core/bank/TBancaDeDate.h"
#include "ui/util/FormPlacement.h"
#include "ui/util/TCursorAsteptare.h"

namespace kpv {

TDeschideCentralizator::TDeschideCentralizator(QWidget* Parinte, TInfoPreluari* Registru, IDialogService* Mesaje)
    : QDialog(Parinte), Registru_(Registru ? Registru : &InfoPreluari()), Mesaje_(this, Mesaje) {
    PregatesteDialog(*this, QStringLiteral("Deschide situatia centralizatoare"), 392, 185);

    ProgressBar1_ = new QProgressBar(this);
    // A range of 0 to 1 at value 0 shows an empty bar; a range of 0 to 0 would make Qt show a busy
    // indicator.
    ProgressBar1_->setRange(0, 1);
    ProgressBar1_->setValue(0);
    ProgressBar1_->setTextVisible(false);
    RzBitBtn1_ = new QPushButton(QStringLiteral("Genereaza"), this);
    RzBitBtn2_ = new QPushButton(QStringLiteral("Renunt"), this);
    AsazaDialogComanda(
        *this, QStringLiteral("Situatia centralizatoare"),
        QStringLiteral("Aceasta comanda genereaza situatia financiara centralizatoare / cumulata pe baza "
                       "situatiilor financiare primare culese si preluate. Cumularea situatiilor "
                       "financiare poate dura pana la cateva minute!"),
        {ProgressBar1_}, nullptr, {RzBitBtn1_, RzBitBtn2_});

    connect(RzBitBtn1_, &QPushButton::clicked, this, &TDeschideCentralizator::RzBitBtn1Click);
    connect(RzBitBtn2_, &QPushButton::clicked, this, &TDeschideCentralizator::reject);
    CenterFormOnWorkArea(this);
}

TDeschideCentralizator::~TDeschideCentralizator() = default;

// Escape and the window's close request also arrive here in a QDialog, so this one test keeps the
// dialog alive while RzBitBtn1Click is still using it.
void TDeschideCentralizator::reject() {
    if (!InLucru_)
        QDialog::reject();
}

void TDeschideCentralizator::RzBitBtn1Click() {
    // The build lets events through once per file; a second press must not start another
    // build over the shared bank.
    if (InLucru_)
        return;
    InLucru_ = true;
    bool Gata = false;
    try {
        const TCursorAsteptare Clepsidra;
        const std::vector<TFisierDeCentralizat> Fisiere = FisiereDeCentralizat(*Registru_);
        // With no files the maximum stays 1, for the same reason as in the constructor; with 12
        // files it is 12.
        ProgressBar1_->setRange(0, std::max<int>(1, static_cast<int>(Fisiere.size())));
        ProgressBar1_->setValue(0);
        const std::unique_ptr<TBancaDeDate> Centralizare = ConstruiesteCentralizarea(Fisiere, [this](int K) {
            ProgressBar1_->setValue(K);
            QCoreApplication::processEvents();
        });
        const std::string Parametri = SalveazaCentralizarea(*Centralizare, Registru_->Baza());
        // Set once the files are saved and before the launch, so a failure to start LumoKPV is
        // shown but still closes the dialog as accepted. An error before this point leaves it
        // open.
        Gata = true;
        DeschideInLumoKPV(Parametri, Mesaje_);
    } catch (const std::exception& Eroare) {
        Mesaje_.Ask(Eroare.what(), TMessageKind::Error, ButtonOk);
    }
    // Reached after success and after a reported error alike, so "Genereaza" and "Renunt" work
    // again when the dialog stays open.
    InLucru_ = false;
    if (Gata)
        accept();
}

} // namespace kpv
