/*
 * Setter and reader share one slot, so the next call sees a new source.
 */
#include "core/bank/SursaConfiguratoare.h"

#include "core/bank/StareBanca.h"

void SeteazaSursaConfiguratoare(TSursaConfiguratoare Noua) { SursaConfiguratoareInstalata() = std::move(Noua); }

std::vector<IConfiguratorUnitate*> ConfiguratoareInregistrate() {
    const TSursaConfiguratoare& Instalata = SursaConfiguratoareInstalata();
    // Calling an empty std::function would throw.
    return Instalata ? Instalata() : std::vector<IConfiguratorUnitate*>();
}
