#pragma once
// The look of the formula dialogs' buttons: a light face, a warm frame under the mouse
// and a blue one on the focused button.
class QPushButton;

namespace kpv {

void AplicaStilButon(QPushButton* Buton);

} // namespace kpv
