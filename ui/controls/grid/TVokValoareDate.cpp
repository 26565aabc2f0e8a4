/*
 * Keeps a variant and a kind tag side by side: a setter writes both, and a getter checks the tag
 * through Expect before it reads the variant. The tag is needed because the three date kinds share
 * QDate and two integer kinds share int32_t, so the stored type alone cannot tell them apart.
 */
#include "ui/controls/grid/TVokValoareDate.h"

#include <stdexcept>

namespace kpv {

// Kinds must match exactly and nothing is converted: after SetDataLung, GetDataScurtCuAn throws
// although both use a QDate.
void TVokValoareDate::Expect(TVokTipDeDateColoana Tip) const {
    if (Tip_ != Tip)
        throw std::runtime_error("Tip incorect");
}

int64_t TVokValoareDate::GetCurrency() const {
    Expect(atCurrency);
    return std::get<int64_t>(Valoare_);
}

int32_t TVokValoareDate::GetInteger() const {
    Expect(atInteger);
    return std::get<int32_t>(Valoare_);
}

int32_t TVokValoareDate::GetIntegerDouaZecimale() const {
    Expect(atIntegerDouaZecimale);
    return std::get<int32_t>(Valoare_);
}

QString TVokValoareDate::GetString() const {
    Expect(atString);
    return std::get<QString>(Valoare_);
}

QDate TVokValoareDate::GetDataScurtFaraAn() const {
    Expect(atDataScurtFaraAn);
    return std::get<QDate>(Valoare_);
}

QDate TVokValoareDate::GetDataScurtCuAn() const {
    Expect(atDataScurtCuAn);
    return std::get<QDate>(Valoare_);
}

QDate TVokValoareDate::GetDataLung() const {
    Expect(atDataLung);
    return std::get<QDate>(Valoare_);
}

void TVokValoareDate::SetCurrency(int64_t Value) {
    Valoare_ = Value;
    Tip_ = atCurrency;
}

void TVokValoareDate::SetInteger(int32_t Value) {
    Valoare_ = Value;
    Tip_ = atInteger;
}

void TVokValoareDate::SetString(const QString& Value) {
    Valoare_ = Value;
    Tip_ = atString;
}

void TVokValoareDate::SetDataScurtFaraAn(const QDate& Value) {
    // The date is stored whole, year included, and an invalid QDate is accepted as it is.
    Valoare_ = Value;
    Tip_ = atDataScurtFaraAn;
}

void TVokValoareDate::SetDataScurtCuAn(const QDate& Value) {
    Valoare_ = Value;
    Tip_ = atDataScurtCuAn;
}

void TVokValoareDate::SetDataLung(const QDate& Value) {
    Valoare_ = Value;
    Tip_ = atDataLung;
}

} // namespace kpv
