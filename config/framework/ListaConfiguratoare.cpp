/*
 * Keeps the creation function and the registry in one service part, which defining, listing and
 * connecting all reach.
 */
#include "config/framework/ListaConfiguratoare.h"

#include "core/servicii/TServicii.h"

#include <utility>

namespace kpv {

namespace {

struct TConfiguratoareProgram final : TServicii::TParte {
    TRegistruConfiguratoare::TCreare Creare;
    // Creare is read when the list is created, not when this part is, so a function defined later
    // still counts.
    TRegistruConfiguratoare Registru{[this](TListaConfiguratoare& Lista) {
        if (Creare)
            Creare(Lista);
    }};
};

TConfiguratoareProgram& ConfiguratoareProgram() { return Servicii().Parte<TConfiguratoareProgram>(); }

} // namespace

void DefinesteConfiguratoarele(TRegistruConfiguratoare::TCreare Creare) {
    ConfiguratoareProgram().Creare = std::move(Creare);
}

TListaConfiguratoare& ListaConfiguratoare() { return ConfiguratoareProgram().Registru.Lista(); }

void InstaleazaConfiguratoarele() { ConecteazaLaBanca(ConfiguratoareProgram().Registru); }

} // namespace kpv
