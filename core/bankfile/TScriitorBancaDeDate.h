#pragma once
// Writes a data bank as a statement file: the signature, four zero bytes, the unit
// records, a value section per unit (its code, its tables, each with its sorted column
// codes and, per row, the row code and the value each column's cell reports now), then
// "<<DONE>>". With TBancaDeDate::UnitateDeSalvat set, only that unit is written.
// Progress texts go to the callback, before each unit record and each value section
// ("Header unitatea <name>", "Date unitatea <name>") and before each table
// ("Date unitatea <name>, tabelul <i>/<n>: <id>").
#include "core/cells/Currency.h"

#include <functional>
#include <string>
#include <vector>

namespace kpv {

class TBancaDeDate;
class TScriitorFlux;
class TUnitate;

using TRaportareProgres = std::function<void(const std::string& Text)>;

class TScriitorBancaDeDate {
public:
    explicit TScriitorBancaDeDate(const TBancaDeDate& Banca, TRaportareProgres Progres = {})
        : Banca_(Banca), Progres_(std::move(Progres)) {}

    // The units the file holds, in order: the filter unit alone, or every unit.
    std::vector<const TUnitate*> UnitatiDeScris() const;
    // Errors: the stream's errors and those of a cell whose value is read. With Calculate
    // given, the values written for positions that do not hold their stored value are
    // appended to it, in the order written.
    void Scrie(TScriitorFlux& Flux, std::vector<Currency>* Calculate = nullptr) const;

private:
    void Raporteaza(const std::string& Text) const {
        if (Progres_)
            Progres_(Text);
    }

    const TBancaDeDate& Banca_;
    TRaportareProgres Progres_;
};

} // namespace kpv
