#pragma once
// A named configuration record of a unit: a list of texts that the configurators and the
// import keep for themselves; the bank gives them no meaning.
#include <string>
#include <vector>

namespace kpv {

class TCititorFlux;
class TScriitorFlux;

class TConfiguratieGUID {
public:
    TConfiguratieGUID() = default;
    explicit TConfiguratieGUID(std::string Nume) : Nume(std::move(Nume)) {}

    // "TConfiguratieGUID", the version 1, the name, the number of values, the values.
    // Citeste replaces name and values.
    // Errors: "Invalid stream" for another header, version or a negative count, and the
    // stream's own errors.
    void Citeste(TCititorFlux& Flux);
    void Scrie(TScriitorFlux& Flux) const;

    std::string Nume;
    std::vector<std::string> Valori;
};

} // namespace kpv
