#pragma once
// A named configuration record of a unit: a list of texts that the configurators and the
// import keep for themselves; the bank gives them no meaning. In the statement file, with
// its list: "TConfiguratieGUID", the version 1, the name, the number of values, the values.
#include <string>
#include <vector>

namespace kpv {

class TConfiguratieGUID {
public:
    TConfiguratieGUID() = default;
    explicit TConfiguratieGUID(std::string Nume) : Nume(std::move(Nume)) {}

    std::string Nume;
    std::vector<std::string> Valori;
};

} // namespace kpv
