#pragma once
// The placeholder screen shown when no unit is selected or the unit has no table open.
#include "ui/screens/TEcranKPV.h"

class QLabel;

namespace kpv {

class TEcranImplicitKPV : public TEcranKPV {
    Q_OBJECT

public:
    explicit TEcranImplicitKPV(QWidget* Parinte = nullptr);

    // The caption of the label ("Va rugam selectati o unitate", "Unitatea <name>").
    void SetInfo(const QString& Text);
    QString Info() const;

private:
    QLabel* Info_ = nullptr;
};

} // namespace kpv
