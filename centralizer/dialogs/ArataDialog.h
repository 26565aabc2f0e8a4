#pragma once
// The look the centre's dialogs share.
#include <QString>

#include <vector>

class QDialog;
class QLabel;
class QPushButton;
class QWidget;

namespace kpv {

// Caption, a title bar without buttons, the program's font and the dialog's size.
void PregatesteDialog(QDialog& Dialog, const QString& Titlu, int Latime, int Inaltime);
// A dialog's heading: its font at 10 points, bold.
QLabel* EtichetaTitlu(const QString& Text, QWidget* Parinte);
// The layout of the centre's small command dialogs: the heading, the word-wrapped
// explanation, the widgets of Mijloc, then one row with Stanga (may be null) at the left and
// the buttons at the right, the first of them the default.
void AsazaDialogComanda(QDialog& Dialog, const QString& Titlu, const QString& Explicatie,
                        const std::vector<QWidget*>& Mijloc, QWidget* Stanga, const std::vector<QPushButton*>& Butoane);

} // namespace kpv
