#include "ui/controls/grid/TVokValoareDate.h"

#include <stdexcept>

namespace kpv {

void TVokValoareDate::Expect(TVokTipDeDateColoana tip) const {
    if (m_tip != tip) throw std::runtime_error("Tip incorect");
}

int64_t TVokValoareDate::GetCurrency() const {
    Expect(atCurrency);
    return std::get<int64_t>(m_valoare);
}

int32_t TVokValoareDate::GetInteger() const {
    Expect(atInteger);
    return std::get<int32_t>(m_valoare);
}

int32_t TVokValoareDate::GetIntegerDouaZecimale() const {
    Expect(atIntegerDouaZecimale);
    return std::get<int32_t>(m_valoare);
}

QString TVokValoareDate::GetString() const {
    Expect(atString);
    return std::get<QString>(m_valoare);
}

QDate TVokValoareDate::GetDataScurtFaraAn() const {
    Expect(atDataScurtFaraAn);
    return std::get<QDate>(m_valoare);
}

QDate TVokValoareDate::GetDataScurtCuAn() const {
    Expect(atDataScurtCuAn);
    return std::get<QDate>(m_valoare);
}

QDate TVokValoareDate::GetDataLung() const {
    Expect(atDataLung);
    return std::get<QDate>(m_valoare);
}

void TVokValoareDate::SetCurrency(int64_t value) {
    m_valoare = value;
    m_tip = atCurrency;
}

void TVokValoareDate::SetInteger(int32_t value) {
    m_valoare = value;
    m_tip = atInteger;
}

void TVokValoareDate::SetString(const QString& value) {
    m_valoare = value;
    m_tip = atString;
}

void TVokValoareDate::SetDataScurtFaraAn(const QDate& value) {
    m_valoare = value;
    m_tip = atDataScurtFaraAn;
}

void TVokValoareDate::SetDataScurtCuAn(const QDate& value) {
    m_valoare = value;
    m_tip = atDataScurtCuAn;
}

void TVokValoareDate::SetDataLung(const QDate& value) {
    m_valoare = value;
    m_tip = atDataLung;
}

} // namespace kpv
