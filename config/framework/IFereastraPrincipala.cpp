#include "config/framework/IFereastraPrincipala.h"

#include "core/servicii/TServicii.h"

namespace {

struct TFereastraPrincipala final : kpv::TServicii::TParte {
    IFereastraPrincipala* Curenta = nullptr;
};

IFereastraPrincipala*& Curenta() { return kpv::Servicii().Parte<TFereastraPrincipala>().Curenta; }

} // namespace

IFereastraPrincipala* FereastraPrincipala() { return Curenta(); }
void SetFereastraPrincipala(IFereastraPrincipala* Fereastra) { Curenta() = Fereastra; }
