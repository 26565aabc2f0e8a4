/*
 * Lists function names and shows the help text of the one chosen. Completeaza copies the names
 * from Functii, and LBClick uses the row number as the index back into the same list, so the two
 * must stay in step: after Functii changes, Completeaza has to run again.
 */
#include "ui/formula/TListaFuncPtDoc.h"

#include "core/doclink/TListaFunctiiDisponibile.h"
#include "core/interaction/DialogService.h"
#include "ui/formula/StilButoane.h"
#include "ui/util/FormPlacement.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace kpv {

TListaFuncPtDoc::TListaFuncPtDoc(QWidget* Parinte) : QDialog(Parinte) {
    setWindowTitle(QStringLiteral("ListaFuncPtDoc"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    resize(520, 460);

    LB_ = new QListWidget(this);
    M_ = new QPlainTextEdit(this);
    M_->setReadOnly(true);
    RzBitBtn1_ = new QPushButton(QStringLiteral("Ok"), this);
    AplicaStilButon(RzBitBtn1_);
    RzBitBtn1_->setDefault(true);

    auto* Butoane = new QHBoxLayout;
    Butoane->addStretch();
    Butoane->addWidget(RzBitBtn1_);
    auto* Asezare = new QVBoxLayout(this);
    Asezare->addWidget(new QLabel(QStringLiteral("Lista cu toate functiile cunoscute pentru acest document:"), this));
    Asezare->addWidget(LB_, 3);
    Asezare->addWidget(new QLabel(QStringLiteral("Explicatii cu privire la functia specificata mai sus:"), this));
    Asezare->addWidget(M_, 2);
    Asezare->addLayout(Butoane);

    // currentRowChanged also follows the keyboard, so the help keeps up with the arrow keys as
    // well as the mouse.
    connect(LB_, &QListWidget::currentRowChanged, this, &TListaFuncPtDoc::LBClick);
    connect(RzBitBtn1_, &QPushButton::clicked, this, [this] { done(ResultOk); });

    CenterFormOnWorkArea(this);
}

TListaFuncPtDoc::~TListaFuncPtDoc() = default;

void TListaFuncPtDoc::Completeaza() {
    // Without the blocker, clearing and filling could call LBClick on a half-filled list; as the
    // signal stays silent, the help text is cleared by hand.
    const QSignalBlocker Blocare(LB_);
    LB_->clear();
    M_->clear();
    if (!Functii)
        return;
    for (int I = 0; I < Functii->Numar(); ++I)
        LB_->addItem(QString::fromStdString(Functii->Functie(I).Nume));
    LB_->setCurrentRow(-1);
}

void TListaFuncPtDoc::LBClick() {
    M_->clear();
    const int Rand = LB_->currentRow();
    // With three functions, rows 0 to 2 pass; -1, meaning no selection, leaves the help empty.
    if (!Functii || Rand < 0 || Rand >= Functii->Numar())
        return;
    M_->setPlainText(QString::fromStdString(Functii->Functie(Rand).Ajutor));
}

} // namespace kpv
