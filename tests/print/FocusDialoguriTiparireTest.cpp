// Every print and export dialog opens with the keyboard focus where the user chooses
// first, so that it can be used without a click.
#include "core/bank/TBancaDeDate.h"
#include "print/continuous/TSelectPageToPrint.h"
#include "print/export/TExportInLotDBF.h"
#include "print/grid/TGenericGridPrint.h"
#include "print/preview/TImprimareRaport.h"
#include "tests/ui/FocusDialoguri.h"
#include "tests/ui/MesajeDeTest.h"

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QTreeWidget>

namespace kpv {

using focus_dialoguri::Caz;

namespace {

TEST(FocusDialoguriTiparire, EachDialogOpensWhereTheUserChoosesFirst) {
    ReseteazaBancaDeDate();
    TMesajeDeTest Mesaje;
    focus_dialoguri::VerificaFocusul({
        Caz<TGenericGridPrint>("the grid print: the format", &TGenericGridPrint::RzComboBox1),
        Caz<TImprimareRaport>("the report print: the printers", &TImprimareRaport::ListView1),
        Caz<TSelectPageToPrint>("the pages of continuous paper: the pages", &TSelectPageToPrint::CheckListBox1),
        Caz<TExportInLotDBF>("the LOT export: the file", &TExportInLotDBF::Edit1,
                             [&] { return std::make_unique<TExportInLotDBF>(BancaDeDate(), Mesaje); }),
    });
}

} // namespace

} // namespace kpv
