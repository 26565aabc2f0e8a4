#pragma once

#include "core/formula/TExpresie.h"

#include <memory>
#include <string>
#include <vector>

namespace kpv {

// A binary operator ("+", "-", "*", "/", "%", "div" or "mod", lower-cased)
// over its left and right operands.
class TExpresieBiOp final : public TExpresie {
public:
    // Neither operand may be null.
    TExpresieBiOp(std::string Operator, std::unique_ptr<TExpresie> Stanga, std::unique_ptr<TExpresie> Dreapta);
    ~TExpresieBiOp() override;

    const std::string& Operator() const { return Operator_; }
    const TExpresie& Stanga() const { return *Stanga_; }
    const TExpresie& Dreapta() const { return *Dreapta_; }

    // Whether Nod is a "+" or "-" node.
    static bool EsteAditiv(const TExpresie& Nod);
    // Calls Viziteaza(Operand, Plus) for each operand of the "+"/"-" chain rooted at Nod
    // (the nodes below it that are not "+" or "-" themselves), with the sign it takes in
    // the chain's flat sum, from the rightmost to the leftmost: the order the compiler
    // compiles them in. Stops, returning false, as soon as Viziteaza returns false.
    template <class TViziteaza>
    static bool ParcurgeLantul(const TExpresie& Nod, TViziteaza&& Viziteaza);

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

    std::string Operator_;
    std::unique_ptr<TExpresie> Stanga_;
    std::unique_ptr<TExpresie> Dreapta_;
};

template <class TViziteaza>
bool TExpresieBiOp::ParcurgeLantul(const TExpresie& Nod, TViziteaza&& Viziteaza) {
    struct TOperand {
        const TExpresie* Nod;
        bool Plus;
    };
    std::vector<TOperand> DeVizitat{{&Nod, true}};
    while (!DeVizitat.empty()) {
        const TOperand Operand = DeVizitat.back();
        DeVizitat.pop_back();
        if (EsteAditiv(*Operand.Nod)) {
            const auto& Bi = static_cast<const TExpresieBiOp&>(*Operand.Nod);
            DeVizitat.push_back({&Bi.Stanga(), Operand.Plus});
            DeVizitat.push_back({&Bi.Dreapta(), Bi.Operator() == "+" ? Operand.Plus : !Operand.Plus});
        } else if (!Viziteaza(*Operand.Nod, Operand.Plus)) {
            return false;
        }
    }
    return true;
}

} // namespace kpv
