#pragma once
// The validation dialog ("Valideaza bilant"): runs the correlation checks on the current
// unit, one per 100 ms tick, and lists each check with its outcome and both values, under a
// running summary and a progress bar. "Ok" first evaluates any check not yet run, then, when
// the program was started with a ".pi" file, writes the outcome into it and closes with
// QDialog::Accepted. A failed write is shown to the user.
// The evaluation itself is TValideazaFormule's; hidden runs use that class directly.
#include "core/checks/TValideazaFormule.h"

#include <QDialog>

#include <functional>
#include <memory>

class QLabel;
class QProgressBar;
class QPushButton;
class QTimer;
class QTreeWidget;
class QTreeWidgetItem;

namespace kpv {

class TBancaDeDate;

class IDialogService;

class TFormValideazaFormule : public QDialog {
    Q_OBJECT
public:
    // Banca null: the current statement (BancaDeDate()) at every evaluation. The timer
    // starts at once.
    explicit TFormValideazaFormule(QWidget* Parinte = nullptr, TBancaDeDate* Banca = nullptr);
    ~TFormValideazaFormule() override;

    TValideazaFormule& Validare() { return Validare_; }
    int NumarErori() const { return Validare_.NumarErori(); }
    // The next check the timer evaluates.
    int IndexUrmator() const { return IndexUrmator_; }

    // How "Ok" hands the error count on; returns whether it wrote anything. By default
    // ScrieRezultatValidareInPI with the program's command line. Its exceptions are shown.
    void SetScriereRezultat(std::function<bool(int NumarErori)> Scriere);
    // Where a failed write is shown; not owned; null: message boxes.
    void SetMesaje(IDialogService* Mesaje);

    QTreeWidget* V() const { return V_; }
    QLabel* Label1() const { return Label1_; }
    QLabel* Label2() const { return Label2_; }
    QProgressBar* ProgressBar1() const { return ProgressBar1_; }
    QPushButton* RzBitBtn1() const { return RzBitBtn1_; }
    QTimer* Timer1() const { return Timer1_; }

    // The icon index a list item shows (its TStareCorelatie).
    static int IndexIcon(const QTreeWidgetItem& Item);

public slots:
    // Evaluates the next check, unless a check is being evaluated; stops after the last.
    // After the last, the first check that failed or raised is selected and scrolled
    // into view. An "Ok" pressed while the check was evaluated acts once it is done.
    void Timer1Timer();
    // "Ok". While a check is being evaluated it waits for the check to end: the
    // messages processed around each evaluation deliver the user's click then.
    void RzBitBtn1Click();

private:
    void ArataRezultatul(int Index);
    void ArataPrimaEroare();
    IDialogService& Mesaje();

    TValideazaFormule Validare_;
    int IndexUrmator_ = 0;
    bool OkAmanat_ = false;
    std::function<bool(int)> Scriere_;
    IDialogService* Mesaje_ = nullptr;
    std::unique_ptr<IDialogService> MesajeImplicite_;

    QLabel* Label1_ = nullptr;
    QLabel* Label2_ = nullptr;
    QTreeWidget* V_ = nullptr;
    QProgressBar* ProgressBar1_ = nullptr;
    QPushButton* RzBitBtn1_ = nullptr;
    QTimer* Timer1_ = nullptr;
};

} // namespace kpv
