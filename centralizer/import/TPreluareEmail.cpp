/*
 * Puts a window around the e-mail import, whose work is done by TPreluarePosta. A press on "Preia
 * eMail" enters RzBitBtn1Click, which guards against re-entry and calls Preia; that one passes
 * three callbacks, for the status line, the refused messages and the final import. InLucru_ blocks
 * the buttons and closing while this runs, and Preluat_ carries out of the callbacks whether the
 * dialog may close with OK.
 */
#include "centralizer/import/TPreluareEmail.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>

#include "centralizer/dialogs/ArataDialog.h"
#include "centralizer/dialogs/TMesajeRefuzate.h"
#include "centralizer/dialogs/TSetariPosta.h"
#include "centralizer/mail/SetariPosta.h"
#include "centralizer/register/DosarCentralizare.h"
#include "ui/util/FormPlacement.h"

namespace kpv {

const char* const MesajEmailGol = "Nu am identificat nici o baza de date noua transmisa prin eMail!";

TPreluareEmail::TPreluareEmail(QWidget* Parinte, IDialogService* Mesaje, std::string Baza)
    : QDialog(Parinte), Mesaje_(this, Mesaje), Baza_(Baza.empty() ? DosarDateCentralizare() : std::move(Baza)),
      ArataDialog_([](QDialog& Dialog) { return Dialog.exec(); }) {
    PregatesteDialog(*this, QStringLiteral("Preluare eMail"), 463, 142);

    Mesaj_ = new QLabel(QStringLiteral("[ mesaj ]"), this);
    Mesaj_->setVisible(false);
    RzBitBtn1_ = new QPushButton(QStringLiteral("Preia eMail"), this);
    RzBitBtn2_ = new QPushButton(QStringLiteral("Renunt"), this);
    ButonSetari_ = new QPushButton(QStringLiteral("Setari eMail"), this);
    AsazaDialogComanda(*this, QStringLiteral("Preluare eMail"),
                       QStringLiteral("Aceasta comanda permite preluarea situatiilor transmise electronic pe adresa de "
                                      "eMail a primariei. Va rugam sa va asigurati ca acest calculator are acces la "
                                      "internet si sa apasati butonul \"Preia eMail\" pentru a prelua situatiile."),
                       {}, Mesaj_, {RzBitBtn1_, ButonSetari_, RzBitBtn2_});

    // The report is returned, not dropped, because Preia needs both the way the dialog was closed
    // and the list of files to decide what may be deleted from the mailbox.
    PreluareFinala_ = [this](const std::string& Dosar, const TSurseFisiere& Surse) {
        TPreluareFinala Dialog(nullptr, Mesaje_.Dat(), Baza_);
        return Dialog.AnalizeazaSiArata(Dosar, Surse);
    };
    connect(RzBitBtn1_, &QPushButton::clicked, this, &TPreluareEmail::RzBitBtn1Click);
    connect(RzBitBtn2_, &QPushButton::clicked, this, &TPreluareEmail::reject);
    connect(ButonSetari_, &QPushButton::clicked, this, &TPreluareEmail::DeschideSetarile);
    CenterFormOnWorkArea(this);
}

TPreluareEmail::~TPreluareEmail() = default;

// The import runs on the window's own thread, so without processEvents the new text would not be
// painted until it ended. That call also delivers waiting clicks and key presses, which is why the
// handlers below test InLucru_.
void TPreluareEmail::AfiseazaMesaj(const std::string& Text) {
    Mesaj_->setText(QStringLiteral("[ ") + QString::fromStdString(Text) + QStringLiteral(" ]"));
    Mesaj_->setVisible(true);
    QCoreApplication::processEvents();
}

// Escape and the window's close button also arrive here through QDialog, so this one test keeps
// the dialog, and the callbacks that point into it, alive during an import.
void TPreluareEmail::reject() {
    if (!InLucru_)
        QDialog::reject();
}

void TPreluareEmail::DeschideSetarile() {
    if (InLucru_)
        return;
    TSetariPosta Dialog(this, Mesaje_.Dat());
    ArataDialog_(Dialog);
}

void TPreluareEmail::RzBitBtn1Click() {
    // The status line lets events through; a second press must not open a second session.
    if (InLucru_)
        return;
    InLucru_ = true;
    // Cleared on every press, so an earlier attempt cannot close the dialog after a later one that
    // fails.
    Preluat_ = false;
    try {
        Preia();
    } catch (const std::exception& Eroare) {
        Mesaje_.Ask(Eroare.what(), TMessageKind::Error, ButtonOk);
    }
    InLucru_ = false;
    // Preluat_ is tested even after an error: once the final import has run, a later failure is
    // shown in its box and the dialog still closes.
    if (Preluat_)
        accept();
}

void TPreluareEmail::Preia() {
    // The mailbox settings and limits are read again at each press, so changes made through
    // "Setari eMail" apply to the next import without reopening the window.
    TPreluarePosta Posta(Baza_, SetariPOP3Salvate(), LimitePostaSalvate());
    const TRezultatPreluarePosta Rezultat =
        Posta.Preia([this](const std::string& Text) { AfiseazaMesaj(Text); },
                    [this](const std::vector<TMesajRefuzat>& Refuzate) {
                        std::vector<std::string> Linii;
                        for (const TMesajRefuzat& Refuz : Refuzate)
                            Linii.push_back(TextRefuz(Refuz));
                        TMesajeRefuzate Lista(Linii, this);
                        ArataDialog_(Lista);
                    },
                    [this](const std::string& Dosar,
                           const TSurseFisiere& Surse) -> std::optional<std::vector<TRezultatFisierColectat>> {
                        const TRaportPreluareFinala Raport = PreluareFinala_(Dosar, Surse);
                        // Set after the call returns, so a final import that throws leaves this
                        // dialog open for another try.
                        Preluat_ = true;
                        // An empty answer tells TPreluarePosta to delete nothing from this
                        // collection, even if some lines were filed before the user chose
                        // "Renunt".
                        if (Raport.Rezultat != QDialog::Accepted)
                            return std::nullopt;
                        return Raport.Fisiere;
                    });
    // This is also reached when every transmission was refused, in which case the message follows
    // the list of refusals.
    if (!Rezultat.FinalaRulata)
        Mesaje_.Ask(MesajEmailGol, TMessageKind::Information, ButtonOk);
    for (const std::string& Nota : Rezultat.Note)
        Mesaje_.Ask(Nota, TMessageKind::Warning, ButtonOk);
}

} // namespace kpv
