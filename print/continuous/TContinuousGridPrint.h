#pragma once
// Continuous-paper printing of a grid (the grid print dialog's formats 2 and 3): the grid's
// texts, columns and values are copied into a TFrontEndTable, which prints it.
//
// Errors (std::runtime_error): "Nu cunosc tipul coloanei!" for a column kind beyond atAsk,
// "Nu stiu extrage datele din tabel" for a grid without OnGetCellValue, "Tip incorect" for
// a value of another kind than its column's (atAuto and atAsk columns take texts); and
// whatever the printing raises.
#include "print/IPrintContinuous.h"
#include "print/continuous/TFrontEndTable.h"

#include <memory>

namespace kpv {

class IPageChooser;
class IPrinterSystem;

std::unique_ptr<TFrontEndTable> BuildFrontEndTable(TVokVirtualGrid& Grid);

class TContinuousGridPrint : public IPrintContinuous {
public:
    // The program's own: the printers of the print target in force (TintaTiparire), the page
    // dialog and the printing messages (MesajeTiparire), taken at each print.
    TContinuousGridPrint();
    // Services of the caller's (not owned).
    TContinuousGridPrint(IPrinterSystem& Printers, IPageChooser& Pages, IDialogService& Messages);
    ~TContinuousGridPrint() override;

    void PrintContinuous(TVokVirtualGrid& Grid) override;

private:
    IPrinterSystem* Printers_ = nullptr;
    IPageChooser* Pages_ = nullptr;
    IDialogService* Messages_ = nullptr;
};

// At the statement program's start: reads the print quality setting and installs the
// program's own continuous printing for the grid print dialog.
void InstaleazaContinuousGridPrint();

} // namespace kpv
