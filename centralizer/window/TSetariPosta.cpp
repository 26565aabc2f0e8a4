/*
 * Edits the POP3 mail settings: the constructor fills the fields from the saved values and the Ok
 * handler writes them back. The password takes a separate path, through FisierParolaPOP3, and is
 * never put into its field. An error while saving is shown and leaves the dialog open with the
 * entries as typed.
 */
#include "centralizer/window/TSetariPosta.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "centralizer/mail/SetariPosta.h"
#include "centralizer/window/ArataDialog.h"
#include "core/util/TFisierParola.h"
#include "ui/util/FormPlacement.h"

namespace kpv {

TSetariPosta::TSetariPosta(QWidget* Parinte, IDialogService* Mesaje) : QDialog(Parinte), Mesaje_(this, Mesaje) {
    PregatesteDialog(*this, QStringLiteral("Setari eMail"), 380, 190);
    const TSetariPOP3 Setari = SetariPOP3Salvate();
    Server_ = new QLineEdit(QString::fromStdString(Setari.Gazda), this);
    Port_ = new QSpinBox(this);
    // The range must come before the value: a new QSpinBox stops at 99, so a saved port of 110
    // would be cut down to 99.
    Port_->setRange(1, 65535);
    Port_->setValue(Setari.Port);
    Utilizator_ = new QLineEdit(QString::fromStdString(Setari.Utilizator), this);
    Parola_ = new QLineEdit(this);
    Parola_->setEchoMode(QLineEdit::Password);
    // The placeholder tells the user that a password is stored without showing it or its length;
    // with none stored the field is simply blank.
    Parola_->setPlaceholderText(Setari.Parola.empty() ? QString() : QStringLiteral("(neschimbata)"));
    FisierCA_ = new QLineEdit(QString::fromStdString(Setari.FisierCA), this);
    FisierCA_->setPlaceholderText(QStringLiteral("(autoritatile sistemului)"));

    auto* Campuri = new QFormLayout;
    Campuri->addRow(QStringLiteral("Server POP3"), Server_);
    Campuri->addRow(QStringLiteral("Port"), Port_);
    Campuri->addRow(QStringLiteral("Utilizator"), Utilizator_);
    Campuri->addRow(QStringLiteral("Parola"), Parola_);
    Campuri->addRow(QStringLiteral("Certificat CA"), FisierCA_);
    Ok_ = new QPushButton(QStringLiteral("Ok"), this);
    auto* Renunt = new QPushButton(QStringLiteral("Renunt"), this);
    Ok_->setDefault(true);
    auto* Butoane = new QHBoxLayout;
    Butoane->addStretch(1);
    Butoane->addWidget(Ok_);
    Butoane->addWidget(Renunt);
    auto* Forma = new QVBoxLayout(this);
    Forma->addLayout(Campuri);
    Forma->addLayout(Butoane);

    connect(Ok_, &QPushButton::clicked, this, &TSetariPosta::OkClick);
    connect(Renunt, &QPushButton::clicked, this, &QDialog::reject);
    CenterFormOnWorkArea(this);
}

TSetariPosta::~TSetariPosta() = default;

void TSetariPosta::OkClick() {
    try {
        // Setari.Parola stays empty in this object, whether or not a new password was typed.
        TSetariPOP3 Setari;
        Setari.Gazda = Server_->text().trimmed().toStdString();
        Setari.Port = Port_->value();
        // The user name is saved exactly as typed, unlike the server and the certificate path,
        // which lose surrounding blanks.
        Setari.Utilizator = Utilizator_->text().toStdString();
        Setari.FisierCA = FisierCA_->text().trimmed().toStdString();
        // An empty field means "unchanged", as the placeholder says, so the stored password is
        // left alone. A new one is written before the other settings; if that fails, the exception
        // skips both the saving below and accept.
        if (!Parola_->text().isEmpty())
            FisierParolaPOP3().Scrie(Parola_->text().toStdString());
        SalveazaSetariPOP3(Setari);
        accept();
    } catch (const std::exception& Eroare) {
        Mesaje_.Ask(Eroare.what(), TMessageKind::Error, ButtonOk);
    }
}

} // namespace kpv
