#pragma once
// The verified save of a bank to its statement file, as TBancaDeDate::SalveazaInFisier
// states it: the working copy written and read back, then the final copy put in place and
// compared byte by byte.
#include <string>

namespace kpv {

class TBancaDeDate;

class TSalvareVerificata {
public:
    explicit TSalvareVerificata(TBancaDeDate& Banca) : Banca_(Banca) {}

    void Salveaza(const std::string& NumeFisier);

private:
    TBancaDeDate& Banca_;
};

} // namespace kpv
