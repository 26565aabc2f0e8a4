#pragma once
// The built-in functions, registered in this order:
//   "in_doc"          refused outside documents: raises
//                     Funcia "in_doc" este rezervata pentru utilizare in interiorul documentelor!
//   "daca_plus"       TBaseFuncCellData kind 1
//   "sold_debitor"    kind 2
//   "sold_creditor"   kind 3
//   "sold_plusminus"  kind 4
// The four take any number of arguments when compiled and never decline; what a call
// with too few arguments does when read is TBaseFuncCellData's.
#include "core/formula/TListaFuncHookPair.h"

namespace kpv {

class TListaImp_1_FuncHookPair : public TListaFuncHookPair {
public:
    TListaImp_1_FuncHookPair();

    static constexpr const char* MesajInDoc =
        "Funcia \"in_doc\" este rezervata pentru utilizare in interiorul documentelor!";
};

} // namespace kpv
