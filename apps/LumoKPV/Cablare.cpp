#include "apps/LumoKPV/Cablare.h"

#include "apps/common/Configuratoare.h"
#include "core/bank/TBancaDeDate.h"
#include "print/continuous/TContinuousGridPrint.h"
#include "print/export/ArataExportInLotDBF.h"
#include "print/grid/TGenericGridPrint.h"
#include "print/poza/TiparirePoza.h"
#include "ui/main/CarligeLumoKPV.h"
#include "ui/controls/grid/VokEventGuard.h"
#include "ui/main/TLumoKPVMain.h"
#include "ui/profile/TResurseCoBrandTORVA.h"
#include "ui/transmit/Transmisii.h"
#include "ui/util/QtDialogService.h"
#include "ui/util/QtScreenMetrics.h"
#include "ui/wait/TAsteptatiPutin.h"

namespace kpv {

void CableazaLumoKPV() {
    InstaleazaGridPrint();
    InstaleazaPicturePrint();
    InstaleazaContinuousGridPrint();
    InstaleazaTexteleDialogurilor();
    InstaleazaQtScreenMetrics();
    InstaleazaAsteptatiPutin();
    InregistreazaEditia(&CreeazaResurseCoBrandTORVA);
    CableazaConfiguratoarele();
}

void CableazaFereastraLumoKPV(TLumoKPVMain& Fereastra, TResurseCoBrand& Profil) {
    InstaleazaTransmisiile(Profil);
    // An error inside a grid's event (an amount the cell editor cannot read, a write the
    // screen refuses) is shown as a command's error is; nothing was written.
    SetVokExceptionHandler(ArataEroareaPrin(Fereastra.Mesaje()));
    CarligeLumoKPV().ExportLOT = [&Fereastra](QWidget* Parinte) {
        ArataExportInLotDBF(Parinte, BancaDeDate(), Fereastra.Mesaje());
    };
}

} // namespace kpv
