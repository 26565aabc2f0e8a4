#pragma once
// The budget activities a benchmark's units are configured with.
#include <stdexcept>
#include <string>
#include <vector>

#include "config/budget/TConfiguratorBuget.h"
#include "apps/common/Configuratoare.h"
#include "config/framework/ListaConfiguratoare.h"

namespace kpv::bench {

// The first PeSursa leaf activities of every funding source, in catalogue order, as
// "<source>/<classification>" codes.
inline std::vector<std::string> PrimeleActivitatiPeSursa(int PeSursa) {
    const TConfiguratorBuget* Buget = nullptr;
    DefinesteConfiguratoarele(&CreeazaConfiguratoarele);
    TListaConfiguratoare& Lista = ListaConfiguratoare();
    for (int I = 0; I < Lista.Count(); ++I)
        if (const auto* B = dynamic_cast<const TConfiguratorBuget*>(&Lista.Configurator(I)))
            Buget = B;
    if (!Buget)
        throw std::logic_error("no budget configurator");
    std::vector<std::string> Valori;
    const TListaSurseDeFinantare& Surse = Buget->Clasificari.Surse();
    for (std::size_t S = 0; S < Surse.Count(); ++S) {
        int Alese = 0;
        for (const TClasificatieFunctionala& F : Surse.Sursa(S).Functionale)
            if (F.EsteFrunza() && Alese < PeSursa) {
                Valori.push_back(Surse.Sursa(S).Cod + "/" + F.Cod);
                ++Alese;
            }
    }
    return Valori;
}

} // namespace kpv::bench
