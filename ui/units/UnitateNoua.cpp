/*
 * Creates a unit, lets the caller fill it in, gives it the lowest unused code and hands it to the
 * bank's list.
 */
#include "ui/units/UnitateNoua.h"

#include "core/bank/TBancaDeDate.h"
#include "core/text/TextFormat.h"

#include <memory>

namespace kpv {

std::string PrimulCodLiber(const TListaUnitati& Unitati) {
    for (int N = 0;; ++N) {
        std::string Cod = PadLeft(std::to_string(N), 4, '0');
        if (Unitati.Cauta(Cod) == nullptr)
            return Cod;
    }
}

TUnitate& AdaugaUnitateNoua(TBancaDeDate& Banca, const std::function<void(TUnitate&)>& Completeaza) {
    auto Unitate = std::make_unique<TUnitate>(&Banca);
    if (Completeaza)
        Completeaza(*Unitate);
    // Set after Completeaza, so a code assigned there is replaced.
    Unitate->SetCod(PrimulCodLiber(Banca.Unitati()));
    return Banca.Unitati().Adauga(std::move(Unitate));
}

} // namespace kpv
