#include "print/continuous/TFrontEndTable.h"

namespace kpv::print {

void TFrontEndTable::OrderColumns() {
    int last = -1;
    for (int c = 0; c < Columns_.Count(); ++c)
        if (Columns_.Items(c)->IsNumeric())
            last = c;
    if (last < 2)
        return;
    for (bool swapped = true; swapped;) {
        swapped = false;
        for (int c = 1; c <= last; ++c)
            if (!Columns_.Items(c)->IsNumeric() && Columns_.Items(c - 1)->IsNumeric()) {
                Columns_.Swap(c - 1, c);
                swapped = true;
            }
    }
}

TPrintTableData TFrontEndTable::BuildPrintData(IDialogService* messages) {
    OrderColumns();
    const int count = Columns_.Count();
    int firstNumeric = 0;
    while (firstNumeric < count && !Columns_.Items(firstNumeric)->IsNumeric())
        ++firstNumeric;
    int totals = 0;
    for (int c = firstNumeric; c < count && dynamic_cast<TFrontEndInt64Column*>(Columns_.Items(c)); ++c)
        Columns_.Items(c)->TotalSlot = 100 + totals++;

    TPrintTableData data;
    data.FirstNumeric = firstNumeric;
    const int rows = count > 0 ? Columns_.Items(0)->RowCount() : 0;
    for (int c = 0; c < count; ++c) {
        const TFrontEndColumn* column = Columns_.Items(c);
        data.Headers.push_back({column->Caption + QLatin1Char('|') + column->Umbrella1 + QLatin1Char('|') +
                                    column->Umbrella2,
                                int(column->Flag1) + 10 * int(column->Flag2)});
        std::vector<QString> texts;
        texts.reserve(static_cast<size_t>(rows));
        for (int r = 0; r < rows; ++r)
            texts.push_back(column->DisplayText(r));
        data.Matrix.push_back(std::move(texts));
    }
    data.Totals = TSmartBloc(totals, messages);
    data.Totals.SetRowCount(rows + 1);
    for (int k = 0; k < totals; ++k) {
        data.Totals.SetCell(k, 0, 0); // value type: integers with thousands separators
        for (int r = 0; r < rows; ++r)
            data.Totals.SetCell(k, r + 1, Columns_.Items(firstNumeric + k)->AsInt64(r));
    }
    data.BigTitle = BigTitle;
    data.SmallTitle = SmallTitle;
    data.HeaderLine1 = HeaderLine1;
    data.HeaderLine2 = HeaderLine2;
    data.Signatures = Signatures;
    return data;
}

void TFrontEndTable::Print(TContinuousServices& services) { PrintTable(BuildPrintData(&services.Messages), services); }

} // namespace kpv::print
