#pragma once
// The seven tables that print on an official form picture, with their layouts as the
// configurators build them; each file name is the one the layout asks for.
#include "config/balance/TConfiguratorBalanta.h"
#include "config/budget/TConfiguratorBuget.h"

#include <string>
#include <vector>

namespace kpv {

struct TFormularLivrat {
    std::string NumeFisier; // "poza_01.bin" ...
    const TTabelGUI* Gui = nullptr;
};

class TFormulareLivrate {
public:
    TFormulareLivrate();
    const std::vector<TFormularLivrat>& Formulare() const { return Formulare_; }
    // Gives a unit the tables these layouts read (both configurators, as a load does).
    void Configureaza(TBancaDeDate& Banca, TUnitate& Unitate);
    // The budget configurator whose screens these are (the sample variants print them).
    TConfiguratorBuget& Buget() { return Buget_; }

private:
    TConfiguratorBalanta Balanta_;
    TConfiguratorBuget Buget_;
    std::vector<TFormularLivrat> Formulare_;
};

} // namespace kpv
