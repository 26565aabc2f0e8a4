#pragma once
// What the printing windows take from the process: where messages go, today's date, the
// printers and the text measurer. Each is empty until someone sets it and then the
// program's own is used (message boxes, the system clock, the system's printers, the real
// measurer). Tests set theirs and call ReseteazaMediuTiparire at the end. Main thread only.
#include <QDate>

#include <functional>

namespace kpv {

class IDialogService;
class IMasuratorText;
class ITintaTiparire;

struct TMediuTiparire {
    IDialogService* Mesaje = nullptr; // not owned
    std::function<QDate()> Azi;
    ITintaTiparire* Tinta = nullptr;     // not owned
    IMasuratorText* Masurator = nullptr; // not owned
};

TMediuTiparire& MediuTiparire();

// Back to the program's own services; also frees the print dialog kept for the program's
// life (the next print creates a fresh one).
void ReseteazaMediuTiparire();

// The services in force (the set ones or the program's own).
IDialogService& MesajeTiparire();
QDate AziTiparire();
ITintaTiparire& TintaTiparire();
IMasuratorText& MasuratorTiparire();

} // namespace kpv
