#pragma once
// A table to print on continuous paper, copied out of a grid: titles, header lines,
// signatures and typed columns. BuildPrintData puts the text columns in front of the numeric
// ones (up to the last numeric column), numbers the page-total columns (the run of integer
// columns right after the texts) and turns the cells into printed texts and totals; Print
// hands that to PrintTable.
#include "print/continuous/PrintTable.h"
#include "print/continuous/TFrontEndColumn.h"

#include <QString>
#include <QVariant>

#include <array>

namespace kpv {

class TFrontEndTable {
public:
    QString BigTitle;
    QString SmallTitle;
    QString HeaderLine1;
    QString HeaderLine2;
    std::array<TSignature, 3> Signatures;

    TFrontEndColumnSet& Columns() { return Columns_; }
    void SetValue(int Column, int Row, const QVariant& Value) { Columns_.Items(Column)->SetValue(Row, Value); }

    // messages shows the totals block's misuse notice (nullptr: none).
    TPrintTableData BuildPrintData(IDialogService* Messages = nullptr);
    void Print(TContinuousServices& Services);

private:
    void OrderColumns();

    TFrontEndColumnSet Columns_;
};

} // namespace kpv
