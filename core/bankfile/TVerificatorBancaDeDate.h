#pragma once
// Reads back a statement file that TScriitorBancaDeDate has just written and compares it,
// value by value, with the bank it was written from, without building anything: the
// signature and the reserved bytes; the number of units; every unit record (code, the
// eight texts, every configuration record with its values, in order); then, unit by unit,
// the tables with their ids, row and column counts, column codes, row codes and every
// value (a stored value against the row's slot as the writer read it, a computed one
// against what the writer wrote for it); the end mark, and no byte after it. It also
// checks that loading the file would give each unit the tables it has: the tables the
// registered configurators make from the unit's configuration records are exactly the
// unit's tables.
//
// Errors: "Salvarea datelor a esuat! Varugam inchideti si redeschideti programul!" at the
// first difference; the stream's own errors (EroareFlux) for a file cut short or not
// made of the values expected.
#include "core/cells/Currency.h"

#include <vector>

namespace kpv {

class TBancaDeDate;
class TCititorFlux;
class TUnitate;

class TVerificatorBancaDeDate {
public:
    // Unitati: the units written, in order; Calculate: the values the writer wrote for
    // the positions that do not hold their stored value, in the order written. Both must
    // outlive the verifier, and the bank must not change in between.
    TVerificatorBancaDeDate(std::vector<const TUnitate*> Unitati, const std::vector<Currency>& Calculate)
        : Unitati_(std::move(Unitati)), Calculate_(Calculate) {}

    void Verifica(TCititorFlux& Flux) const;

private:
    std::vector<const TUnitate*> Unitati_;
    const std::vector<Currency>& Calculate_;
};

} // namespace kpv
