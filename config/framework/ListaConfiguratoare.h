#pragma once
// The process-wide configurator registry: created on first use, never freed (its
// configurators hold the templates every table of every bank points to).
#include "config/framework/TListaConfiguratoare.h"

namespace kpv {

// Fills the registry, in order: the balance configurator, then the budget configurator.
void CreeazaConfiguratoarele(TListaConfiguratoare& Lista);

// The registry; the first call creates it by CreeazaConfiguratoarele (the expensive
// call). A creation that throws leaves no registry, and the next call tries again.
TListaConfiguratoare& ListaConfiguratoare();

// Connects the registry to the data bank, which then configures every unit it loads or
// refreshes. Called once at start-up by each program, before any statement is opened.
void InstaleazaConfiguratoarele();

}  // namespace kpv
