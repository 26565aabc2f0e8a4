/*
 * Creates the configurator list on first request and connects the bank to it. The new list is
 * filled aside and stored only when complete, so a failed creation leaves none.
 */
#include "config/framework/TRegistruConfiguratoare.h"

#include "core/bank/SursaConfiguratoare.h"

#include <stdexcept>
#include <utility>

namespace kpv {

TRegistruConfiguratoare::TRegistruConfiguratoare(TCreare Creare) : Creare_(std::move(Creare)) {}

TRegistruConfiguratoare::~TRegistruConfiguratoare() = default;

TListaConfiguratoare& TRegistruConfiguratoare::Lista() {
    if (Lista_)
        return *Lista_;
    // Without this check, a creation function asking for the list would start itself again without
    // end.
    if (InCreare_)
        throw std::logic_error("Lista configuratoarelor este ceruta chiar in timpul crearii ei");
    InCreare_ = true;
    auto Noua = std::make_unique<TListaConfiguratoare>();
    try {
        if (Creare_)
            Creare_(*Noua);
    } catch (...) {
        // Left set, the flag would make the next attempt look like a nested call.
        InCreare_ = false;
        throw;
    }
    InCreare_ = false;
    Lista_ = std::move(Noua);
    return *Lista_;
}

void ConecteazaLaBanca(TRegistruConfiguratoare& Registru) {
    SeteazaSursaConfiguratoare([&Registru] { return Registru.Lista().PentruBanca(); });
}

} // namespace kpv
