/*
 * Keeps the current main-window pointer in the process's services, so getter and setter share one
 * slot that is null until a window is set.
 */
#include "config/framework/IFereastraPrincipala.h"

#include "core/servicii/TServicii.h"

namespace kpv {

namespace {

struct TFereastraPrincipala final : TServicii::TParte {
    IFereastraPrincipala* Curenta = nullptr;
};

IFereastraPrincipala*& Curenta() { return Servicii().Parte<TFereastraPrincipala>().Curenta; }

} // namespace

IFereastraPrincipala* FereastraPrincipala() { return Curenta(); }
void SetFereastraPrincipala(IFereastraPrincipala* Fereastra) { Curenta() = Fereastra; }

} // namespace kpv
