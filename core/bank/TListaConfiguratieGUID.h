#pragma once
// A unit's configuration records, owned, in insertion order, without an index.
#include "core/bank/TConfiguratieGUID.h"

#include <memory>
#include <string>
#include <vector>

namespace kpv {

class TCititorFlux;
class TScriitorFlux;

class TListaConfiguratieGUID {
public:
    TListaConfiguratieGUID() = default;
    TListaConfiguratieGUID(const TListaConfiguratieGUID&) = delete;
    TListaConfiguratieGUID& operator=(const TListaConfiguratieGUID&) = delete;

    int Count() const { return static_cast<int>(Configuratii_.size()); }
    // std::out_of_range outside the list.
    TConfiguratieGUID& Configuratie(int Index) const;
    // The first record whose name equals Nume exactly (letter case counts); when there is
    // none, a new empty record of that name is appended and returned.
    TConfiguratieGUID& GasesteSauCreeaza(const std::string& Nume);
    TConfiguratieGUID& Adauga(std::unique_ptr<TConfiguratieGUID> Configuratie);
    void Goleste();

    // The configuration block of a unit record: "TListaConfiguratieGUID", the version 1,
    // the number of records, then each record. Citeste replaces the list's records.
    // Errors: "Invalid stream" for another header, version or a negative count, and the
    // stream's own errors.
    void Citeste(TCititorFlux& Flux);
    void Scrie(TScriitorFlux& Flux) const;

private:
    std::vector<std::unique_ptr<TConfiguratieGUID>> Configuratii_;
};

} // namespace kpv
