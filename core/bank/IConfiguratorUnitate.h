#pragma once
// What the bank asks of a configurator: make sure its tables exist in one unit, adding
// only what is missing. The configurators implement it; the bank reaches them through
// SursaConfiguratoare.h.
#include <string>

class TBancaDeDate;
class TUnitate;

class IConfiguratorUnitate {
public:
    virtual ~IConfiguratorUnitate() = default;

    virtual void ConfigureazaUnitate(TBancaDeDate& Banca, TUnitate& Unitate) = 0;

    // A message naming the first value of the unit's configuration records that this
    // configurator cannot honour (and so leaves out of the unit's tables); empty when it
    // honours them all.
    virtual std::string ValoareNecunoscuta(const TUnitate& Unitate) const { return {}; }
};
