#pragma once

#include "core/formula/TExpresie.h"

namespace kpv {

// A function call: the name, lower-cased, and its arguments in order (possibly none).
class TExpresieApelFunc final : public TExpresie {
public:
    // No argument may be null.
    TExpresieApelFunc(std::string Nume, TListaExpresii Argumente);

    const std::string& Nume() const { return Nume_; }
    const TListaExpresii& Argumente() const { return Argumente_; }

    TTipExpresie Tip() const override { return TTipExpresie::ApelFunc; }
    // name(arg1,arg2,...)
    std::string Tipareste() const override;
    void ColecteazaReferinte(TListaExpresiiRef& Lista) override;

private:
    std::string Nume_;
    TListaExpresii Argumente_;
};

} // namespace kpv
