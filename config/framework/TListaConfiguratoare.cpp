/*
 * Owns the configurators in the order they were added. Menu building and the bank's list both walk
 * that order.
 */
#include "config/framework/TListaConfiguratoare.h"

#include "core/containers/IndexLista.h"

#include <stdexcept>
#include <string>

namespace kpv {

TListaConfiguratoare::TListaConfiguratoare() = default;

TListaConfiguratoare::~TListaConfiguratoare() = default;

TConfigurator& TListaConfiguratoare::Configurator(int Index) const {
    VerificaIndexLista(Index, Count());
    // The check must come first: the cast would turn a negative index into a huge one.
    return *Configuratoare_[static_cast<std::size_t>(Index)];
}

TConfigurator& TListaConfiguratoare::Adauga(std::unique_ptr<TConfigurator> Configurator) {
    Configuratoare_.push_back(std::move(Configurator));
    return *Configuratoare_.back();
}

void TListaConfiguratoare::AdaugaComenziMeniu(TBancaDeDate& Banca, const TProcAdaugaComandaMeniu& Callback) const {
    for (const auto& Configurator : Configuratoare_)
        Configurator->AdaugaComenziMeniu(Banca, Callback);
}

// The pointers are borrowed and valid only while this list lives; a configurator added later is
// missing from a vector already returned.
std::vector<IConfiguratorUnitate*> TListaConfiguratoare::PentruBanca() const {
    std::vector<IConfiguratorUnitate*> Lista;
    Lista.reserve(Configuratoare_.size());
    for (const auto& Configurator : Configuratoare_)
        Lista.push_back(Configurator.get());
    return Lista;
}

} // namespace kpv
