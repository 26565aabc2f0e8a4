#pragma once
// "Deschide situatia centralizatoare": "Genereaza" builds the consolidated statement from
// every unit's newest filed statement (TCentralizare), saves it and opens it in LumoKPV,
// then closes with QDialog::Accepted (also when LumoKPV is not found, after its warning).
// An error is shown and the dialog stays open with nothing written. While a build runs,
// "Genereaza", "Renunt" and closing do nothing.
#include <QDialog>

#include "ui/util/QtDialogService.h"

class QProgressBar;
class QPushButton;

namespace kpv {

class TInfoPreluari;

class TDeschideCentralizator : public QDialog {
    Q_OBJECT
public:
    // Registru: the register as last loaded (its base folder receives the files); null:
    // InfoPreluari(). Mesaje null: message boxes.
    explicit TDeschideCentralizator(QWidget* Parinte = nullptr, TInfoPreluari* Registru = nullptr,
                                    IDialogService* Mesaje = nullptr);
    ~TDeschideCentralizator() override;

    bool InLucru() const { return InLucru_; }
    QProgressBar* ProgressBar1() const { return ProgressBar1_; }
    QPushButton* RzBitBtn1() const { return RzBitBtn1_; }
    QPushButton* RzBitBtn2() const { return RzBitBtn2_; }

public slots:
    // "Genereaza".
    void RzBitBtn1Click();
    void reject() override;

private:
    TInfoPreluari* Registru_;
    TMesajeFereastra Mesaje_;
    bool InLucru_ = false;
    QProgressBar* ProgressBar1_ = nullptr;
    QPushButton* RzBitBtn1_ = nullptr;
    QPushButton* RzBitBtn2_ = nullptr;
};

} // namespace kpv
