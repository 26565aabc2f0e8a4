#pragma once
// The neutral columns a grid is copied into for continuous-paper printing. Every column keeps
// its cells as texts; the kind decides how a value is stored, printed and added up.
//   TFrontEndStringColumn    text, default " ", printed as is
//   TFrontEndInt64Column     64-bit integer, default "0", printed with thousands separators
//   TFrontEndInteger2Column  an integer count of hundredths, printed with two decimals
//   TFrontEndCurrencyColumn  money in ten-thousandths, printed with two decimals cut
// Cell access outside the column throws std::out_of_range.
#include <QString>
#include <QVariant>

#include <cstdint>
#include <memory>
#include <vector>

namespace kpv {

class TFrontEndColumn {
public:
    virtual ~TFrontEndColumn() = default;

    int TotalSlot = 0; // 0, or 100 + k for the k-th column carrying page totals
    QString Caption = QStringLiteral("o coloana");
    QString Umbrella1;
    QString Umbrella2;
    bool Flag1 = false;
    bool Flag2 = false;

    virtual int RowCount() const { return static_cast<int>(Cells_.size()); }
    virtual QVariant GetValue(int Row) const = 0;
    virtual void SetValue(int Row, const QVariant& Value) = 0;
    virtual void AppendRow() { Cells_.push_back(DefaultCell()); }
    virtual bool IsNumeric() const = 0;
    virtual QString DisplayText(int Row) const = 0;
    virtual int64_t AsInt64(int Row) const = 0;

protected:
    virtual QString DefaultCell() const = 0;
    const QString& CellText(int Row) const { return Cells_.at(static_cast<size_t>(Row)); }
    void SetCellText(int Row, const QString& Text) { Cells_.at(static_cast<size_t>(Row)) = Text; }

private:
    std::vector<QString> Cells_;
};

class TFrontEndStringColumn : public TFrontEndColumn {
public:
    QVariant GetValue(int Row) const override { return CellText(Row); }
    void SetValue(int Row, const QVariant& Value) override { SetCellText(Row, Value.toString()); }
    bool IsNumeric() const override { return false; }
    QString DisplayText(int Row) const override { return CellText(Row); }
    int64_t AsInt64(int) const override { return 0; }

protected:
    QString DefaultCell() const override { return QStringLiteral(" "); }
};

// A 64-bit integer kept as its decimal text.
class TFrontEndNumberColumn : public TFrontEndColumn {
public:
    QVariant GetValue(int Row) const override { return Number(Row); }
    void SetValue(int Row, const QVariant& Value) override { SetCellText(Row, QString::number(Value.toLongLong())); }
    bool IsNumeric() const override { return true; }

protected:
    QString DefaultCell() const override { return QStringLiteral("0"); }
    qlonglong Number(int Row) const { return CellText(Row).toLongLong(); }
};

class TFrontEndInt64Column : public TFrontEndNumberColumn {
public:
    QString DisplayText(int Row) const override;
    int64_t AsInt64(int Row) const override { return Number(Row); }

protected:
    virtual int FormatCode() const { return 0; }
};

class TFrontEndInteger2Column : public TFrontEndInt64Column {
protected:
    int FormatCode() const override { return 2; }
};

class TFrontEndCurrencyColumn : public TFrontEndNumberColumn {
public:
    QString DisplayText(int Row) const override;
    int64_t AsInt64(int) const override { return 0; }
};

// The columns in order; owns them.
class TFrontEndColumnSet {
public:
    TFrontEndColumn* Add(std::unique_ptr<TFrontEndColumn> Column);
    int Count() const { return static_cast<int>(Columns_.size()); }
    TFrontEndColumn* Items(int Index) const { return Columns_.at(static_cast<size_t>(Index)).get(); }
    void Swap(int A, int B) { std::swap(Columns_.at(static_cast<size_t>(A)), Columns_.at(static_cast<size_t>(B))); }
    // One default cell more in every column.
    void AppendRow();

private:
    std::vector<std::unique_ptr<TFrontEndColumn>> Columns_;
};

} // namespace kpv
