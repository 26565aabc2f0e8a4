#pragma once
// The configurators both programs have.
#include "config/framework/TListaConfiguratoare.h"

namespace kpv {

// Fills the list, in order: the balance configurator, then the budget configurator.
void CreeazaConfiguratoarele(TListaConfiguratoare& Lista);

// Makes them the program's configurators and connects them to the data bank.
void CableazaConfiguratoarele();

} // namespace kpv
