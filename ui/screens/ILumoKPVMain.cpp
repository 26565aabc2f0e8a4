#include "ui/screens/ILumoKPVMain.h"

#include "core/servicii/TServicii.h"

namespace {

struct TFereastraLumoKPV final : kpv::TServicii::TParte {
    ILumoKPVMain* Curenta = nullptr;
};

ILumoKPVMain*& Curenta() { return kpv::Servicii().Parte<TFereastraLumoKPV>().Curenta; }

} // namespace

ILumoKPVMain* LumoKPVMain() { return Curenta(); }

void SetLumoKPVMain(ILumoKPVMain* Fereastra) { Curenta() = Fereastra; }
