#include "apps/LumoKPV/Cablare.h"

#include "apps/common/Configuratoare.h"
#include "core/bank/TBancaDeDate.h"
#include "print/continuous/TContinuousGridPrint.h"
#include "print/export/ArataExportInLotDBF.h"
#include "print/grid/TGenericGridPrint.h"
#include "print/poza/TiparirePoza.h"
#include "ui/main/CarligeLumoKPV.h"
#include "ui/main/TLumoKPVMain.h"
#include "ui/profile/TResurseCoBrandTORVA.h"
#include "ui/transmit/Transmisii.h"
#include "ui/util/QtDialogService.h"
#include "ui/util/QtScreenMetrics.h"
#include "ui/wait/TAsteptatiPutin.h"

namespace kpv {

void CableazaLumoKPV() {
    InstallGridPrint();
    InstallPicturePrint();
    print::InstallContinuousPrint();
    InstaleazaTexteleDialogurilor();
    InstallQtScreenMetrics();
    InstallAsteptatiPutin();
    InregistreazaEditia(&CreeazaResurseCoBrandTORVA);
    CableazaConfiguratoarele();
}

void CableazaFereastraLumoKPV(TLumoKPVMain& Fereastra, TResurseCoBrand& Profil) {
    InstaleazaTransmisiile(Profil);
    CarligeLumoKPV().ExportLOT = [&Fereastra](QWidget* Parinte) {
        ArataExportInLotDBF(Parinte, BancaDeDate(), Fereastra.Mesaje());
    };
}

} // namespace kpv
