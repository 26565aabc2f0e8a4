#pragma once
// What the bank asks of a configurator: make sure its tables exist in one unit, adding
// only what is missing. The configurators implement it; the bank reaches them through
// SursaConfiguratoare.h.
class TBancaDeDate;
class TUnitate;

class IConfiguratorUnitate {
public:
    virtual ~IConfiguratorUnitate() = default;

    virtual void ConfigureazaUnitate(TBancaDeDate& Banca, TUnitate& Unitate) = 0;
};
