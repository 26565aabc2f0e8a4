#pragma once
// The rotating backups of a bank's statement file, as TBancaDeDate::SalveazaCopiiDeSiguranta
// states them; each backup is a verified save (TSalvareVerificata).
#include <string>

class QDateTime;

namespace kpv {

class TBancaDeDate;

class TCopiiDeSiguranta {
public:
    explicit TCopiiDeSiguranta(TBancaDeDate& Banca) : Banca_(Banca) {}

    void Salveaza(const std::string& NumeFisier, const QDateTime& Momentul);

private:
    TBancaDeDate& Banca_;
};

} // namespace kpv
