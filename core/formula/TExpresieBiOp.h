#pragma once

#include "core/formula/TExpresie.h"

// A binary operator ("+", "-", "*", "/", "%", "div" or "mod", lower-cased)
// over its left and right operands.
class TExpresieBiOp final : public TExpresie {
public:
    // Neither operand may be null.
    TExpresieBiOp(std::string Operator, std::unique_ptr<TExpresie> Stanga, std::unique_ptr<TExpresie> Dreapta);
    ~TExpresieBiOp() override;

    const std::string& Operator() const { return m_Operator; }
    const TExpresie& Stanga() const { return *m_Stanga; }
    TExpresie& Stanga() { return *m_Stanga; }
    const TExpresie& Dreapta() const { return *m_Dreapta; }
    TExpresie& Dreapta() { return *m_Dreapta; }

    TTipExpresie Tip() const override { return TTipExpresie::BiOp; }
    // (left op right), a chain of "+" and "-" as (a + b - c); a prefix operator on the
    // left is put in its own parentheses, since it would otherwise take in the rest of the
    // text when parsed again.
    std::string Tipareste() const override;
    void ColecteazaReferinte(TListaExpresiiRef& Lista) override;

private:
    // This node and the binary nodes below it on the left, top first; only "+" and "-"
    // under "+" and "-" when DoarAditiv.
    std::vector<const TExpresieBiOp*> LantStang(bool DoarAditiv) const;

    std::string m_Operator;
    std::unique_ptr<TExpresie> m_Stanga;
    std::unique_ptr<TExpresie> m_Dreapta;
};
