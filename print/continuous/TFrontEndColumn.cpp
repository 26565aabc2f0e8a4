/*
 * Turns stored cell text into printed text for the number columns and keeps the column set's rows
 * in step by growing every column together.
 */
#include "print/continuous/TFrontEndColumn.h"

#include "core/text/CodePages.h"
#include "core/cells/TextBani.h"

namespace kpv {

QString TFrontEndInt64Column::DisplayText(int Row) const {
    // FormatCode is virtual, so the two-decimal column changes only that code and reuses this
    // method.
    return QString::fromStdString(FormatNumberByCode(FormatCode(), AsInt64(Row)));
}

QString TFrontEndCurrencyColumn::DisplayText(int Row) const { return QString::fromStdString(Bani::Text(Number(Row))); }

TFrontEndColumn* TFrontEndColumnSet::Add(std::unique_ptr<TFrontEndColumn> Column) {
    Columns_.push_back(std::move(Column));
    return Columns_.back().get();
}

void TFrontEndColumnSet::AppendRow() {
    for (auto& Column : Columns_)
        Column->AppendRow();
}

} // namespace kpv
