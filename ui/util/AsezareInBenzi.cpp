/*
 * Stacks three widgets in a window, using a nested row to give only the middle one side margins.
 */
#include "ui/util/AsezareInBenzi.h"

#include <QHBoxLayout>
#include <QVBoxLayout>
#include <QWidget>

namespace kpv {

void AsazaInBenzi(QWidget& Fereastra, QWidget* Sus, QWidget* Mijloc, int MargineLaterala, QWidget* Jos) {
    auto* Centru = new QHBoxLayout;
    Centru->setContentsMargins(MargineLaterala, 0, MargineLaterala, 0);
    Centru->addWidget(Mijloc);

    auto* Forma = new QVBoxLayout(&Fereastra);
    Forma->setContentsMargins(0, 0, 0, 0);
    Forma->setSpacing(0);
    Forma->addWidget(Sus);
    // The stretch of 1 gives spare height to the middle row.
    Forma->addLayout(Centru, 1);
    Forma->addWidget(Jos);
}

} // namespace kpv
