#pragma once
// A named configuration record of a unit: a list of texts that the configurators and the
// import keep for themselves; the bank gives them no meaning.
#include <string>
#include <vector>

class TConfiguratieGUID {
public:
    TConfiguratieGUID() = default;
    explicit TConfiguratieGUID(std::string Nume) : Nume(std::move(Nume)) {}

    std::string Nume;
    std::vector<std::string> Valori;
};
