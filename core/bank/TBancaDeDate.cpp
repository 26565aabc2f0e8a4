#include "core/bank/TBancaDeDate.h"

#include "core/bank/SursaConfiguratoare.h"

#include <memory>
#include <utility>

namespace {

std::unique_ptr<TBancaDeDate>& BancaCurenta() {
    static std::unique_ptr<TBancaDeDate> Banca;
    return Banca;
}

} // namespace

TBancaDeDate::TBancaDeDate() = default;

TBancaDeDate::~TBancaDeDate() = default;

void TBancaDeDate::ListeazaTabelele(std::set<std::string>& Vazute, std::vector<std::string>& Iesire) const {
    for (const TUnitate& Unitate : Unitati_)
        Unitate.ListeazaTabelele(Vazute, Iesire);
}

void TBancaDeDate::AplicaConfiguratoarele() {
    const std::vector<IConfiguratorUnitate*> Configuratoare = ConfiguratoareInregistrate();
    // By index, so that a configurator adding a unit does not invalidate the walk.
    for (int I = 0; I < Unitati_.Count(); ++I) {
        TUnitate& Unitate = Unitati_.Unitate(I);
        for (IConfiguratorUnitate* Configurator : Configuratoare)
            Configurator->ConfigureazaUnitate(*this, Unitate);
    }
}

TBancaDeDate& BancaDeDate() {
    std::unique_ptr<TBancaDeDate>& Banca = BancaCurenta();
    if (!Banca)
        Banca = std::make_unique<TBancaDeDate>();
    return *Banca;
}

TBancaDeDate& ReseteazaBancaDeDate() {
    auto Noua = std::make_unique<TBancaDeDate>();
    // The new bank is in place while the old one is freed.
    std::unique_ptr<TBancaDeDate> Veche = std::exchange(BancaCurenta(), std::move(Noua));
    Veche.reset();
    return *BancaCurenta();
}
