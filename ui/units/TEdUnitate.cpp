/*
 * Builds the unit form and copies texts between its edits and a unit. The edits live in one array,
 * and CampuriUnitate lists the matching members of TUnitate in the same order, so DinUnitate and
 * InUnitate are plain loops over an index. The constructor places the edits by that index too, so
 * a change of order must be made in all these places.
 */
#include "ui/units/TEdUnitate.h"

#include <QDialogButtonBox>
#include <QFont>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/bank/TUnitate.h"
#include "ui/util/FormPlacement.h"

namespace kpv {

namespace {

QLabel* Titlu(const QString& Text, QWidget* Parinte) {
    auto* Eticheta = new QLabel(Text, Parinte);
    QFont Font = Eticheta->font();
    Font.setBold(true);
    Eticheta->setFont(Font);
    return Eticheta;
}

// The unit's texts in the order of the edits.
std::array<std::string TUnitate::*, 8> CampuriUnitate() {
    return {&TUnitate::Denumire, &TUnitate::CodFiscal, &TUnitate::CodCAEN,  &TUnitate::Antet1,
            &TUnitate::Antet2,   &TUnitate::Antet3,    &TUnitate::Director, &TUnitate::SefFinanciar};
}

} // namespace

TEdUnitate::TEdUnitate(QWidget* Parinte) : QDialog(Parinte) {
    setWindowTitle(QStringLiteral("Unitate"));
    // The edits are created before the layouts that use them, and Qt's default Tab order follows
    // this creation order. Object names count from 1, so index 0 is "Edit1".
    for (std::size_t I = 0; I < Edituri_.size(); ++I) {
        Edituri_[I] = new QLineEdit(this);
        Edituri_[I]->setObjectName(QStringLiteral("Edit%1").arg(I + 1));
        Edituri_[I]->setMinimumWidth(320);
    }

    auto* Asezare = new QVBoxLayout(this);
    Asezare->addWidget(Titlu(QStringLiteral("Despre unitate"), this));
    auto* Identitate = new QFormLayout;
    Identitate->addRow(QStringLiteral("Denumirea unitatii:"), Edituri_[0]);
    Identitate->addRow(QStringLiteral("Codul fiscal:"), Edituri_[1]);
    Identitate->addRow(QStringLiteral("Codul CAEN:"), Edituri_[2]);
    Asezare->addLayout(Identitate);

    Asezare->addSpacing(6);
    Asezare->addWidget(Titlu(QStringLiteral("Antetul documentelor (3 linii)"), this));
    for (std::size_t I = 3; I < 6; ++I)
        Asezare->addWidget(Edituri_[I]);

    Asezare->addSpacing(6);
    Asezare->addWidget(Titlu(QStringLiteral("Semnaturi:"), this));
    auto* Semnaturi = new QFormLayout;
    Semnaturi->addRow(QStringLiteral("Nume director:"), Edituri_[6]);
    Semnaturi->addRow(QStringLiteral("Nume contabil sef:"), Edituri_[7]);
    Asezare->addLayout(Semnaturi);

    auto* Butoane = new QDialogButtonBox(this);
    Ok_ = Butoane->addButton(QStringLiteral("Ok"), QDialogButtonBox::AcceptRole);
    Renunt_ = Butoane->addButton(QStringLiteral("Renunt"), QDialogButtonBox::RejectRole);
    Ok_->setDefault(true);
    connect(Butoane, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(Butoane, &QDialogButtonBox::rejected, this, &QDialog::reject);
    Asezare->addWidget(Butoane);

    adjustSize();
    CenterFormOnWorkArea(this);
}

void TEdUnitate::DinUnitate(const TUnitate& Unitate) {
    const auto Campuri = CampuriUnitate();
    for (std::size_t I = 0; I < Campuri.size(); ++I)
        Edituri_[I]->setText(QString::fromStdString(Unitate.*Campuri[I]));
}

// Overwrites all eight texts, with empty ones too, exactly as typed and without validation; the
// unit's other data is not touched. It does not check whether the dialog was accepted, so that is
// up to the caller.
void TEdUnitate::InUnitate(TUnitate& Unitate) const {
    const auto Campuri = CampuriUnitate();
    for (std::size_t I = 0; I < Campuri.size(); ++I)
        Unitate.*Campuri[I] = Edituri_[I]->text().toStdString();
}

} // namespace kpv
