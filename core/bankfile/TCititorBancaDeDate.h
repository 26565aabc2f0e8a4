#pragma once
// Reads a statement file into a data bank: the signature, the unit records, then every
// registered configurator on every unit (configurator by configurator), then the values,
// each given to the cell that TLocalizatorCelule finds for it (SetValoare, unless the cell
// is read-only; a value whose cell raises one of the engine's errors, a std::runtime_error,
// is dropped; any other error ends the load). Clears the bank's Modificat at the
// end. IncarcaDinFisier reads the file at a path (TBancaDeDate::IncarcaDinFisier forwards
// to it); Citeste also reads from memory.
#include "core/bankfile/TCititorFlux.h"

#include <string>

namespace kpv {

class TBancaDeDate;

class TCititorBancaDeDate {
public:
    explicit TCititorBancaDeDate(TBancaDeDate& Banca) : Banca_(Banca) {}

    // Errors: see TBancaDeDate::IncarcaDinFisier; units already read stay in the bank.
    void IncarcaDinFisier(const std::string& NumeFisier);
    // NumeFisier only names the file in the invalid-file message.
    void Citeste(TCititorFlux& Flux, const std::string& NumeFisier);

private:
    TBancaDeDate& Banca_;
};

} // namespace kpv
