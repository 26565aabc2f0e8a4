/*
 * Builds the free message dialog and turns its edits into a mail: Subiect() and Corp() read the
 * fields, and the lambda in RzBitBtn1Click puts their results into the message that
 * TransmiteDinDialog sends. The statement file is saved and attached only when the box is ticked.
 * No recipient is set here, so the message keeps the one it was created with.
 */
#include "ui/transmit/TTransmiteMesajVOK.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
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

TTransmiteMesajVOK::TTransmiteMesajVOK(IDialogService& Mesaje, QWidget* Parinte) : QDialog(Parinte), Mesaje_(Mesaje) {
    setWindowTitle(QStringLiteral("Transmite un mesaj"));
    // Qt's default Tab order follows the order in which the widgets are created, so moving these
    // lines changes how the keyboard walks through the form.
    Titlu_ = new QLineEdit(this);
    Institutie_ = new QLineEdit(this);
    Contact_ = new QLineEdit(this);
    Telefon_ = new QLineEdit(this);
    Memo_ = new QPlainTextEdit(this);
    CuBaza_ = new QCheckBox(QStringLiteral("Transmite si baza de date curenta"), this);
    CuBaza_->setChecked(true);
    Transmite_ = new QPushButton(QStringLiteral("Transmite"), this);
    Renunt_ = new QPushButton(QStringLiteral("Renunt"), this);
    Transmite_->setDefault(true);
    connect(Transmite_, &QPushButton::clicked, this, &TTransmiteMesajVOK::RzBitBtn1Click);
    connect(Renunt_, &QPushButton::clicked, this, &QDialog::reject);

    auto* Campuri = new QVBoxLayout;
    // Pairs each label with its edit; the loop below adds them in this order, which is the order
    // on screen. The labels are read as Latin-1.
    const std::pair<const char*, QLineEdit*> Edituri[] = {
        {"Titlul mesajului:", Titlu_},
        {"Denumirea institutiei care transmite mesaje:", Institutie_},
        {"Numele persoanei de contact:", Contact_},
        {"Nr. telefon contact (inclusiv prefix!)", Telefon_},
    };
    for (const auto& [Eticheta, Edit] : Edituri) {
        Campuri->addWidget(new QLabel(QString::fromLatin1(Eticheta), this));
        Campuri->addWidget(Edit);
    }
    Campuri->addWidget(new QLabel(QStringLiteral("Mesaj:"), this));

    auto* Butoane = new QHBoxLayout;
    Butoane->addWidget(CuBaza_);
    Butoane->addStretch(1);
    Butoane->addWidget(Transmite_);
    Butoane->addWidget(Renunt_);
    auto* Asezare = new QVBoxLayout(this);
    Asezare->addLayout(Campuri);
    // The stretch of 1 gives the memo the extra height when the dialog is enlarged.
    Asezare->addWidget(Memo_, 1);
    Asezare->addLayout(Butoane);
    resize(480, 460);
    CenterFormOnWorkArea(this);
}

// Works on the trimmed title, so one made only of blanks counts as missing: "  Cerere " gives
// "Cerere", while "   " gives "(fara subiect)".
std::string TTransmiteMesajVOK::Subiect() const {
    const std::string Titlu = TrimBlanks(Titlu_->text().toStdString());
    return Titlu.empty() ? "(fara subiect)" : Titlu;
}

// Starts with three "name=value" lines, present even when their edits are empty, and adds the memo
// line by line. The memo's "\n" become the "\r\n" used in the rest of the body: "a\nb" is added as
// "a\r\nb\r\n". The whole text is trimmed last.
std::string TTransmiteMesajVOK::Corp() const {
    std::string Text = "Denumirea institutiei=" + Institutie_->text().toStdString() + "\r\n" +
                       "Nume persoana de contact=" + Contact_->text().toStdString() + "\r\n" +
                       "Telefon contact=" + Telefon_->text().toStdString() + "\r\n";
    const QString Memo = Memo_->toPlainText();
    // Splitting an empty string still yields one empty part, which would add a blank line; hence
    // the test.
    if (!Memo.isEmpty())
        for (const QString& Linie : Memo.split(QLatin1Char('\n')))
            Text += Linie.toStdString() + "\r\n";
    return TrimBlanks(Text);
}

void TTransmiteMesajVOK::RzBitBtn1Click() {
    TransmiteDinDialog(
        *this, Mesaje_,
        [this](TVokMailMessage& Mesaj) {
            Mesaj.Subiect = Subiect();
            Mesaj.Corp = Corp();
            // An empty edit leaves the sender's name as the message was created with it.
            if (!Institutie_->text().isEmpty())
                Mesaj.Expeditor.Nume = Institutie_->text().toStdString();
            // Without the box the statement is not touched at all, so a message can be sent even
            // when the statement has never been saved to a file.
            if (!CuBaza_->isChecked())
                return;
            TBancaDeDate& Banca = BancaDeDate();
            if (Banca.NumeFisier().empty())
                throw std::runtime_error("Va rugam salvati fisierul inainte de a transmite mesajul!");
            // Saved just before attaching, so that the file on disk holds the statement as it is
            // in memory now.
            Banca.SalveazaInFisier(Banca.NumeFisier());
            Mesaj.Atasamente = {Banca.NumeFisier()};
        },
        "Mesajul a fost transmis cu succes si cel mai probabil va fi receptionat in cateva minute. Daca mesajul "
        "transmis este foarte important ar fi bine sa anuntati telefonic transmisia acestuia!");
}

} // namespace kpv
