#include "core/formula/TExpresieUniOp.h"

#include <stdexcept>
#include <utility>

namespace kpv {

namespace {
int AdancimeOperand(const std::unique_ptr<TExpresie>& Operand)
{
    if (!Operand)
        throw std::invalid_argument("TExpresieUniOp: operand lipsa");
    return Operand->Adancime() + 1;
}
} // namespace

TExpresieUniOp::TExpresieUniOp(std::string Operator, std::unique_ptr<TExpresie> Operand)
    : TExpresie(AdancimeOperand(Operand)), m_Operator(std::move(Operator)), m_Operand(std::move(Operand))
{
}

std::string TExpresieUniOp::Tipareste() const
{
    return m_Operator + " " + m_Operand->Tipareste();
}

void TExpresieUniOp::ColecteazaReferinte(TListaExpresiiRef& Lista)
{
    m_Operand->ColecteazaReferinte(Lista);
}

} // namespace kpv
