#include "print/continuous/TContinuousGridPrint.h"

#include "core/interaction/DialogService.h"
#include "core/text/TextFormat.h"
#include "print/MediuTiparire.h"
#include "print/continuous/PrinterInfo.h"
#include "print/continuous/TQtPrinterSystem.h"
#include "print/continuous/TSelectPageToPrint.h"
#include "ui/controls/grid/TVokVirtualGrid.h"

#include <stdexcept>

namespace kpv::print {

using namespace kpv::controls;

namespace {

std::unique_ptr<TFrontEndColumn> ColumnFor(TVokTipDeDateColoana kind) {
    switch (kind) {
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

QVariant ValueFor(TVokTipDeDateColoana kind, const TVokValoareDate& v) {
    switch (kind) {
    case atCurrency:
        return QVariant::fromValue<qlonglong>(v.GetCurrency());
    case atInteger:
        return QVariant::fromValue<qlonglong>(v.GetInteger());
    case atIntegerDouaZecimale:
        return QVariant::fromValue<qlonglong>(v.GetIntegerDouaZecimale());
    case atDataScurtFaraAn:
        return QString::fromStdString(FormatDateDayMonth(v.GetDataScurtFaraAn()));
    case atDataScurtCuAn:
        return QString::fromStdString(FormatDateShort(v.GetDataScurtCuAn()));
    case atDataLung:
        return QString::fromStdString(FormatDateLongRo(v.GetDataLung()));
    default:
        return v.GetString();
    }
}

} // namespace

std::unique_ptr<TFrontEndTable> BuildFrontEndTable(TVokVirtualGrid& grid) {
    auto table = std::make_unique<TFrontEndTable>();
    table->BigTitle = grid.TitluMare;
    table->SmallTitle = grid.TitluMic;
    table->HeaderLine1 = (grid.AntetLinia1 + QLatin1Char(' ') + grid.AntetLinia2).trimmed();
    table->HeaderLine2 = grid.AntetLinia3;
    table->Signatures = {TSignature{grid.InfoSemnaturi_func1, grid.InfoSemnaturi_nume1},
                         TSignature{grid.InfoSemnaturi_func2, grid.InfoSemnaturi_nume2},
                         TSignature{grid.InfoSemnaturi_func3, grid.InfoSemnaturi_nume3}};
    const TVokVirtualGridColumns& columns = grid.Coloane();
    for (int c = 0; c < columns.Count(); ++c) {
        const TVokVirtualGridColumn* source = columns.Items(c);
        TFrontEndColumn* column = table->Columns().Add(ColumnFor(source->TipDeDate()));
        column->Caption = source->NumeColoana();
        column->Umbrella1 = source->Umbrela1();
        column->Umbrella2 = source->Umbrela2();
    }
    if (!grid.OnGetCellValue)
        throw std::runtime_error("Nu stiu extrage datele din tabel");
    for (int r = 0; r < grid.Linii().Count(); ++r) {
        table->Columns().AppendRow();
        for (int c = 0; c < columns.Count(); ++c) {
            TVokValoareDate value;
            grid.GetCellValue(grid.Linii().Items(r), c, value);
            table->SetValue(c, r, ValueFor(columns.Items(c)->TipDeDate(), value));
        }
    }
    return table;
}

TContinuousGridPrint::TContinuousGridPrint() = default;

TContinuousGridPrint::TContinuousGridPrint(IPrinterSystem& printers, IPageChooser& pages, IDialogService& messages)
    : Printers_(&printers), Pages_(&pages), Messages_(&messages) {}

TContinuousGridPrint::~TContinuousGridPrint() = default;

void TContinuousGridPrint::PrintContinuous(TVokVirtualGrid& grid) {
    std::unique_ptr<TFrontEndTable> table = BuildFrontEndTable(grid);
    TQtPrinterSystem ownPrinters(TintaTiparire());
    TSelectPageChooser ownPages;
    TContinuousServices services{Printers_ ? *Printers_ : ownPrinters, Pages_ ? *Pages_ : ownPages,
                                 Messages_ ? *Messages_ : MesajeTiparire()};
    table->Print(services);
}

void InstallContinuousPrint() {
    LoadPrinterResolution();
    InstallPrintContinuous(std::make_unique<TContinuousGridPrint>());
}

} // namespace kpv::print
