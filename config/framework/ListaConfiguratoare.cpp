#include "config/framework/ListaConfiguratoare.h"

#include "config/balance/TConfiguratorBalanta.h"
#include "config/budget/TConfiguratorBuget.h"
#include "config/framework/TRegistruConfiguratoare.h"

#include <memory>

namespace kpv {

namespace {

TRegistruConfiguratoare& RegistrulProcesului() {
    // Never freed: tables of the banks still alive at exit point into its templates.
    static auto* Registru = new TRegistruConfiguratoare(&CreeazaConfiguratoarele);
    return *Registru;
}

} // namespace

void CreeazaConfiguratoarele(TListaConfiguratoare& Lista) {
    // In this order, which is the order in which they configure units and add their menus.
    Lista.Adauga(std::make_unique<TConfiguratorBalanta>());
    Lista.Adauga(std::make_unique<TConfiguratorBuget>());
}

TListaConfiguratoare& ListaConfiguratoare() { return RegistrulProcesului().Lista(); }

void InstaleazaConfiguratoarele() { ConecteazaLaBanca(RegistrulProcesului()); }

}  // namespace kpv
