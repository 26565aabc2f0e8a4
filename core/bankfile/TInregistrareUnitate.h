#pragma once

namespace kpv {

// The unit record of the statement file and its configuration block, as TUnitate,
// TListaConfiguratieGUID and TConfiguratieGUID state them for their Citeste and Scrie.
class TCititorFlux;
class TConfiguratieGUID;
class TListaConfiguratieGUID;
class TScriitorFlux;
class TUnitate;

class TInregistrareUnitate {
public:
    static void Citeste(TUnitate& Unitate, TCititorFlux& Flux);
    static void Scrie(const TUnitate& Unitate, TScriitorFlux& Flux);
    static void CitesteConfiguratii(TListaConfiguratieGUID& Lista, TCititorFlux& Flux);
    static void ScrieConfiguratii(const TListaConfiguratieGUID& Lista, TScriitorFlux& Flux);
    static void CitesteConfiguratie(TConfiguratieGUID& Configuratie, TCititorFlux& Flux);
    static void ScrieConfiguratie(const TConfiguratieGUID& Configuratie, TScriitorFlux& Flux);
};

} // namespace kpv
