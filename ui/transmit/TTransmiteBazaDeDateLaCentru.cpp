/*
 * Builds the dialog that mails the statement file to the centre and, on "Transmite", passes
 * TransmiteDinDialog a lambda that fills in the message. The lambda takes the current statement
 * from BancaDeDate(), backs it up, saves it and attaches the saved file. An exception thrown on
 * the way reaches TransmiteDinDialog, which shows it and leaves the dialog open for another try.
 */
#include "ui/transmit/TTransmiteBazaDeDateLaCentru.h"

#include <QDate>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <stdexcept>

#include "core/bank/TBancaDeDate.h"
#include "core/interaction/DialogService.h"
#include "core/text/TextFormat.h"
#include "net/TVokMailMessage.h"
#include "ui/transmit/TransmiteDinDialog.h"
#include "ui/util/FormPlacement.h"

namespace kpv {

// CustomizeWindowHint with only a title hint asks for a title bar without a close button; leaving
// without sending goes through "Renunt" or Escape, both ending in reject().
TTransmiteBazaDeDateLaCentru::TTransmiteBazaDeDateLaCentru(std::string AdresaCentru, IDialogService& Mesaje,
                                                           QWidget* Parinte)
    : QDialog(Parinte, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      AdresaCentru_(std::move(AdresaCentru)), Mesaje_(Mesaje) {
    setWindowTitle(QStringLiteral("Transmite baza de date"));
    auto* Titlu = new QLabel(QStringLiteral("Transmitere dare de seama"), this);
    QFont Font = Titlu->font();
    Font.setBold(true);
    // The title grows with the platform's font instead of having a fixed size: 10 points become
    // 13.
    Font.setPointSizeF(Font.pointSizeF() * 1.3);
    Titlu->setFont(Font);
    auto* Explicatie = new QLabel(
        QStringLiteral("Aceasta comanda transmite prin eMail baza de date a darii de seama trimestriale catre "
                       "ordonatorul principal de credite. Va rugam sa va conectati la Internet si sa apasati "
                       "butonul \"Transmite\"."),
        this);
    Explicatie->setWordWrap(true);
    Explicatie->setMinimumWidth(380);

    Transmite_ = new QPushButton(QStringLiteral("Transmite"), this);
    Transmite_->setDefault(true);
    Renunt_ = new QPushButton(QStringLiteral("Renunt"), this);
    connect(Transmite_, &QPushButton::clicked, this, &TTransmiteBazaDeDateLaCentru::RzBitBtn1Click);
    connect(Renunt_, &QPushButton::clicked, this, &QDialog::reject);

    auto* Butoane = new QHBoxLayout;
    Butoane->addStretch(1);
    Butoane->addWidget(Transmite_);
    Butoane->addWidget(Renunt_);
    auto* Asezare = new QVBoxLayout(this);
    Asezare->addWidget(Titlu);
    Asezare->addWidget(Explicatie);
    Asezare->addStretch(1);
    Asezare->addLayout(Butoane);
    adjustSize();
    CenterFormOnWorkArea(this);
}

void TTransmiteBazaDeDateLaCentru::RzBitBtn1Click() {
    TransmiteDinDialog(
        *this, Mesaje_,
        [this](TVokMailMessage& Mesaj) {
            // Captured by this and run before TransmiteDinDialog returns, so the dialog's fields
            // outlive the lambda.
            TBancaDeDate& Banca = BancaDeDate();
            // A statement never saved has no file to back up, save or send.
            if (Banca.NumeFisier().empty())
                throw std::runtime_error("Va rugam salvati fisierul inainte de a transmite mesajul!");
            // Backups come first because the next call writes over the same file name; after it
            // the previous content could no longer be copied from there.
            Banca.SalveazaCopiiDeSiguranta(Banca.NumeFisier());
            Banca.SalveazaInFisier(Banca.NumeFisier());
            Mesaj.Destinatar = {AdresaCentru_, "Centru"};
            Mesaj.Subiect = "LumoKPV - Transmisie baza de date catre centru";
            Mesaj.Corp = FormatDateLongRo(QDate::currentDate());
            // Attached by path, so the save above has to come first for the mail to carry the
            // current statement. A send that fails later does not undo the save.
            Mesaj.Atasamente = {Banca.NumeFisier()};
        },
        "Mesajul a fost transmis si este deja disponibil la primarie.\r\nVa rugam verificati telefonic receptia "
        "datelor!");
}

} // namespace kpv
