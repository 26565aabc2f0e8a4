/*
 * Reports the controls' version text and moves the focus forward along Qt's circular focus chain
 * without wrapping.
 */
#include "ui/controls/TVokBaseControl.h"

#include "KpvVersion.h"

namespace kpv {

TVokBaseControl::TVokBaseControl(QWidget* Parent) : QWidget(Parent) {}

QString TVokBaseControl::Version() const { return QStringLiteral(KPV_VERSION_TEXT); }

bool TVokBaseControl::FocusNextControl() {
    QWidget* const Top = window();
    for (QWidget* W = nextInFocusChain(); W && W != this; W = W->nextInFocusChain()) {
        if (W == Top)
            return false; // the chain wrapped round: no control after this one
        // The chain also links hidden, disabled and click-only widgets, and those of other
        // windows, so each is tested first.
        if ((W->focusPolicy() & Qt::TabFocus) && W->isEnabled() && W->isVisibleTo(Top) && W->window() == Top) {
            W->setFocus(Qt::TabFocusReason);
            return true;
        }
    }
    return false;
}

} // namespace kpv
