#include "core/formula/TExpresieBiOp.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace {
int AdancimeOperanzi(const std::unique_ptr<TExpresie>& Stanga, const std::unique_ptr<TExpresie>& Dreapta)
{
    if (!Stanga || !Dreapta)
        throw std::invalid_argument("TExpresieBiOp: operand lipsa");
    return std::max(Stanga->Adancime(), Dreapta->Adancime()) + 1;
}
} // namespace

TExpresieBiOp::TExpresieBiOp(std::string Operator, std::unique_ptr<TExpresie> Stanga,
                             std::unique_ptr<TExpresie> Dreapta)
    : TExpresie(AdancimeOperanzi(Stanga, Dreapta)),
      m_Operator(std::move(Operator)),
      m_Stanga(std::move(Stanga)),
      m_Dreapta(std::move(Dreapta))
{
}

std::string TExpresieBiOp::Tipareste() const
{
    std::string stanga = m_Stanga->Tipareste();
    if (m_Stanga->Tip() == TTipExpresie::UniOp)
        stanga = "(" + stanga + ")";
    return "(" + stanga + " " + m_Operator + " " + m_Dreapta->Tipareste() + ")";
}

void TExpresieBiOp::ColecteazaReferinte(TListaExpresiiRef& Lista)
{
    m_Stanga->ColecteazaReferinte(Lista);
    m_Dreapta->ColecteazaReferinte(Lista);
}
