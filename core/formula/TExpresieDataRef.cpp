/*
 * A leaf of depth 1 that prints its reference in braces and puts its own address in the collected
 * list.
 */
#include "core/formula/TExpresieDataRef.h"

#include <utility>

namespace kpv {

TExpresieDataRef::TExpresieDataRef(std::string Referinta) : TExpresie(1), Referinta_(std::move(Referinta)) {}

std::string TExpresieDataRef::Tipareste() const { return "{" + Referinta_ + "}"; }

void TExpresieDataRef::ColecteazaReferinte(TListaExpresiiRef& Lista) { Lista.push_back(this); }

} // namespace kpv
