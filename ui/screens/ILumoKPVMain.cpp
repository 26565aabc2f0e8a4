/*
 * Keeps the registered main window's pointer in a part of the Servicii() object, null until
 * SetLumoKPVMain stores one, for LumoKPVMain to return.
 */
#include "ui/screens/ILumoKPVMain.h"

#include "core/servicii/TServicii.h"

namespace kpv {

namespace {

struct TFereastraLumoKPV final : TServicii::TParte {
    ILumoKPVMain* Curenta = nullptr;
};

ILumoKPVMain*& Curenta() { return Servicii().Parte<TFereastraLumoKPV>().Curenta; }

} // namespace

ILumoKPVMain* LumoKPVMain() { return Curenta(); }

void SetLumoKPVMain(ILumoKPVMain* Fereastra) { Curenta() = Fereastra; }

} // namespace kpv
