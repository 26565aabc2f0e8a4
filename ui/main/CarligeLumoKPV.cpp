#include "ui/main/CarligeLumoKPV.h"

namespace kpv {

TCarligeLumoKPV& CarligeLumoKPV() {
    static TCarligeLumoKPV Carlige;
    return Carlige;
}

} // namespace kpv
