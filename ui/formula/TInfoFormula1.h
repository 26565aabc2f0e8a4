#pragma once
// "Informatii formula": the explanation of a computed cell (TFrameInfoFormula), with
// "Explicatii" to explain the selected term in a nested dialog and, in a nested dialog,
// "Inapoi" to come back one level. "Ok" (or the close box) at any depth closes the whole
// chain; "Inapoi" closes only its own dialog, with ResultAbort (3).
// The dialog runs its own modal loop, so that it can hide while a nested one is up.
#include "core/cells/ICelulaDate.h"
#include "ui/util/QtDialogService.h"

#include <QDialog>

#include <memory>

class QEventLoop;
class QPushButton;

namespace kpv {

class TFrameInfoFormula;

class TInfoFormula1 : public QDialog {
    Q_OBJECT
public:
    // Centres itself on the work area of the monitor under the mouse pointer.
    explicit TInfoFormula1(QWidget* Parinte = nullptr);
    ~TInfoFormula1() override;

    // Explains the cell, shows the dialog modally and returns how it closed: ResultOk
    // (1), ResultAbort (3, "Inapoi") or ResultCancel (2, the close box).
    int Afiseaza(PCelulaDate Celula);

    // The notice for "Explicatii" without a term; a message box unless set (not owned).
    // Nested dialogs use the same.
    void SetMesaje(IDialogService* Mesaje);
    // A nested dialog shows "Inapoi".
    void SetImbricat(bool Imbricat);

    TFrameInfoFormula* F1() const { return F1_; }
    QPushButton* Ok() const { return Ok_; }
    QPushButton* RzBitBtn1() const { return RzBitBtn1_; }
    QPushButton* RzBitBtn2() const { return RzBitBtn2_; }

public slots:
    void OkClick();
    // "Explicatii".
    void RzBitBtn1Click();
    // "Inapoi".
    void RzBitBtn2Click();
    void done(int Rezultat) override;
    void reject() override;

private:
    TFrameInfoFormula* F1_ = nullptr;
    QPushButton* Ok_ = nullptr;
    QPushButton* RzBitBtn1_ = nullptr;
    QPushButton* RzBitBtn2_ = nullptr;
    QEventLoop* Bucla_ = nullptr;
    IDialogService* Mesaje_ = nullptr;
    TQtDialogService MesajeImplicite_;
};

} // namespace kpv
