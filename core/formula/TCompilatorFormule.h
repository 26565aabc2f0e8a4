#pragma once
// Turns a parsed formula into a live cell (TBancaDeDate::CompileazaExpresie parses the
// text and calls it). Node by node:
//   constant        TCellDataConst of the whole number; "true", "false" and digits beyond
//                   64 bits fail with "'<text>' is not a valid integer value"
//   text constant   TCellDataConstText
//   unary operator  TCellDataUni over the operand
//   "+" / "-"       one flat TSumaDeCelule named Nume for the whole chain, with signed
//                   terms in text order (a parenthesised chain is merged, its signs turned
//                   under "-")
//   other binary    TCellDataBi (left, Nume, operator, right)
//   data reference  TRezolvitorReferinte with the tolerant flag
//   function call   the arguments in order, then Functii.CreeazaCelula with the
//                   lower-cased name (TBancaDeDate::CompileazaExpresie passes the
//                   process-wide ManagerFuncHook)
// The right operand of a binary node is compiled before the left, so when both fail the
// right side's error is the one raised. Errors propagate as raised (EFormula for the
// compiler's own); no cell is returned then. The tree is only read; the cells keep no
// link to it.
#include "core/cells/ICelulaDate.h"
#include "core/formula/TRezolvitorReferinte.h"

#include <memory>
#include <string>

class TBancaDeDate;
class TExpresie;
class TExpresieBiOp;
class TManagerFuncHook;

class TCompilatorFormule {
public:
    TCompilatorFormule(const TBancaDeDate& Banca, std::string Nume, bool Tolerant, const TManagerFuncHook& Functii);
    // Nume shared with the cells of other compilations (a template compiles one formula
    // per column under one name).
    TCompilatorFormule(const TBancaDeDate& Banca, std::shared_ptr<const std::string> Nume, bool Tolerant,
                       const TManagerFuncHook& Functii);

    PCelulaDate Compileaza(const TExpresie& Nod) const;

private:
    PCelulaDate CompileazaSuma(const TExpresieBiOp& Nod) const;

    TRezolvitorReferinte Referinte_;
    std::shared_ptr<const std::string> Nume_;
    const TManagerFuncHook& Functii_;
};
