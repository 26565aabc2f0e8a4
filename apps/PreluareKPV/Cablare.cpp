/*
 * Installs the dialog, screen and wait hooks, then the configurators shared with LumoKPV; it
 * installs no printers or edition.
 */
#include "apps/PreluareKPV/Cablare.h"

#include "apps/common/Configuratoare.h"
#include "ui/util/QtDialogService.h"
#include "ui/util/QtScreenMetrics.h"
#include "ui/wait/TAsteptatiPutin.h"

namespace kpv {

void CableazaPreluareKPV() {
    InstaleazaTexteleDialogurilor();
    InstaleazaQtScreenMetrics();
    InstaleazaAsteptatiPutin();
    CableazaConfiguratoarele();
}

} // namespace kpv
