#pragma once
// The grid of a table screen as the benchmarks use it: 600 lines x 12 columns, code and name
// columns, ten amount columns under two bands, a total line every 25 lines, negative amounts
// in red. Every cell asks its owner for the value, as on screen and in print.
#include "ui/controls/grid/TVokVirtualGrid.h"

#include <memory>

namespace kpv {

constexpr int GridLines = 600;
constexpr int GridColumns = 12;

struct Row : TVokVirtualGridLine {
    Row(TVokVirtualGridList* List, int I) : TVokVirtualGridLine(List), Index(I) {}
    int Index;
};

inline std::unique_ptr<TVokVirtualGrid> MakeTableScreenGrid() {
    auto Grid = std::make_unique<TVokVirtualGrid>();
    Grid->BeginUpdate();
    Grid->SetNrColoaneFixe(2);
    for (int C = 0; C < GridColumns; ++C) {
        TVokVirtualGridColumn* Column = Grid->Coloane().Add();
        Column->SetNumeColoana(C == 0 ? "Cod" : C == 1 ? "Denumirea indicatorului" : "Suma coloana");
        Column->SetTipDeDate(C < 2 ? atString : atCurrency);
        Column->SetWidth(C == 1 ? 200 : C == 0 ? 50 : 95);
        if (C >= 2) {
            Column->SetUmbrela1(C < 7 ? "Sold initial" : "Rulaje");
            Column->Stil(1).SetAliniere(Qt::AlignRight);
        }
    }
    for (int I = 0; I < GridLines; ++I) {
        Row* R = Grid->Linii().AddNew<Row>(I);
        if (I % 25 == 24) {
            R->FlagsFont = 0x01;
            R->CuloareBackground = TColor(0xCCFFFF);
        }
    }
    Grid->EndUpdate();
    Grid->OnGetCellValue = [](TVokVirtualGridLine* Obj, int C, TVokValoareDate& V) {
        const int I = static_cast<Row*>(Obj)->Index;
        if (C == 0)
            V.SetString(QString::number(I + 1));
        else if (C == 1)
            V.SetString(QStringLiteral("Indicatorul numarul %1").arg(I + 1));
        else
            V.SetCurrency((I * 7919LL + C * 104729LL) % 2000000000LL - (I % 17 == 0 ? 500000000LL : 0));
    };
    Grid->OnFormatCell = [](TVokVirtualGridLine* Obj, int C, TColor& Bk, TFontVokCuloriColoana& Font) {
        if (C >= 2 && static_cast<Row*>(Obj)->Index % 17 == 0) {
            Font.Color = clRed;
            Font.Bold = true;
            Bk = DarkenGB20(Bk);
        }
    };
    return Grid;
}

} // namespace kpv
