/*
 * Fills the list, on construction, with hooks that make a TBaseFuncCellData of a fixed kind, and
 * with one that refuses its call.
 */
#include "core/formula/TListaImp_1_FuncHookPair.h"

#include "core/cells/TBaseFuncCellData.h"
#include "core/formula/EFormula.h"

namespace kpv {

namespace {

TFuncHook Functie(int Tip) {
    // Tip is captured by value because the hook is kept in the list and runs after Functie has
    // returned.
    return [Tip](const std::vector<PCelulaDate>& Argumente, PCelulaDate& Rezultat) {
        Rezultat = std::make_shared<TBaseFuncCellData>(Argumente, Tip);
    };
}

} // namespace

TListaImp_1_FuncHookPair::TListaImp_1_FuncHookPair() {
    Inregistreaza("in_doc", [](const std::vector<PCelulaDate>&, PCelulaDate&) { throw EFormula(MesajInDoc); });
    Inregistreaza("daca_plus", Functie(TBaseFuncCellData::DacaPlus));
    Inregistreaza("sold_debitor", Functie(TBaseFuncCellData::SoldDebitor));
    Inregistreaza("sold_creditor", Functie(TBaseFuncCellData::SoldCreditor));
    Inregistreaza("sold_plusminus", Functie(TBaseFuncCellData::SoldPlusMinus));
}

} // namespace kpv
