#pragma once
// Turns a parsed formula into a live cell (CompileazaText parses the text and calls it).
// Node by node:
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
//                   lower-cased name (CompileazaText passes the process-wide
//                   ManagerFuncHook)
// The right operand of a binary node is compiled before the left, so when both fail the
// right side's error is the one raised. Errors propagate as raised (EFormula for the
// compiler's own); no cell is returned then. The tree is only read; the cells keep no
// link to it, so one tree may be compiled any number of times.
// A subclass may give the cells of the data references itself (Referinta, and Pozitie
// for a reference that names one position, which a sum then keeps without a cell): the
// table creation binds a template's references to a unit's rows that way.
#include "core/cells/ICelulaDate.h"
#include "core/formula/TRezolvitorReferinte.h"

#include <memory>
#include <string>

namespace kpv {

class TBancaDeDate;
class TExpresie;
class TExpresieBiOp;
class TExpresieDataRef;
class TLinieDate;
class TManagerFuncHook;

class TCompilatorFormule {
public:
    TCompilatorFormule(const TBancaDeDate& Banca, std::string Nume, bool Tolerant, const TManagerFuncHook& Functii);
    // Nume shared with the cells of other compilations (a template compiles one formula
    // per column under one name).
    TCompilatorFormule(const TBancaDeDate& Banca, std::shared_ptr<const std::string> Nume, bool Tolerant,
                       const TManagerFuncHook& Functii);

    virtual ~TCompilatorFormule() = default;
    TCompilatorFormule(const TCompilatorFormule&) = delete;
    TCompilatorFormule& operator=(const TCompilatorFormule&) = delete;

    PCelulaDate Compileaza(const TExpresie& Nod) const;
    // Parses Text and compiles it against Banca with the process-wide function registry:
    // the work of TBancaDeDate::CompileazaExpresie.
    static PCelulaDate CompileazaText(const TBancaDeDate& Banca, const std::string& Text,
                                      std::shared_ptr<const std::string> Nume, bool Tolerant);

protected:
    const TRezolvitorReferinte& Rezolvitor() const { return Referinte_; }
    // The cell of a data reference: TRezolvitorReferinte's, with the tolerant flag.
    virtual PCelulaDate Referinta(const TExpresieDataRef& Nod) const;
    // True, with the position, when the reference names exactly one position of a row,
    // so that a sum may keep the position alone; false lets Referinta make its cell.
    // Either way the reference's errors are raised here, in the compiler's order.
    virtual bool Pozitie(const TExpresieDataRef& Nod, TLinieDate*& Linie, int& Coloana) const;

private:
    PCelulaDate CompileazaSuma(const TExpresieBiOp& Nod) const;

    TRezolvitorReferinte Referinte_;
    std::shared_ptr<const std::string> Nume_;
    const TManagerFuncHook& Functii_;
};

} // namespace kpv
