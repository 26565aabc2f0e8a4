#include "apps/common/Configuratoare.h"

#include "config/balance/TConfiguratorBalanta.h"
#include "config/budget/TConfiguratorBuget.h"
#include "config/framework/ListaConfiguratoare.h"

#include <memory>

namespace kpv {

void CreeazaConfiguratoarele(TListaConfiguratoare& Lista) {
    // In this order, which is the order in which they configure units and add their menus.
    Lista.Adauga(std::make_unique<TConfiguratorBalanta>());
    Lista.Adauga(std::make_unique<TConfiguratorBuget>());
}

void CableazaConfiguratoarele() {
    DefinesteConfiguratoarele(&CreeazaConfiguratoarele);
    InstaleazaConfiguratoarele();
}

} // namespace kpv
