/*
 * Runs the rounding from a timer tick and keeps its window open until the run is over. The
 * constructor starts the timer, the first tick stops it and calls Rotunjeste, and that reports the
 * outcome and ends in Inchide. Two flags guard the sequence: Ocupat_ turns away ticks once a run
 * has begun, and PoateInchide_ makes reject and closeEvent refuse until Inchide raises it.
 */
#include "ui/rounding/TRotunjireCorelatii.h"

#include "core/bank/TBancaDeDate.h"
#include "ui/screens/ILumoKPVMain.h"
#include "ui/util/FormPlacement.h"
#include "ui/util/QtDialogService.h"
#include "ui/util/RetinereIntrare.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QLabel>
#include <QTimer>
#include <QVBoxLayout>

namespace kpv {

TRotunjireCorelatii::TRotunjireCorelatii(QWidget* Parinte, TBancaDeDate* Banca)
    : QDialog(Parinte, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), Banca_(Banca) {
    setWindowTitle(QStringLiteral("Rotunjire valori cu conservarea corelatiilor"));
    setFixedSize(427, 156);

    Label1_ = new QLabel(QStringLiteral("Rotunjire corelatii"), this);
    Label1_->setFont(QFont(QStringLiteral("Arial"), 12, QFont::Bold));
    Label1_->setStyleSheet(QStringLiteral("color: #800000;"));
    Label2_ = new QLabel(QStringLiteral("Programul rotunjeste toate valorile in asa fel incat corelatiile sa fie in "
                                        "continuare respectate. Va rugam asteptati..."),
                         this);
    Label2_->setFont(QFont(QStringLiteral("Arial"), 10));
    Label2_->setWordWrap(true);
    Label3_ = new QLabel(QStringLiteral("[]"), this);
    Label4_ = new QLabel(QStringLiteral("[]"), this);

    auto* Forma = new QVBoxLayout(this);
    Forma->setContentsMargins(12, 8, 12, 8);
    Forma->addWidget(Label1_);
    Forma->addWidget(Label2_);
    Forma->addWidget(Label3_);
    Forma->addWidget(Label4_);
    Forma->addStretch();

    CenterFormOnWorkArea(this);

    Timer1_ = new QTimer(this);
    // The second of delay gives the event loop time to show the window before the run occupies the
    // main thread.
    Timer1_->setInterval(1000);
    connect(Timer1_, &QTimer::timeout, this, &TRotunjireCorelatii::Timer1Timer);
    Timer1_->start();
}

TRotunjireCorelatii::~TRotunjireCorelatii() = default;

void TRotunjireCorelatii::SetMesaje(IDialogService* Mesaje) { Mesaje_ = Mesaje; }

// A service given through SetMesaje wins, even after the default one exists; the default is
// created at the first message, with this form as parent.
IDialogService& TRotunjireCorelatii::Mesaje() {
    if (Mesaje_)
        return *Mesaje_;
    if (!MesajeImplicite_)
        MesajeImplicite_ = std::make_unique<TQtDialogService>(this);
    return *MesajeImplicite_;
}

void TRotunjireCorelatii::Timer1Timer() {
    if (Ocupat_)
        return;
    Ocupat_ = true;
    Timer1_->stop();
    Rotunjeste();
}

void TRotunjireCorelatii::Rotunjeste() {
    // Set here as well because the slot is public: after a direct call the timer is still running,
    // and its tick must not start a second run.
    Ocupat_ = true;
    TProgresRotunjire Progres;
    Progres.Corelatie = [this](const std::string& Text) { Label3_->setText(QString::fromStdString(Text)); };
    Progres.Runda = [this](const std::string& Text) { Label4_->setText(QString::fromStdString(Text)); };
    // Lets the labels repaint during the run. Pending timer ticks are delivered here too, which is
    // why Ocupat_ must already be set.
    Progres.ProceseazaMesaje = [] { QCoreApplication::processEvents(); };

    // The values are written straight into the rows: the table screens learn of it here,
    // before the closing message, also when the run failed halfway.
    const auto ArataValorile = [] {
        if (ILumoKPVMain* Principala = LumoKPVMain())
            Principala->ValoriSchimbate();
    };
    int Inchidere = QDialog::Accepted;
    {
        // Keys and clicks that come while the values are rounded reach the program once the
        // window has closed; the closing message takes its own.
        const TRetinereIntrare Retinere;
        // The success message stands outside the try, so an exception raised while showing it is
        // not reported as a failed rounding.
        bool Rotunjit = false;
        try {
            // When this throws, Rezultat_ keeps its earlier content, as the assignment never takes
            // place.
            Rezultat_ = RotunjesteCuCorelatii(Banca_ ? *Banca_ : BancaDeDate(), Progres);
            Rotunjit = true;
        } catch (const std::exception& Eroare) {
            ArataValorile();
            Mesaje().Ask(Eroare.what(), TMessageKind::Error, ButtonOk);
            Inchidere = RezultatAbort;
        }
        if (Rotunjit) {
            ArataValorile();
            // Totals that could not be kept are a warning, not a failure: with 2 of them the text
            // names the number 2 and the form still closes with Accepted.
            if (Rezultat_.TotaluriNepastrate == 0)
                Mesaje().Ask("Am efectuat rotunjirile", TMessageKind::Information, ButtonOk);
            else
                Mesaje().Ask("Am efectuat rotunjirile. Un numar de " + std::to_string(Rezultat_.TotaluriNepastrate) +
                                 " totaluri nu au putut fi conservate.",
                             TMessageKind::Warning, ButtonOk);
        }
    }
    // Placed after the block so that Retinere is already destroyed when the form closes.
    Inchide(Inchidere);
}

void TRotunjireCorelatii::Inchide(int Rezultat) {
    // Raised before done, so that a close request arriving from then on is let through.
    PoateInchide_ = true;
    done(Rezultat);
}

// Escape and the window's close request are refused: the run closes the form itself.
void TRotunjireCorelatii::reject() {
    if (PoateInchide_)
        QDialog::reject();
}

void TRotunjireCorelatii::closeEvent(QCloseEvent* Eveniment) {
    if (PoateInchide_)
        QDialog::closeEvent(Eveniment);
    else
        Eveniment->ignore();
}

} // namespace kpv
