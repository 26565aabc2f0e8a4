#pragma once
// The rounding form ("Rotunjire valori cu conservarea corelatiilor"): about a second after
// it is created it rounds every value of the current unit to whole units, keeping the
// correlations (RotunjesteCuCorelatii), shows its progress on two lines, tells the user how
// it went and closes itself: with QDialog::Accepted (1) after a run, with 3 (Abort) after an
// error, which is shown. The user cannot close it.
#include "core/rounding/RotunjireCorelatii.h"

#include <QDialog>

#include <memory>

class QLabel;
class QTimer;

namespace kpv {

class TBancaDeDate;

class IDialogService;

class TRotunjireCorelatii : public QDialog {
    Q_OBJECT
public:
    static constexpr int RezultatAbort = 3;

    // Banca null: the current statement (BancaDeDate()) when the run starts.
    explicit TRotunjireCorelatii(QWidget* Parinte = nullptr, TBancaDeDate* Banca = nullptr);
    ~TRotunjireCorelatii() override;

    // Where the closing message and errors are shown; not owned; null: message boxes.
    void SetMesaje(IDialogService* Mesaje);

    // The last run's outcome.
    const TRezultatRotunjire& Rezultat() const { return Rezultat_; }

    QLabel* Label1() const { return Label1_; }
    QLabel* Label2() const { return Label2_; }
    QLabel* Label3() const { return Label3_; }
    QLabel* Label4() const { return Label4_; }
    QTimer* Timer1() const { return Timer1_; }

public slots:
    // Starts the run once: later ticks, and ticks during the run, do nothing.
    void Timer1Timer();
    // The run; closes the form at its end.
    void Rotunjeste();
    // Refused (the form closes itself at the end of the run).
    void reject() override;

protected:
    void closeEvent(QCloseEvent* Eveniment) override;

private:
    void Inchide(int Rezultat);
    IDialogService& Mesaje();

    TBancaDeDate* Banca_;
    bool Ocupat_ = false;
    bool PoateInchide_ = false;
    TRezultatRotunjire Rezultat_;
    IDialogService* Mesaje_ = nullptr;
    std::unique_ptr<IDialogService> MesajeImplicite_;

    QLabel* Label1_ = nullptr;
    QLabel* Label2_ = nullptr;
    QLabel* Label3_ = nullptr;
    QLabel* Label4_ = nullptr;
    QTimer* Timer1_ = nullptr;
};

} // namespace kpv
