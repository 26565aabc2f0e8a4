#pragma once
// The typed value a grid's owner hands over through the value events. A new holder has
// kind atAuto (no value yet); each setter stores a value and sets the kind; each getter
// throws std::runtime_error "Tip incorect" unless the holder holds its kind.
#include <QDate>
#include <QString>

#include <cstdint>
#include <variant>

namespace kpv {

// Kinds of columns and of values. atAuto and atAsk, as a column's kind, accept any value.
enum TVokTipDeDateColoana : uint8_t {
    atCurrency,            // money in ten-thousandths
    atInteger,             // 32-bit integer
    atIntegerDouaZecimale, // 32-bit integer counting hundredths (no setter delivers one)
    atString,
    atDataScurtFaraAn, // date shown as day/month
    atDataScurtCuAn,   // date shown as day/month/yy
    atDataLung,        // date shown as "5 martie 2006"
    atAuto,
    atAsk,
};

class TVokValoareDate {
public:
    using Value = std::variant<std::monostate, int64_t, int32_t, QString, QDate>;

    TVokTipDeDateColoana Tip() const { return Tip_; }
    const Value& Valoare() const { return Valoare_; }

    int64_t GetCurrency() const;
    int32_t GetInteger() const;
    int32_t GetIntegerDouaZecimale() const;
    QString GetString() const;
    QDate GetDataScurtFaraAn() const;
    QDate GetDataScurtCuAn() const;
    QDate GetDataLung() const;

    void SetCurrency(int64_t Value);
    void SetInteger(int32_t Value);
    void SetString(const QString& Value);
    void SetDataScurtFaraAn(const QDate& Value);
    void SetDataScurtCuAn(const QDate& Value);
    void SetDataLung(const QDate& Value);

private:
    void Expect(TVokTipDeDateColoana Tip) const;

    TVokTipDeDateColoana Tip_ = atAuto;
    Value Valoare_;
};

} // namespace kpv
