#pragma once
// The LOT export dialog as the main window opens it: created for the command, shown
// modally over Parinte, freed when closed. Each "Ok" exports the bank's current unit at
// that moment; warnings and errors go through Mesaje.
class QWidget;

namespace kpv {

class TBancaDeDate;

class IDialogService;

void ArataExportInLotDBF(QWidget* Parinte, TBancaDeDate& Banca, IDialogService& Mesaje);

} // namespace kpv
