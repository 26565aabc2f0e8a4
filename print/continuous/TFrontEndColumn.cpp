#include "print/continuous/TFrontEndColumn.h"

#include "core/text/CodePages.h"
#include "core/text/TextFormat.h"

namespace kpv::print {

QString TFrontEndInt64Column::DisplayText(int row) const {
    return QString::fromStdString(FormatNumberByCode(FormatCode(), AsInt64(row)));
}

QString TFrontEndCurrencyColumn::DisplayText(int row) const {
    return QString::fromStdString(FormatCurrencyRo(2, Number(row)));
}

TFrontEndColumn* TFrontEndColumnSet::Add(std::unique_ptr<TFrontEndColumn> column) {
    Columns_.push_back(std::move(column));
    return Columns_.back().get();
}

void TFrontEndColumnSet::AppendRow() {
    for (auto& column : Columns_)
        column->AppendRow();
}

} // namespace kpv::print
