#pragma once
// The look of the formula dialogs' buttons: a light face, a dark frame on the default
// button, a warm one under the mouse and a blue one on the focused button.
class QPushButton;

namespace kpv {

void AplicaStilButon(QPushButton* Buton);

} // namespace kpv
