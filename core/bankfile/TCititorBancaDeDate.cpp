#include "core/bankfile/TCititorBancaDeDate.h"

#include "core/bank/SursaConfiguratoare.h"
#include "core/bank/TBancaDeDate.h"
#include "core/bankfile/FisierBancaDeDate.h"
#include "core/bankfile/TLocalizatorCelule.h"

#include <algorithm>
#include <array>
#include <memory>
#include <stdexcept>
#include <vector>

namespace kpv {

namespace {

void CitesteValorile(TBancaDeDate& Banca, TCititorFlux& Flux) {
    TLocalizatorCelule Localizator(Banca);
    std::string Unitate = Flux.CitesteText();
    std::string Tabel;
    std::string Linie;
    std::vector<std::string> Coloane;
    while (Unitate != FisierBancaDeDate::Sfarsit) {
        Localizator.Unitatea(Unitate);
        const std::int32_t NumarTabele = Flux.CitesteNumar();
        for (std::int32_t T = 0; T < NumarTabele; ++T) {
            Flux.CitesteText(Tabel);
            const std::int32_t NumarLinii = Flux.CitesteNumar();
            const std::int32_t NumarColoane = Flux.CitesteNumar();
            // Every column code takes at least two bytes.
            Coloane.resize(static_cast<std::size_t>(
                std::min<std::uint64_t>(static_cast<std::uint64_t>(NumarColoane), Flux.OctetiRamasi() / 2)));
            for (std::int32_t C = 0; C < NumarColoane; ++C) {
                if (static_cast<std::size_t>(C) == Coloane.size())
                    Coloane.emplace_back();
                Flux.CitesteText(Coloane[static_cast<std::size_t>(C)]);
            }
            Localizator.Tabelul(Tabel, Coloane);
            for (std::int32_t L = 0; L < NumarLinii; ++L) {
                Flux.CitesteText(Linie);
                Localizator.Linia(Linie);
                for (std::int32_t C = 0; C < NumarColoane; ++C) {
                    const Currency Valoare = Flux.CitesteBani();
                    try {
                        Localizator.Pune(C, Valoare);
                    } catch (const std::runtime_error&) {
                        // The engine's own errors of one value ("Referinta circulara", an
                        // arithmetic fault) do not stop the load; anything else, running out
                        // of memory first of all, ends it.
                    }
                }
            }
        }
        Flux.CitesteText(Unitate);
    }
}

} // namespace

void TCititorBancaDeDate::IncarcaDinFisier(const std::string& NumeFisier) {
    TCititorFlux Flux(NumeFisier);
    Citeste(Flux, NumeFisier);
}

void TCititorBancaDeDate::Citeste(TCititorFlux& Flux, const std::string& NumeFisier) {
    if (Flux.CitesteText() != FisierBancaDeDate::Semnatura)
        throw EroareFlux("Fisierul \"" + NumeFisier + "\" nu este valid");
    std::array<unsigned char, 4> Rezervat{};
    Flux.CitesteOcteti(Rezervat.data(), Rezervat.size());
    if (std::any_of(Rezervat.begin(), Rezervat.end(), [](unsigned char B) { return B != 0; }))
        throw EroareFlux(FisierBancaDeDate::MesajCorupt);

    const std::int32_t NumarUnitati = Flux.CitesteNumar();
    for (std::int32_t I = 0; I < NumarUnitati; ++I) {
        auto Unitate = std::make_unique<TUnitate>(&Banca_);
        Unitate->Citeste(Flux);
        Banca_.Unitati().Adauga(std::move(Unitate));
    }

    // The configurators build the tables that the configuration records call for; by
    // index, so that a configurator adding a unit does not upset the walk.
    for (IConfiguratorUnitate* Configurator : ConfiguratoareInregistrate())
        for (int I = 0; I < Banca_.Unitati().Count(); ++I)
            Configurator->ConfigureazaUnitate(Banca_, Banca_.Unitati().Unitate(I));

    CitesteValorile(Banca_, Flux);
    Banca_.SetModificat(false);
}

} // namespace kpv
