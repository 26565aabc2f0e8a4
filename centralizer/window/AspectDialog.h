#pragma once
// The look the centre's dialogs share.
#include <QString>

class QDialog;
class QLabel;
class QWidget;

namespace kpv {

// Caption, a title bar without buttons, the program's font and the dialog's size.
void PregatesteDialog(QDialog& Dialog, const QString& Titlu, int Latime, int Inaltime);
// A dialog's heading: its font at 10 points, bold.
QLabel* EtichetaTitlu(const QString& Text, QWidget* Parinte);

} // namespace kpv
