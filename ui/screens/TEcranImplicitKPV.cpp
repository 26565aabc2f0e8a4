#include "ui/screens/TEcranImplicitKPV.h"

#include <QLabel>
#include <QVBoxLayout>

TEcranImplicitKPV::TEcranImplicitKPV(QWidget* Parinte) : TEcranKPV(Parinte), Info_(new QLabel(this)) {
    auto* Asezare = new QVBoxLayout(this);
    Asezare->addWidget(Info_);
}

void TEcranImplicitKPV::SetInfo(const QString& Text) { Info_->setText(Text); }

QString TEcranImplicitKPV::Info() const { return Info_->text(); }
