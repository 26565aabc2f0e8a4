#pragma once
// A whole-number constant of a formula: N units, worth N x 10000 (EDepasireBani when
// that does not fit). Read-only; writes are ignored.
#include "core/cells/ICelulaDate.h"

#include <cstdint>

namespace kpv {

class TCellDataConst : public ICelulaDate {
public:
    explicit TCellDataConst(std::int64_t N);
    static PCelulaDate Create(std::int64_t N);

    std::int64_t N() const { return N_; }

    bool EsteText() const override;
    std::string CaText() const override;
    bool CaBoolean() const override;
    Currency Valoare() const override;
    void SetValoare(Currency Valoare) override;
    bool EsteReadOnly() const override;
    std::string TextReferinta() const override;
    bool EsteCelulaStocata() const override;
    void Marcheaza() override;
    bool EsteMarcata() const override;
    void ConstruiesteReferinte(IListaReferinta& Lista, int Adancime, int AdancimeMaxima) override;
    std::string Descriere() const override;

private:
    std::int64_t N_;
};

} // namespace kpv
