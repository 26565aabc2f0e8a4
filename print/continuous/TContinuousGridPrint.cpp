/*
 * Copies a grid into a front-end table and prints that copy. Each grid column becomes a typed
 * column chosen by its data kind, then the cells are fetched line by line and converted to the
 * form that column stores. The print entry point builds the table first, then gathers the
 * printers, page chooser and messages, preferring those given by the caller, and hands them to the
 * table. A start-up function registers this as the program's continuous printing.
 */
#include "print/continuous/TContinuousGridPrint.h"

#include "core/interaction/DialogService.h"
#include "core/text/TextFormat.h"
#include "print/preview/MediuTiparire.h"
#include "print/continuous/PrinterInfo.h"
#include "print/continuous/TQtPrinterSystem.h"
#include "print/continuous/TSelectPageToPrint.h"
#include "ui/controls/grid/TVokVirtualGrid.h"

#include <stdexcept>

namespace kpv {

namespace {

// Dates, atAuto and atAsk share the string column, so they print as text and are not totalled.
// There is no default label: a value outside the listed kinds falls out of the switch and throws.
std::unique_ptr<TFrontEndColumn> ColumnFor(TVokTipDeDateColoana Kind) {
    switch (Kind) {
    case atCurrency:
        return std::make_unique<TFrontEndCurrencyColumn>();
    case atInteger:
        return std::make_unique<TFrontEndInt64Column>();
    case atIntegerDouaZecimale:
        return std::make_unique<TFrontEndInteger2Column>();
    case atString:
    case atDataScurtFaraAn:
    case atDataScurtCuAn:
    case atDataLung:
    case atAuto:
    case atAsk:
        return std::make_unique<TFrontEndStringColumn>();
    }
    throw std::runtime_error("Nu cunosc tipul coloanei!");
}

// Must agree with ColumnFor: kinds that get a number column yield a qlonglong, the others a text.
// Dates are formatted here because the string column prints its cells unchanged.
QVariant ValueFor(TVokTipDeDateColoana Kind, const TVokValoareDate& V) {
    switch (Kind) {
    case atCurrency:
        return QVariant::fromValue<qlonglong>(V.GetCurrency());
    case atInteger:
        return QVariant::fromValue<qlonglong>(V.GetInteger());
    case atIntegerDouaZecimale:
        return QVariant::fromValue<qlonglong>(V.GetIntegerDouaZecimale());
    case atDataScurtFaraAn:
        return QString::fromStdString(FormatDateDayMonth(V.GetDataScurtFaraAn()));
    case atDataScurtCuAn:
        return QString::fromStdString(FormatDateShort(V.GetDataScurtCuAn()));
    case atDataLung:
        return QString::fromStdString(FormatDateLongRo(V.GetDataLung()));
    default:
        return V.GetString();
    }
}

} // namespace

std::unique_ptr<TFrontEndTable> BuildFrontEndTable(TVokVirtualGrid& Grid) {
    auto Table = std::make_unique<TFrontEndTable>();
    Table->BigTitle = Grid.TitluMare;
    Table->SmallTitle = Grid.TitluMic;
    Table->HeaderLine1 = (Grid.AntetLinia1 + QLatin1Char(' ') + Grid.AntetLinia2).trimmed();
    Table->HeaderLine2 = Grid.AntetLinia3;
    Table->Signatures = {TSignature{Grid.InfoSemnaturi_func1, Grid.InfoSemnaturi_nume1},
                         TSignature{Grid.InfoSemnaturi_func2, Grid.InfoSemnaturi_nume2},
                         TSignature{Grid.InfoSemnaturi_func3, Grid.InfoSemnaturi_nume3}};
    const TVokVirtualGridColumns& Columns = Grid.Coloane();
    for (int C = 0; C < Columns.Count(); ++C) {
        const TVokVirtualGridColumn* Source = Columns.Items(C);
        // Columns go in before any row, since AppendRow adds a cell only to the columns present at
        // that moment.
        TFrontEndColumn* Column = Table->Columns().Add(ColumnFor(Source->TipDeDate()));
        Column->Caption = Source->NumeColoana();
        Column->Umbrella1 = Source->Umbrela1();
        Column->Umbrella2 = Source->Umbrela2();
    }
    if (!Grid.OnGetCellValue)
        throw std::runtime_error("Nu stiu extrage datele din tabel");
    for (int R = 0; R < Grid.Linii().Count(); ++R) {
        // The row must exist before SetValue, which throws for an index outside the column. C is
        // still the grid's column index here; reordering waits until BuildPrintData.
        Table->Columns().AppendRow();
        for (int C = 0; C < Columns.Count(); ++C) {
            TVokValoareDate Value;
            Grid.GetCellValue(Grid.Linii().Items(R), C, Value);
            Table->SetValue(C, R, ValueFor(Columns.Items(C)->TipDeDate(), Value));
        }
    }
    return Table;
}

TContinuousGridPrint::TContinuousGridPrint() = default;

TContinuousGridPrint::TContinuousGridPrint(IPrinterSystem& Printers, IPageChooser& Pages, IDialogService& Messages)
    : Printers_(&Printers), Pages_(&Pages), Messages_(&Messages) {}

TContinuousGridPrint::~TContinuousGridPrint() = default;

void TContinuousGridPrint::PrintContinuous(TVokVirtualGrid& Grid) {
    std::unique_ptr<TFrontEndTable> Table = BuildFrontEndTable(Grid);
    // The fallbacks are locals of this function so that they outlive the Print call that uses them
    // through Services.
    TQtPrinterSystem OwnPrinters(TintaTiparire());
    TSelectPageChooser OwnPages;
    TContinuousServices Services{Printers_ ? *Printers_ : OwnPrinters, Pages_ ? *Pages_ : OwnPages,
                                 Messages_ ? *Messages_ : MesajeTiparire()};
    Table->Print(Services);
}

void InstaleazaContinuousGridPrint() {
    LoadPrinterResolution();
    InstaleazaPrintContinuous(std::make_unique<TContinuousGridPrint>());
}

} // namespace kpv
