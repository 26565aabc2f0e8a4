#include "config/framework/IFereastraPrincipala.h"

namespace kpv {

namespace {
IFereastraPrincipala* Curenta = nullptr;
}

IFereastraPrincipala* FereastraPrincipala() { return Curenta; }
void SetFereastraPrincipala(IFereastraPrincipala* Fereastra) { Curenta = Fereastra; }

}  // namespace kpv
