#pragma once
// Dialogs of the main window's commands that other parts of the program provide: the
// e-mail transmissions, the version check and the LOT export. Each is plugged in once at start-up; a hook left empty
// makes its command do nothing. Main thread only.
#include <functional>

class QWidget;

namespace kpv {

struct TCarligeLumoKPV {
    // "Transmite baza de date prin eMail": the transmission dialog, modal, after the checks.
    std::function<void(QWidget* Parinte)> TransmiteBazaDeDate;
    // "Transmite un mesaj catre Brevok SOFT": the message dialog, modal.
    std::function<void(QWidget* Parinte)> TransmiteMesaj;
    // "Exista o versiune mai noua a programului?": the version dialog, modal; returns its
    // modal result (3, abort, closes the main window).
    std::function<int(QWidget* Parinte)> VerificaVersiune;
    // The balance configurator's LOT export dialog.
    std::function<void(QWidget* Parinte)> ExportLOT;
};

// The program's hooks, kept in its services; empty until the program plugs them in.
TCarligeLumoKPV& CarligeLumoKPV();

} // namespace kpv
