/*
 * Gives dialogs a common caption, font and size, and makes their bold heading labels.
 */
#include "centralizer/window/AspectDialog.h"

#include <QDialog>
#include <QFont>
#include <QLabel>

namespace kpv {

void PregatesteDialog(QDialog& Dialog, const QString& Titlu, int Latime, int Inaltime) {
    Dialog.setWindowTitle(Titlu);
    // CustomizeWindowHint switches off the default title bar hints, so only the caption is
    // requested.
    Dialog.setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    Dialog.setFont(QFont(QStringLiteral("MS Sans Serif"), 8));
    Dialog.resize(Latime, Inaltime);
}

QLabel* EtichetaTitlu(const QString& Text, QWidget* Parinte) {
    // The parent widget owns the label and deletes it.
    auto* Eticheta = new QLabel(Text, Parinte);
    QFont Font = Eticheta->font();
    Font.setPointSize(10);
    Font.setBold(true);
    Eticheta->setFont(Font);
    return Eticheta;
}

} // namespace kpv
