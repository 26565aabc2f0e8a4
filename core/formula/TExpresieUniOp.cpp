/*
 * Puts a prefix operator over one owned operand, one level deeper than it, and passes reference
 * collection down to that operand.
 */
#include "core/formula/TExpresieUniOp.h"

#include <stdexcept>
#include <utility>

namespace kpv {

namespace {
int AdancimeOperand(const std::unique_ptr<TExpresie>& Operand) {
    if (!Operand)
        throw std::invalid_argument("TExpresieUniOp: operand lipsa");
    return Operand->Adancime() + 1;
}
} // namespace

// The base class is initialised first, so the depth is read before Operand is moved into the
// member.
TExpresieUniOp::TExpresieUniOp(std::string Operator, std::unique_ptr<TExpresie> Operand)
    : TExpresie(AdancimeOperand(Operand)), Operator_(std::move(Operator)), Operand_(std::move(Operand)) {}

std::string TExpresieUniOp::Tipareste() const { return Operator_ + " " + Operand_->Tipareste(); }

void TExpresieUniOp::ColecteazaReferinte(TListaExpresiiRef& Lista) { Operand_->ColecteazaReferinte(Lista); }

} // namespace kpv
