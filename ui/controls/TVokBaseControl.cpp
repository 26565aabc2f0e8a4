#include "ui/controls/TVokBaseControl.h"

#include "KpvVersion.h"

namespace kpv {

TVokBaseControl::TVokBaseControl(QWidget* parent) : QWidget(parent) {}

QString TVokBaseControl::Version() const {
    return QStringLiteral(KPV_VERSION_TEXT);
}

bool TVokBaseControl::FocusNextControl() {
    QWidget* const top = window();
    for (QWidget* w = nextInFocusChain(); w && w != this; w = w->nextInFocusChain()) {
        if (w == top) return false;  // the chain wrapped round: no control after this one
        if ((w->focusPolicy() & Qt::TabFocus) && w->isEnabled() && w->isVisibleTo(top) &&
            w->window() == top) {
            w->setFocus(Qt::TabFocusReason);
            return true;
        }
    }
    return false;
}

}  // namespace kpv
