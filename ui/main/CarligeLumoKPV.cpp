/*
 * Keeps the hooks as one part of the program's services and hands out a reference for plugging
 * them in and calling them.
 */
#include "ui/main/CarligeLumoKPV.h"

#include "core/servicii/TServicii.h"

namespace kpv {

namespace {

struct TCarligeProgram final : TServicii::TParte {
    TCarligeLumoKPV Carlige;
};

} // namespace

TCarligeLumoKPV& CarligeLumoKPV() { return Servicii().Parte<TCarligeProgram>().Carlige; }

} // namespace kpv
