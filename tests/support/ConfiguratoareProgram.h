#pragma once
// The configurators the programs wire in, for the tests that need the real ones. The test
// links kpv_apps_common.
#include "apps/common/Configuratoare.h"
#include "config/framework/ListaConfiguratoare.h"

namespace kpv::test {

// The programs' configurator list, in the programs' order.
inline TListaConfiguratoare& ConfiguratoareleProgramelor() {
    DefinesteConfiguratoarele(&CreeazaConfiguratoarele);
    return ListaConfiguratoare();
}

// The programs' configurators, connected to the data bank as at start-up.
inline void InstaleazaConfiguratoareleProgramelor() { CableazaConfiguratoarele(); }

} // namespace kpv::test
