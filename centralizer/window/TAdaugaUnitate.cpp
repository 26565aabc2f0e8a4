/*
 * Asks for a fiscal code and a name and turns them into a new unit folder with its information
 * file. The Ok handler checks the fields first, then looks for an existing unit, and only then
 * touches the disk, so a refused entry leaves nothing behind. The dialog is accepted only after
 * both the folder and the file have been made, which lets the caller take Accepted as the sign to
 * reload its list.
 */
#include "centralizer/window/TAdaugaUnitate.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "centralizer/register/DosarCentralizare.h"
#include "centralizer/dialogs/ArataDialog.h"
#include "core/filesystem/AppPaths.h"
#include "core/filesystem/TDosarDeschis.h"
#include "ui/util/FormPlacement.h"

namespace kpv {

TAdaugaUnitate::TAdaugaUnitate(QWidget* Parinte, IDialogService* Mesaje, std::string Baza)
    : QDialog(Parinte), Mesaje_(this, Mesaje), Baza_(Baza.empty() ? DosarDateCentralizare() : std::move(Baza)) {
    PregatesteDialog(*this, QStringLiteral("AdaugaUnitate"), 367, 136);

    auto* Label1 = new QLabel(QStringLiteral("Codul fiscal al unitatii"), this);
    auto* Label2 = new QLabel(QStringLiteral("Denumirea unitatii"), this);
    Edit1_ = new QLineEdit(this);
    Edit2_ = new QLineEdit(this);
    RzBitBtn1_ = new QPushButton(QStringLiteral("Ok"), this);
    RzBitBtn2_ = new QPushButton(QStringLiteral("Renunt"), this);
    RzBitBtn1_->setDefault(true);

    auto* Forma = new QGridLayout(this);
    Forma->setContentsMargins(10, 8, 10, 8);
    Forma->addWidget(Label1, 0, 0);
    Forma->addWidget(Edit1_, 1, 0);
    Forma->addWidget(RzBitBtn1_, 1, 1);
    Forma->addWidget(Label2, 2, 0);
    Forma->addWidget(Edit2_, 3, 0);
    Forma->addWidget(RzBitBtn2_, 3, 1);
    Forma->setColumnStretch(0, 1);

    connect(RzBitBtn1_, &QPushButton::clicked, this, &TAdaugaUnitate::RzBitBtn1Click);
    connect(RzBitBtn2_, &QPushButton::clicked, this, &QDialog::reject);
    CenterFormOnWorkArea(this);
}

TAdaugaUnitate::~TAdaugaUnitate() = default;

void TAdaugaUnitate::RzBitBtn1Click() {
    auto Spune = [this](const std::string& Text) { Mesaje_.Ask(Text, TMessageKind::Information, ButtonOk); };
    // The code is kept as typed, while the name is trimmed. A code of blanks gets the "please
    // enter" message, but digits with a space before them reach CodFiscalValid with the space
    // still there.
    const std::string Cod = Edit1_->text().toStdString();
    const std::string Denumire = Edit2_->text().trimmed().toStdString();
    if (Edit1_->text().trimmed().isEmpty())
        return Spune("Va rugam introduceti codul fiscal");
    if (!CodFiscalValid(Cod))
        return Spune("Codul fiscal se compune exclusiv din cifre. Va rugam corectati codul fiscal");
    if (Denumire.empty())
        return Spune("Va rugam introduceti denumirea unitatii");
    const TDosarUnitate Gasit = CautaDosarUnitate(Baza_, Cod);
    // A non-empty Blocat refuses the code just as a found folder does, with the same message.
    if (Gasit.Exista() || !Gasit.Blocat.empty())
        return Spune("O unitate cu codul fiscal specificat exista deja");

    const std::string Dosar = JoinPath(Baza_, "CF" + Cod);
    try {
        // The data folder is opened (made when missing) without following a link below the
        // program's data folder, and the unit's folder is made inside it.
        if (!DeschideDosar(Baza_, TDosarDeschis::TCreare::Da).CreeazaDosar("CF" + Cod))
            throw std::runtime_error("Nu pot crea dosarul " + Dosar);
        // The inner try begins once the folder exists. If the information file cannot be written,
        // the folder is removed before the error goes on to the outer handler; left in place, it
        // would make the next press of Ok report the unit as already existing.
        try {
            ScrieInfoUnitate(Dosar, Cod, Denumire);
        } catch (...) {
            StergeDosarDinCentralizare(Baza_, Dosar);
            throw;
        }
    } catch (const std::exception& Eroare) {
        Mesaje_.Ask(Eroare.what(), TMessageKind::Error, ButtonOk);
        // The dialog stays open with both fields intact, so the user can try again.
        return;
    }
    accept();
}

} // namespace kpv
