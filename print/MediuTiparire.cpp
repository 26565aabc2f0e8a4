/*
 * Hands print code its message service, date, print target and text measurer. Whatever the shared
 * TMediuTiparire holds wins; otherwise a default object is made on first use and kept in a
 * file-level pointer, while the default date is read afresh at each call.
 */
#include "print/MediuTiparire.h"

#include "print/preview/ITintaTiparire.h"
#include "print/preview/TImprimareRaport.h"
#include "print/report/IMasuratorText.h"
#include "ui/util/QtDialogService.h"

#include <memory>

namespace kpv {
namespace {

template <class T> T& Implicit(std::unique_ptr<T>& Cache, std::unique_ptr<T> (*Creeaza)()) {
    if (!Cache) Cache = Creeaza();
    return *Cache;
}

std::unique_ptr<IDialogService> CreeazaMesaje() { return std::make_unique<TQtDialogService>(); }

std::unique_ptr<IDialogService> g_mesaje;
std::unique_ptr<ITintaTiparire> g_tinta;
std::unique_ptr<IMasuratorText> g_masurator;

} // namespace

TMediuTiparire& MediuTiparire() {
    static TMediuTiparire Mediu;
    return Mediu;
}

void ReseteazaMediuTiparire() {
    // Only the settings are replaced here. Defaults already cached in g_mesaje, g_tinta and
    // g_masurator stay alive and are used again.
    MediuTiparire() = TMediuTiparire{};
    TImprimareRaport::Elibereaza();
}

IDialogService& MesajeTiparire() {
    return MediuTiparire().Mesaje ? *MediuTiparire().Mesaje : Implicit(g_mesaje, &CreeazaMesaje);
}

QDate AziTiparire() { return MediuTiparire().Azi ? MediuTiparire().Azi() : QDate::currentDate(); }

ITintaTiparire& TintaTiparire() {
    return MediuTiparire().Tinta ? *MediuTiparire().Tinta : Implicit(g_tinta, &CreeazaTintaSistem);
}

IMasuratorText& MasuratorTiparire() {
    return MediuTiparire().Masurator ? *MediuTiparire().Masurator : Implicit(g_masurator, &CreeazaMasuratorText);
}

} // namespace kpv
