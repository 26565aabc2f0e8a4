#include "print/continuous/TFrontEndTable.h"

namespace kpv {

void TFrontEndTable::OrderColumns() {
    int last = -1;
    for (int c = 0; c < m_columns.Count(); ++c)
        if (m_columns.Items(c)->IsNumeric())
            last = c;
    if (last < 2)
        return;
    for (bool swapped = true; swapped;) {
        swapped = false;
        for (int c = 1; c <= last; ++c)
            if (!m_columns.Items(c)->IsNumeric() && m_columns.Items(c - 1)->IsNumeric()) {
                m_columns.Swap(c - 1, c);
                swapped = true;
            }
    }
}

TPrintTableData TFrontEndTable::BuildPrintData(IDialogService* messages) {
    OrderColumns();
    const int count = m_columns.Count();
    int firstNumeric = 0;
    while (firstNumeric < count && !m_columns.Items(firstNumeric)->IsNumeric())
        ++firstNumeric;
    int totals = 0;
    for (int c = firstNumeric; c < count && dynamic_cast<TFrontEndInt64Column*>(m_columns.Items(c)); ++c)
        m_columns.Items(c)->TotalSlot = 100 + totals++;

    TPrintTableData data;
    data.FirstNumeric = firstNumeric;
    const int rows = count > 0 ? m_columns.Items(0)->RowCount() : 0;
    for (int c = 0; c < count; ++c) {
        const TFrontEndColumn* column = m_columns.Items(c);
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
            data.Totals.SetCell(k, r + 1, m_columns.Items(firstNumeric + k)->AsInt64(r));
    }
    data.BigTitle = BigTitle;
    data.SmallTitle = SmallTitle;
    data.HeaderLine1 = HeaderLine1;
    data.HeaderLine2 = HeaderLine2;
    data.Signatures = Signatures;
    return data;
}

void TFrontEndTable::Print(TContinuousServices& services) { PrintTable(BuildPrintData(&services.Messages), services); }

} // namespace kpv
