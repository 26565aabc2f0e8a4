/*
 * Turns a filled table into print data: texts per column, headers, a totals block and titles.
 * Columns are reordered first, since the first numeric position, the total slots and the matrix
 * all use the new order. Printing then passes the result on together with the caller's services.
 */
#include "print/continuous/TFrontEndTable.h"

namespace kpv {

void TFrontEndTable::OrderColumns() {
    int Last = -1;
    for (int C = 0; C < Columns_.Count(); ++C)
        if (Columns_.Items(C)->IsNumeric())
            Last = C;
    // With the last number at index 0 or 1 nothing can be out of order: a text before it is
    // already in front.
    if (Last < 2)
        return;
    // Swapping neighbours keeps the order within the texts and within the numbers, and texts after
    // the last number stay put: N1 T1 N2 T2 becomes T1 N1 N2 T2.
    for (bool Swapped = true; Swapped;) {
        Swapped = false;
        for (int C = 1; C <= Last; ++C)
            if (!Columns_.Items(C)->IsNumeric() && Columns_.Items(C - 1)->IsNumeric()) {
                Columns_.Swap(C - 1, C);
                Swapped = true;
            }
    }
}

TPrintTableData TFrontEndTable::BuildPrintData(IDialogService* Messages) {
    OrderColumns();
    const int Count = Columns_.Count();
    int FirstNumeric = 0;
    while (FirstNumeric < Count && !Columns_.Items(FirstNumeric)->IsNumeric())
        ++FirstNumeric;
    int Totals = 0;
    // TFrontEndInteger2Column derives from the Int64 column and counts too; the first currency or
    // text column ends the run. Two such columns get slots 100 and 101.
    for (int C = FirstNumeric; C < Count && dynamic_cast<TFrontEndInt64Column*>(Columns_.Items(C)); ++C)
        Columns_.Items(C)->TotalSlot = 100 + Totals++;

    TPrintTableData Data;
    Data.FirstNumeric = FirstNumeric;
    const int Rows = Count > 0 ? Columns_.Items(0)->RowCount() : 0;
    for (int C = 0; C < Count; ++C) {
        const TFrontEndColumn* Column = Columns_.Items(C);
        Data.Headers.push_back(
            {Column->Caption + QLatin1Char('|') + Column->Umbrella1 + QLatin1Char('|') + Column->Umbrella2,
             int(Column->Flag1) + 10 * int(Column->Flag2)});
        std::vector<QString> Texts;
        Texts.reserve(static_cast<size_t>(Rows));
        for (int R = 0; R < Rows; ++R)
            Texts.push_back(Column->DisplayText(R));
        Data.Matrix.push_back(std::move(Texts));
    }
    Data.Totals = TSmartBloc(Totals, Messages);
    // One row more than the table has, because row 0 holds the value type and table row R goes to
    // row R + 1.
    Data.Totals.SetRowCount(Rows + 1);
    for (int K = 0; K < Totals; ++K) {
        Data.Totals.SetCell(K, 0, 0); // value type: integers with thousands separators
        for (int R = 0; R < Rows; ++R)
            Data.Totals.SetCell(K, R + 1, Columns_.Items(FirstNumeric + K)->AsInt64(R));
    }
    Data.BigTitle = BigTitle;
    Data.SmallTitle = SmallTitle;
    Data.HeaderLine1 = HeaderLine1;
    Data.HeaderLine2 = HeaderLine2;
    Data.Signatures = Signatures;
    return Data;
}

void TFrontEndTable::Print(TContinuousServices& Services) { PrintTable(BuildPrintData(&Services.Messages), Services); }

} // namespace kpv
