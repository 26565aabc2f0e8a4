#pragma once
// The add-unit dialog ("AdaugaUnitate"): makes a unit's folder "CF<fiscal code>" in the
// centre's data folder with its "info.ui". The fiscal code must be ASCII digits only (it
// names the folder); a unit whose folder exists in any letter case is refused.
#include <QDialog>

#include "ui/util/QtDialogService.h"

#include <string>

class QLineEdit;
class QPushButton;

namespace kpv {

class TAdaugaUnitate : public QDialog {
    Q_OBJECT
public:
    // Mesaje null: message boxes. Baza empty: DosarDateCentralizare().
    explicit TAdaugaUnitate(QWidget* Parinte = nullptr, IDialogService* Mesaje = nullptr, std::string Baza = {});
    ~TAdaugaUnitate() override;

    QLineEdit* Edit1() const { return Edit1_; }
    QLineEdit* Edit2() const { return Edit2_; }
    QPushButton* RzBitBtn1() const { return RzBitBtn1_; }
    QPushButton* RzBitBtn2() const { return RzBitBtn2_; }

public slots:
    // "Ok": checks the two fields (each refusal an information message, the dialog stays
    // open), creates the folder and its "info.ui", closes with QDialog::Accepted.
    void RzBitBtn1Click();

private:
    TMesajeFereastra Mesaje_;
    std::string Baza_;
    QLineEdit* Edit1_ = nullptr;
    QLineEdit* Edit2_ = nullptr;
    QPushButton* RzBitBtn1_ = nullptr;
    QPushButton* RzBitBtn2_ = nullptr;
};

} // namespace kpv
