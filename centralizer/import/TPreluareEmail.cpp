#include "centralizer/import/TPreluareEmail.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>

#include "centralizer/mail/SetariPosta.h"
#include "centralizer/mail/TPostaCentru.h"
#include "centralizer/register/DosarCentralizare.h"
#include "centralizer/dialogs/ArataDialog.h"
#include "centralizer/dialogs/TSetariPosta.h"
#include "ui/util/FormPlacement.h"

#include <algorithm>

namespace kpv {

const char* const MesajEmailGol = "Nu am identificat nici o baza de date noua transmisa prin eMail!";
const char* const MesajFaraUidl =
    "Serverul de eMail nu ofera identificatori unici (UIDL): mesajele preluate nu au fost sterse din casuta postala.";
const char* const MesajStergereAmanata = "Mesajele preluate vor fi sterse la urmatoarea preluare prin eMail.";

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

void TPreluareEmail::AfiseazaMesaj(const std::string& Text) {
    Mesaj_->setText(QStringLiteral("[ ") + QString::fromStdString(Text) + QStringLiteral(" ]"));
    Mesaj_->setVisible(true);
    QCoreApplication::processEvents();
}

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
    Preluat_ = false;
    try {
        Preia();
    } catch (const std::exception& Eroare) {
        Mesaje_.Ask(Eroare.what(), TMessageKind::Error, ButtonOk);
    }
    InLucru_ = false;
    if (Preluat_)
        accept();
}

void TPreluareEmail::Preia() {
    const TSetariPOP3 Setari = SetariPOP3Salvate();
    TPostaCentru Posta(Setari, LimitePostaSalvate(), Ceas_);
    const TListaDeSters DeSters(Baza_, Setari);

    std::set<std::string> Restante = DeSters.Citeste();
    if (!Restante.empty()) {
        AfiseazaMesaj("Sterg mesajele preluate anterior");
        if (Posta.StergeDupaUidl(Restante)) {
            Restante.clear();
            DeSters.Scrie(Restante);
        }
    }

    const TDosarTemporar Temporar(Baza_, "eMail_");
    const TRezultatPosta Primite = Posta.Citeste(
        Temporar.Cale(), Restante, [this](const std::string& Text) { AfiseazaMesaj(Text); }, Mesaje_);
    if (Primite.Fisiere.empty()) {
        Mesaje_.Ask(MesajEmailGol, TMessageKind::Information, ButtonOk);
        return;
    }
    TSurseFisiere Surse;
    for (const TFisierPrimit& F : Primite.Fisiere)
        Surse[F.Fisier] = F.Expeditor.empty() ? std::string("necunoscut") : F.Expeditor;
    const TRaportPreluareFinala Raport = PreluareFinala_(Temporar.Cale(), Surse);
    Preluat_ = true;
    if (Raport.Rezultat != QDialog::Accepted)
        return;

    // Only mail whose every unit is now filed goes.
    std::set<std::string> DeSterse;
    bool FaraId = false;
    for (const TRezultatFisierColectat& Fisier : Raport.Fisiere) {
        if (!Fisier.TotulPreluat)
            continue;
        const auto Primit = std::find_if(Primite.Fisiere.begin(), Primite.Fisiere.end(),
                                         [&](const TFisierPrimit& F) { return F.Fisier == Fisier.Fisier; });
        if (Primit == Primite.Fisiere.end())
            continue;
        if (Primit->Uidl.empty())
            FaraId = true;
        else
            DeSterse.insert(Primit->Uidl);
    }
    if (FaraId)
        Mesaje_.Ask(MesajFaraUidl, TMessageKind::Warning, ButtonOk);
    if (DeSterse.empty())
        return;
    try {
        AfiseazaMesaj("Sterg mesajele preluate");
        if (!Posta.StergeDupaUidl(DeSterse))
            Mesaje_.Ask(MesajFaraUidl, TMessageKind::Warning, ButtonOk);
    } catch (const std::exception& Eroare) {
        std::set<std::string> Toate = DeSters.Citeste();
        Toate.insert(DeSterse.begin(), DeSterse.end());
        DeSters.Scrie(Toate);
        Mesaje_.Ask(std::string(Eroare.what()) + "\n" + MesajStergereAmanata, TMessageKind::Error, ButtonOk);
    }
}

} // namespace kpv
