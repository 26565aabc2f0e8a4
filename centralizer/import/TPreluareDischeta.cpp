/*
 * Runs the diskette import behind one dialog. The constructor settles the data folder and diskette
 * folder and installs a default final import, which a caller may replace before the button is
 * pressed. A press takes the lock, clears leftovers, makes a temporary folder, fills it with
 * ColecteazaDePeDischeta and hands it to PreluareFinala_. Errors thrown on the way end in a
 * message box and leave the dialog open.
 */
#include "centralizer/import/TPreluareDischeta.h"

#include <QLabel>
#include <QPushButton>

#include "centralizer/import/TPreluareFinala.h"
#include "centralizer/register/DepunerePreluare.h"
#include "centralizer/register/DosarCentralizare.h"
#include "centralizer/dialogs/ArataDialog.h"
#include "core/filesystem/AppPaths.h"
#include "core/filesystem/Diskette.h"
#include "core/filesystem/FileSystem.h"
#include "ui/util/FormPlacement.h"

namespace kpv {

const char* const MesajDischetaGoala =
    "Nu am reusit sa citesc nici un fisier de pe discheta! Discheta nu contine date sau este defecta";

// The number in the name comes from Copiate, which grows only after both copies succeed, so a
// failing file leaves no gap: if the second of three fails, the third becomes "2.kpv106". "entry"
// is reused for each file and still holds the last one copied when the loop ends.
int ColecteazaDePeDischeta(const std::string& Discheta, const std::string& Dosar, IDialogService& Mesaje) {
    const std::string Intrare = JoinPath(Dosar, "entry");
    int Copiate = 0;
    for (const std::string& Fisier : FindFilesByExt(Discheta, {"kpv106"})) {
        try {
            CopyFileRaw(Fisier, Intrare);
            CopyFileRaw(Intrare, JoinPath(Dosar, std::to_string(Copiate + 1) + ".kpv106"));
            ++Copiate;
        } catch (const std::exception& Eroare) {
            Mesaje.Ask(Eroare.what(), TMessageKind::Error, ButtonOk);
        }
    }
    return Copiate;
}

TPreluareDischeta::TPreluareDischeta(QWidget* Parinte, IDialogService* Mesaje, std::string Baza, std::string Discheta)
    : QDialog(Parinte), Mesaje_(this, Mesaje), Baza_(Baza.empty() ? DosarDateCentralizare() : std::move(Baza)),
      Discheta_(Discheta.empty() ? DisketteFolder() : std::move(Discheta)) {
    PregatesteDialog(*this, QStringLiteral("Preluare date de pe discheta"), 463, 129);

    RzBitBtn1_ = new QPushButton(QStringLiteral("Preia discheta"), this);
    RzBitBtn2_ = new QPushButton(QStringLiteral("Renunt"), this);
    // The diskette is a folder here: the prompt says which, as the statement program's do.
    Dosar_ = new QLabel(QString::fromStdString(DisketteFolderLine(Discheta_)), this);
    Dosar_->setWordWrap(true);
    Dosar_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    AsazaDialogComanda(*this, QStringLiteral("Preluare de pe discheta"),
                       QStringLiteral("Va rugam introduceti in unitate discheta de pe care urmeaza sa preluati datele. "
                                      "Discheta va fi analizata automat si datele vor fi distribuite in locatiile "
                                      "corespunzatoare in functie de codurile fiscale ale unitatilor."),
                       {Dosar_}, nullptr, {RzBitBtn1_, RzBitBtn2_});

    // The lambda drops the report that AnalizeazaSiArata returns, so RzBitBtn1Click cannot tell
    // "Ok" from "Renunt" in the final dialog.
    PreluareFinala_ = [this](const std::string& Dosar) {
        TPreluareFinala Dialog(nullptr, Mesaje_.Dat(), Baza_);
        Dialog.AnalizeazaSiArata(Dosar);
    };
    connect(RzBitBtn1_, &QPushButton::clicked, this, &TPreluareDischeta::RzBitBtn1Click);
    connect(RzBitBtn2_, &QPushButton::clicked, this, &QDialog::reject);
    CenterFormOnWorkArea(this);
}

TPreluareDischeta::~TPreluareDischeta() = default;

void TPreluareDischeta::RzBitBtn1Click() {
    // Declared outside the try so that accept() runs only after the block has released its locals.
    // They go in reverse order: the temporary folder first, while the lock is still held, then the
    // lock.
    bool Preluat = false;
    try {
        const TBlocarePreluare Blocare(Baza_);
        CurataPreluarileIntrerupte(Baza_);
        const TDosarTemporar Temporar(Baza_, "");
        const std::string& Dosar = Temporar.Cale();
        if (ColecteazaDePeDischeta(Discheta_, Dosar, Mesaje_) == 0) {
            Mesaje_.Ask(std::string(MesajDischetaGoala) + "\r\n" + DisketteFolderLine(Discheta_),
                        TMessageKind::Information, ButtonOk);
            // Leaves the dialog open, so another press can try again; the temporary folder and the
            // lock are released by this return as well.
            return;
        }
        PreluareFinala_(Dosar);
        Preluat = true;
    } catch (const std::exception& Eroare) {
        Mesaje_.Ask(Eroare.what(), TMessageKind::Error, ButtonOk);
    }
    if (Preluat)
        accept();
}

} // namespace kpv
