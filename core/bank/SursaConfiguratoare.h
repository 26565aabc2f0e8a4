#pragma once
// Where the bank finds the configurators, in registry order. The configurator layer
// installs a source that hands out its registry (created on first use); with no source
// installed the list is empty, so a load keeps its units and drops their values.
#include "core/bank/IConfiguratorUnitate.h"

#include <functional>
#include <vector>

namespace kpv {

using TSursaConfiguratoare = std::function<std::vector<IConfiguratorUnitate*>()>;

// An empty function removes the source.
void SeteazaSursaConfiguratoare(TSursaConfiguratoare Sursa);
std::vector<IConfiguratorUnitate*> ConfiguratoareInregistrate();

} // namespace kpv
