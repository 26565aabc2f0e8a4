#include "core/formula/TExpresieBiOp.h"

#include <algorithm>
#include <stdexcept>
#include <utility>
#include <vector>

namespace kpv {

namespace {

bool EsteOperatorAditiv(const std::string& Operator) { return Operator == "+" || Operator == "-"; }

// A chain of "+" and "-" is one level however long it is: it is parsed, compiled and
// evaluated as one flat list. Every other operator nests.
int AdancimeOperanzi(const std::string& Operator, const std::unique_ptr<TExpresie>& Stanga,
                     const std::unique_ptr<TExpresie>& Dreapta) {
    if (!Stanga || !Dreapta)
        throw std::invalid_argument("TExpresieBiOp: operand lipsa");
    if (EsteOperatorAditiv(Operator))
        return std::max(Stanga->Adancime(), Dreapta->Adancime() + 1);
    return std::max(Stanga->Adancime(), Dreapta->Adancime()) + 1;
}

} // namespace

bool TExpresieBiOp::EsteAditiv(const TExpresie& Nod) {
    return Nod.Tip() == TTipExpresie::BiOp && EsteOperatorAditiv(static_cast<const TExpresieBiOp&>(Nod).Operator());
}

TExpresieBiOp::TExpresieBiOp(std::string Operator, std::unique_ptr<TExpresie> Stanga,
                             std::unique_ptr<TExpresie> Dreapta)
    : TExpresie(AdancimeOperanzi(Operator, Stanga, Dreapta)), Operator_(std::move(Operator)),
      Stanga_(std::move(Stanga)), Dreapta_(std::move(Dreapta)) {}

// The left operands of a chain are freed one after the other, not each inside the one
// above it: a chain of any length must not exhaust the stack.
TExpresieBiOp::~TExpresieBiOp() {
    while (Stanga_ && Stanga_->Tip() == TTipExpresie::BiOp) {
        std::unique_ptr<TExpresie> Stanga = std::move(Stanga_);
        Stanga_ = std::move(static_cast<TExpresieBiOp&>(*Stanga).Stanga_);
    }
}

std::vector<const TExpresieBiOp*> TExpresieBiOp::LantStang(bool DoarAditiv) const {
    // From this node down to the deepest binary node of the left spine.
    std::vector<const TExpresieBiOp*> Lant{this};
    for (;;) {
        const TExpresie& Stanga = *Lant.back()->Stanga_;
        if (Stanga.Tip() != TTipExpresie::BiOp)
            break;
        const auto& Nod = static_cast<const TExpresieBiOp&>(Stanga);
        if (DoarAditiv && !(EsteOperatorAditiv(Lant.back()->Operator_) && EsteOperatorAditiv(Nod.Operator_)))
            break;
        Lant.push_back(&Nod);
    }
    return Lant;
}

std::string TExpresieBiOp::Tipareste() const {
    // A chain of "+" and "-" prints in one pair of parentheses, which parses back to the
    // same left-grouped tree without nesting. A prefix operator takes everything after it,
    // so an operand that has one and is not the last prints in parentheses of its own.
    const auto Operand = [](const TExpresie& E) {
        return E.Tip() == TTipExpresie::UniOp ? "(" + E.Tipareste() + ")" : E.Tipareste();
    };
    const std::vector<const TExpresieBiOp*> Lant = LantStang(true);
    std::string Text = "(" + Operand(*Lant.back()->Stanga_);
    for (auto Nod = Lant.rbegin(); Nod != Lant.rend(); ++Nod) {
        const TExpresie& Dreapta = *(*Nod)->Dreapta_;
        Text += " " + (*Nod)->Operator_ + " " + (*Nod == this ? Dreapta.Tipareste() : Operand(Dreapta));
    }
    return Text + ")";
}

void TExpresieBiOp::ColecteazaReferinte(TListaExpresiiRef& Lista) {
    const std::vector<const TExpresieBiOp*> Lant = LantStang(false);
    Lant.back()->Stanga_->ColecteazaReferinte(Lista);
    for (auto Nod = Lant.rbegin(); Nod != Lant.rend(); ++Nod)
        (*Nod)->Dreapta_->ColecteazaReferinte(Lista);
}

} // namespace kpv
