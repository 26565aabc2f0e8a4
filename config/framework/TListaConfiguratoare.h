#pragma once
// The configurators in their fixed order (the balance configurator first, the budget
// configurator second), owned by the list.
#include "config/framework/TConfigurator.h"

#include <memory>
#include <vector>

namespace kpv {

class TListaConfiguratoare {
public:
    TListaConfiguratoare();
    ~TListaConfiguratoare();
    TListaConfiguratoare(const TListaConfiguratoare&) = delete;
    TListaConfiguratoare& operator=(const TListaConfiguratoare&) = delete;

    int Count() const { return static_cast<int>(Configuratoare_.size()); }
    // std::out_of_range outside the list.
    TConfigurator& Configurator(int Index) const;
    // Takes the configurator and returns it.
    TConfigurator& Adauga(std::unique_ptr<TConfigurator> Configurator);

    // TConfigurator::AdaugaComenziMeniu of every configurator in order.
    void AdaugaComenziMeniu(TBancaDeDate& Banca, const TProcAdaugaComandaMeniu& Callback) const;
    // The configurators in order, as the bank asks for them.
    std::vector<IConfiguratorUnitate*> PentruBanca() const;

private:
    std::vector<std::unique_ptr<TConfigurator>> Configuratoare_;
};

} // namespace kpv
