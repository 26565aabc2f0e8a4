/*
 * Gives the dialogs one common look in two steps: PregatesteDialog sets the window itself, and
 * AsazaDialogComanda installs the layout over widgets the caller has already created.
 */
#include "centralizer/dialogs/ArataDialog.h"

#include <QDialog>
#include <QFont>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace kpv {

void PregatesteDialog(QDialog& Dialog, const QString& Titlu, int Latime, int Inaltime) {
    Dialog.setWindowTitle(Titlu);
    // CustomizeWindowHint turns off the default title bar hints, so only the title remains.
    // Changing flags hides a visible window, so this belongs before the dialog is shown.
    Dialog.setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    Dialog.setFont(QFont(QStringLiteral("MS Sans Serif"), 8));
    Dialog.resize(Latime, Inaltime);
}

QLabel* EtichetaTitlu(const QString& Text, QWidget* Parinte) {
    auto* Eticheta = new QLabel(Text, Parinte);
    QFont Font = Eticheta->font();
    Font.setPointSize(10);
    Font.setBold(true);
    Eticheta->setFont(Font);
    return Eticheta;
}

// Installs the dialog's top-level layout, so Dialog must not have one yet.
void AsazaDialogComanda(QDialog& Dialog, const QString& Titlu, const QString& Explicatie,
                        const std::vector<QWidget*>& Mijloc, QWidget* Stanga,
                        const std::vector<QPushButton*>& Butoane) {
    auto* Text = new QLabel(Explicatie, &Dialog);
    Text->setWordWrap(true);
    auto* Rand = new QHBoxLayout;
    if (Stanga)
        Rand->addWidget(Stanga, 1);
    else
        Rand->addStretch(1);
    for (QPushButton* Buton : Butoane)
        Rand->addWidget(Buton);
    // front() on an empty vector is undefined, so a dialog without buttons gets no default.
    if (!Butoane.empty())
        Butoane.front()->setDefault(true);
    auto* Forma = new QVBoxLayout(&Dialog);
    Forma->setContentsMargins(10, 8, 10, 8);
    Forma->addWidget(EtichetaTitlu(Titlu, &Dialog));
    Forma->addWidget(Text, 1);
    for (QWidget* W : Mijloc)
        Forma->addWidget(W);
    Forma->addLayout(Rand);
}

} // namespace kpv
