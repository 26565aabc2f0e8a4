#include "ui/screens/ILumoKPVMain.h"

namespace kpv {

namespace {
ILumoKPVMain* Curenta = nullptr;
}

ILumoKPVMain* LumoKPVMain() { return Curenta; }

void SetLumoKPVMain(ILumoKPVMain* Fereastra) { Curenta = Fereastra; }

}  // namespace kpv
