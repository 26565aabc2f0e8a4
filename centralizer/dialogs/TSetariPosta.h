#pragma once
// "Setari eMail": the centre's mailbox (server, port, user, certificate authority file,
// whether the password may go in clear to a server without STLS) and its password. The
// password field never shows the stored one; left empty, the stored password stays; "Ok"
// writes a typed one to the owner-only store.
#include <QDialog>

#include "ui/util/QtDialogService.h"

class QCheckBox;
class QLineEdit;
class QPushButton;
class QSpinBox;

namespace kpv {

class TSetariPosta : public QDialog {
    Q_OBJECT
public:
    explicit TSetariPosta(QWidget* Parinte = nullptr, IDialogService* Mesaje = nullptr);
    ~TSetariPosta() override;

    QLineEdit* Server() const { return Server_; }
    QLineEdit* Parola() const { return Parola_; }
    QCheckBox* ParolaInClar() const { return ParolaInClar_; }
    QPushButton* Ok() const { return Ok_; }

public slots:
    void OkClick();

private:
    TMesajeFereastra Mesaje_;
    QLineEdit* Server_ = nullptr;
    QSpinBox* Port_ = nullptr;
    QLineEdit* Utilizator_ = nullptr;
    QLineEdit* Parola_ = nullptr;
    QLineEdit* FisierCA_ = nullptr;
    QCheckBox* ParolaInClar_ = nullptr;
    QPushButton* Ok_ = nullptr;
};

} // namespace kpv
