/*
 * Shows one centred message on a themed panel that fills the screen; SetInfo changes the text and
 * Info reads it back from the label, which is its only store.
 */
#include "ui/screens/TEcranImplicitKPV.h"

#include "ui/controls/TVokThemedPanel.h"

#include <QLabel>
#include <QVBoxLayout>

namespace kpv {

TEcranImplicitKPV::TEcranImplicitKPV(QWidget* Parinte) : TEcranKPV(Parinte) {
    // No object name: any number of these may live under one owner.
    setObjectName(QString());
    auto* Panou = new kpv::TVokThemedPanel(this);
    Panou->SetKind(kpv::tkTab_Body);
    Info_ = new QLabel(Panou);
    Info_->setAlignment(Qt::AlignCenter);
    QFont Font = Info_->font();
    // Two points larger than the label's own font, so it follows the application's font size.
    Font.setPointSize(Font.pointSize() + 2);
    Info_->setFont(Font);
    auto* AsezarePanou = new QVBoxLayout(Panou);
    AsezarePanou->addWidget(Info_);
    auto* Asezare = new QVBoxLayout(this);
    // No margins, so the panel reaches the screen's edges.
    Asezare->setContentsMargins(0, 0, 0, 0);
    Asezare->addWidget(Panou);
}

void TEcranImplicitKPV::SetInfo(const QString& Text) { Info_->setText(Text); }

QString TEcranImplicitKPV::Info() const { return Info_->text(); }

} // namespace kpv
