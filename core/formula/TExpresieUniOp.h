#pragma once

#include "core/formula/TExpresie.h"

namespace kpv {

// A prefix operator ("-", "not" or "neg", lower-cased) over its operand.
class TExpresieUniOp final : public TExpresie {
public:
    // Operand must not be null.
    TExpresieUniOp(std::string Operator, std::unique_ptr<TExpresie> Operand);

    const std::string& Operator() const { return Operator_; }
    const TExpresie& Operand() const { return *Operand_; }

    TTipExpresie Tip() const override { return TTipExpresie::UniOp; }
    // operator, a blank, operand
    std::string Tipareste() const override;
    void ColecteazaReferinte(TListaExpresiiRef& Lista) override;

private:
    std::string Operator_;
    std::unique_ptr<TExpresie> Operand_;
};

} // namespace kpv
