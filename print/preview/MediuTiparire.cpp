/*
 * Resolves each printing service at the moment it is asked for: the one set in the environment, or
 * else the program's own, made once and kept. Both live in one part held by Servicii().
 */
#include "print/preview/MediuTiparire.h"

#include "core/servicii/TServicii.h"
#include "print/preview/ITintaTiparire.h"
#include "print/preview/TImprimareRaport.h"
#include "print/report/IMasuratorText.h"
#include "ui/util/QtDialogService.h"

#include <memory>

namespace kpv {
namespace {

template <class T>
T& Implicit(std::unique_ptr<T>& Cache, std::unique_ptr<T> (*Creeaza)()) {
    // Later calls return the same object, so state kept in it carries over between prints.
    if (!Cache)
        Cache = Creeaza();
    return *Cache;
}

std::unique_ptr<IDialogService> CreeazaMesaje() { return std::make_unique<TQtDialogService>(); }

struct TMediuProgram final : TServicii::TParte {
    TMediuTiparire Mediu;
    // Made on first use when the environment names none.
    std::unique_ptr<IDialogService> Mesaje;
    std::unique_ptr<ITintaTiparire> Tinta;
    std::unique_ptr<IMasuratorText> Masurator;
};

TMediuProgram& MediuProgram() { return Servicii().Parte<TMediuProgram>(); }

} // namespace

TMediuTiparire& MediuTiparire() { return MediuProgram().Mediu; }

void ReseteazaMediuTiparire() {
    // Clears only the settings: the objects they pointed to are not deleted, and the program's own
    // cached services stay.
    MediuTiparire() = TMediuTiparire{};
    TImprimareRaport::Elibereaza();
}

IDialogService& MesajeTiparire() {
    return MediuTiparire().Mesaje ? *MediuTiparire().Mesaje : Implicit(MediuProgram().Mesaje, &CreeazaMesaje);
}

QDate AziTiparire() { return MediuTiparire().Azi ? MediuTiparire().Azi() : QDate::currentDate(); }

ITintaTiparire& TintaTiparire() {
    // Checked on every call, so a target set later takes over even after the default was created.
    return MediuTiparire().Tinta ? *MediuTiparire().Tinta : Implicit(MediuProgram().Tinta, &CreeazaTintaSistem);
}

IMasuratorText& MasuratorTiparire() {
    return MediuTiparire().Masurator ? *MediuTiparire().Masurator
                                     : Implicit(MediuProgram().Masurator, &CreeazaMasuratorText);
}

} // namespace kpv
