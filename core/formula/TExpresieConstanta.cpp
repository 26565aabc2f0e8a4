/*
 * A leaf of the expression tree, of depth 1, that prints as its text and collects no references.
 */
#include "core/formula/TExpresieConstanta.h"

#include <utility>

namespace kpv {

TExpresieConstanta::TExpresieConstanta(std::string Text) : TExpresie(1), Text_(std::move(Text)) {}

std::string TExpresieConstanta::Tipareste() const { return Text_; }

void TExpresieConstanta::ColecteazaReferinte(TListaExpresiiRef&) {}

} // namespace kpv
