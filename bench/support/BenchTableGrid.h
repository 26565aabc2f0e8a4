#pragma once
// The grid of a table screen as the benchmarks use it: 600 lines x 12 columns, code and name
// columns, ten amount columns under two bands, a total line every 25 lines, negative amounts
// in red. Every cell asks its owner for the value, as on screen and in print.
#include "ui/controls/grid/TVokVirtualGrid.h"

#include <memory>

namespace kpv {

constexpr int kLines = 600;
constexpr int kColumns = 12;

struct Row : TVokVirtualGridLine {
    Row(TVokVirtualGridList* list, int i) : TVokVirtualGridLine(list), index(i) {}
    int index;
};

inline std::unique_ptr<TVokVirtualGrid> MakeTableScreenGrid() {
    auto grid = std::make_unique<TVokVirtualGrid>();
    grid->BeginUpdate();
    grid->SetNrColoaneFixe(2);
    for (int c = 0; c < kColumns; ++c) {
        TVokVirtualGridColumn* column = grid->Coloane().Add();
        column->SetNumeColoana(c == 0 ? "Cod" : c == 1 ? "Denumirea indicatorului" : "Suma coloana");
        column->SetTipDeDate(c < 2 ? atString : atCurrency);
        column->SetWidth(c == 1 ? 200 : c == 0 ? 50 : 95);
        if (c >= 2) {
            column->SetUmbrela1(c < 7 ? "Sold initial" : "Rulaje");
            column->Stil(1).SetAliniere(Qt::AlignRight);
        }
    }
    for (int i = 0; i < kLines; ++i) {
        Row* row = grid->Linii().AddNew<Row>(i);
        if (i % 25 == 24) {
            row->FlagsFont = 0x01;
            row->CuloareBackground = TColor(0xCCFFFF);
        }
    }
    grid->EndUpdate();
    grid->OnGetCellValue = [](TVokVirtualGridLine* obj, int c, TVokValoareDate& v) {
        const int i = static_cast<Row*>(obj)->index;
        if (c == 0) v.SetString(QString::number(i + 1));
        else if (c == 1) v.SetString(QStringLiteral("Indicatorul numarul %1").arg(i + 1));
        else v.SetCurrency((i * 7919LL + c * 104729LL) % 2000000000LL - (i % 17 == 0 ? 500000000LL : 0));
    };
    grid->OnFormatCell = [](TVokVirtualGridLine* obj, int c, TColor& bk, TFontVokCuloriColoana& font) {
        if (c >= 2 && static_cast<Row*>(obj)->index % 17 == 0) {
            font.Color = clRed;
            font.Bold = true;
            bk = DarkenGB20(bk);
        }
    };
    return grid;
}

} // namespace kpv
