/*
 * Edits the stored mailbox settings: the constructor loads them into the fields, and OkClick
 * collects the fields into a new settings object and saves it. The password takes a separate path,
 * through FisierParolaPOP3, and is written only when one was typed. Cancelling writes nothing.
 */
#include "centralizer/dialogs/TSetariPosta.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QLabel>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "centralizer/mail/SetariPosta.h"
#include "centralizer/dialogs/ArataDialog.h"
#include "core/filesystem/TFisierParola.h"
#include "ui/util/FormPlacement.h"

namespace kpv {

TSetariPosta::TSetariPosta(QWidget* Parinte, IDialogService* Mesaje) : QDialog(Parinte), Mesaje_(this, Mesaje) {
    PregatesteDialog(*this, QStringLiteral("Setari eMail"), 380, 250);
    const TSetariPOP3 Setari = SetariPOP3Salvate();
    Server_ = new QLineEdit(QString::fromStdString(Setari.Gazda), this);
    Port_ = new QSpinBox(this);
    // The range must come before the value, because a spin box clamps to its current range. With
    // Qt's default of 0 to 99, a stored port 995 would turn into 99.
    Port_->setRange(1, 65535);
    Port_->setValue(Setari.Port);
    Utilizator_ = new QLineEdit(QString::fromStdString(Setari.Utilizator), this);
    Parola_ = new QLineEdit(this);
    Parola_->setEchoMode(QLineEdit::Password);
    // Tells the user that a password is stored without putting it in the field, where OkClick
    // would take it for a newly typed one.
    Parola_->setPlaceholderText(Setari.Parola.empty() ? QString() : QStringLiteral("(neschimbata)"));
    FisierCA_ = new QLineEdit(QString::fromStdString(Setari.FisierCA), this);
    FisierCA_->setPlaceholderText(QStringLiteral("(autoritatile sistemului)"));
    ParolaInClar_ = new QCheckBox(QStringLiteral("Permite autentificarea fara criptare"), this);
    ParolaInClar_->setChecked(Setari.PermiteParolaInClar);
    auto* Nota = new QLabel(QStringLiteral("Fara aceasta bifa parola se trimite numai printr-o conexiune criptata "
                                           "(STLS, sau POP3S pe portul 995). Bifati numai intr-o retea inchisa."),
                            this);
    Nota->setWordWrap(true);

    auto* Campuri = new QFormLayout;
    Campuri->addRow(QStringLiteral("Server POP3"), Server_);
    Campuri->addRow(QStringLiteral("Port"), Port_);
    Campuri->addRow(QStringLiteral("Utilizator"), Utilizator_);
    Campuri->addRow(QStringLiteral("Parola"), Parola_);
    Campuri->addRow(QStringLiteral("Certificat CA"), FisierCA_);
    Campuri->addRow(QString(), ParolaInClar_);
    Campuri->addRow(QString(), Nota);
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

// Closes the dialog only when every write succeeds; after an error it stays open with the typed
// values, ready for another try.
void TSetariPosta::OkClick() {
    try {
        TSetariPOP3 Setari;
        Setari.Gazda = Server_->text().trimmed().toStdString();
        Setari.Port = Port_->value();
        // Server and certificate path are trimmed, but user and password are taken exactly as
        // typed, since spaces may belong to them.
        Setari.Utilizator = Utilizator_->text().toStdString();
        Setari.FisierCA = FisierCA_->text().trimmed().toStdString();
        Setari.PermiteParolaInClar = ParolaInClar_->isChecked();
        // The password is written first: if that throws, the settings are not saved either.
        if (!Parola_->text().isEmpty())
            FisierParolaPOP3().Scrie(Parola_->text().toStdString());
        SalveazaSetariPOP3(Setari);
        accept();
    } catch (const std::exception& Eroare) {
        // Catching here keeps the exception from leaving the slot and passing into Qt's event
        // loop.
        Mesaje_.Ask(Eroare.what(), TMessageKind::Error, ButtonOk);
    }
}

} // namespace kpv
