#pragma once
// The program's configurator registry, kept in its services (core/servicii). The program
// says which configurators exist; until it does, the list is empty.
#include "config/framework/TRegistruConfiguratoare.h"

// Fills the registry's list, in order, when it is first asked for; each program says
// this at start-up, before anything asks for the list.
void DefinesteConfiguratoarele(TRegistruConfiguratoare::TCreare Creare);

// The registry; the first call creates it by the program's creation (the expensive
// call). A creation that throws leaves no list, and the next call tries again.
TListaConfiguratoare& ListaConfiguratoare();

// Connects the registry to the data bank, which then configures every unit it loads or
// refreshes. Called once at start-up by each program, before any statement is opened.
void InstaleazaConfiguratoarele();
