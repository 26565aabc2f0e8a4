#pragma once
// What the bank asks of a configurator: make sure its tables exist in one unit, adding
// only what is missing, and tell which tables those are. The configurators implement it;
// the bank reaches them through SursaConfiguratoare.h.
#include <string>
#include <vector>

namespace kpv {

class TBancaDeDate;
class TUnitate;

class IConfiguratorUnitate {
public:
    virtual ~IConfiguratorUnitate() = default;

    virtual void ConfigureazaUnitate(TBancaDeDate& Banca, TUnitate& Unitate) = 0;

    // The ids of the tables ConfigureazaUnitate gives a unit with these configuration
    // records (whatever tables the unit holds now), in the order it creates them: what a
    // load of the unit's file would make. The verified save checks the unit against it.
    // By default a scratch unit with a copy of the unit's record (code, texts and
    // configuration records) is configured in a scratch bank and its tables are listed;
    // a configurator that can tell without building the tables says so itself.
    virtual std::vector<std::string> TabeleCerute(const TUnitate& Unitate);

    // A message naming the first value of the unit's configuration records that this
    // configurator cannot honour (and so leaves out of the unit's tables); empty when it
    // honours them all.
    virtual std::string ValoareNecunoscuta(const TUnitate& Unitate) const { return {}; }
};

} // namespace kpv
