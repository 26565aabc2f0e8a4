#include "print/continuous/TFrontEndColumn.h"

#include "core/text/CodePages.h"
#include "core/text/TextFormat.h"

namespace kpv {

QString TFrontEndInt64Column::DisplayText(int row) const {
    return QString::fromStdString(FormatNumberByCode(FormatCode(), AsInt64(row)));
}

QString TFrontEndCurrencyColumn::DisplayText(int row) const {
    return QString::fromStdString(FormatCurrencyRo(2, Number(row)));
}

TFrontEndColumn* TFrontEndColumnSet::Add(std::unique_ptr<TFrontEndColumn> column) {
    m_columns.push_back(std::move(column));
    return m_columns.back().get();
}

void TFrontEndColumnSet::AppendRow() {
    for (auto& column : m_columns)
        column->AppendRow();
}

} // namespace kpv
