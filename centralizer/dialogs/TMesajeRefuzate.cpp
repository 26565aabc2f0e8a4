/*
 * Builds a read-only notice from lines that are already formatted: the constructor fills the list
 * once, hands the widgets to the shared layout, and Ok merely closes the dialog.
 */
#include "centralizer/dialogs/TMesajeRefuzate.h"

#include <QListWidget>
#include <QPushButton>

#include "centralizer/dialogs/ArataDialog.h"
#include "ui/util/FormPlacement.h"

namespace kpv {

TMesajeRefuzate::TMesajeRefuzate(const std::vector<std::string>& Linii, QWidget* Parinte) : QDialog(Parinte) {
    PregatesteDialog(*this, QStringLiteral("Mesaje refuzate"), 632, 281);
    Lista_ = new QListWidget(this);
    // Each line whole, wrapped to the list's width: the reason comes last.
    Lista_->setWordWrap(true);
    // Lays the items out again when the list changes width, so the wrapping follows it.
    Lista_->setResizeMode(QListView::Adjust);
    Lista_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Lista_->setAlternatingRowColors(true);
    for (const std::string& Linie : Linii)
        Lista_->addItem(QString::fromStdString(Linie));
    Ok_ = new QPushButton(QStringLiteral("Ok"), this);
    // The list and the button must exist by now. Stanga is null, so a stretch pushes Ok to the
    // right.
    AsazaDialogComanda(*this, QStringLiteral("Mesaje refuzate"),
                       QStringLiteral("Din mesajele de mai jos (%1) nu am preluat nici o situatie. Ele raman in "
                                      "casuta postala; rugati expeditorii sa le transmita din nou.")
                           .arg(Linii.size()),
                       {Lista_}, nullptr, {Ok_});
    connect(Ok_, &QPushButton::clicked, this, &QDialog::accept);
    CenterFormOnWorkArea(this);
}

} // namespace kpv
