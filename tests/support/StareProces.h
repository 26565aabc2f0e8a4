#pragma once
// The one place where a test puts the program's process-wide state back as a fresh
// program has it: the bank, the configurators, the hooks, the single windows and the
// settings the libraries keep (all members of kpv::TServicii).
#include "core/servicii/TServicii.h"

namespace kpv::test {

inline void ReseteazaStareaProcesului() { Servicii().Reseteaza(); }

} // namespace kpv::test
