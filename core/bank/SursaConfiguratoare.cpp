#include "core/bank/SursaConfiguratoare.h"

namespace kpv {

namespace {

TSursaConfiguratoare& Sursa() {
    static TSursaConfiguratoare Instalata;
    return Instalata;
}

} // namespace

void SeteazaSursaConfiguratoare(TSursaConfiguratoare Noua) { Sursa() = std::move(Noua); }

std::vector<IConfiguratorUnitate*> ConfiguratoareInregistrate() {
    const TSursaConfiguratoare& Instalata = Sursa();
    return Instalata ? Instalata() : std::vector<IConfiguratorUnitate*>();
}

}  // namespace kpv
