#pragma once

#include "core/formula/TExpresie.h"

namespace kpv {

// A whole-number constant (digits only) or "true"/"false", lower-cased.
class TExpresieConstanta final : public TExpresie {
public:
    explicit TExpresieConstanta(std::string Text);

    const std::string& Text() const { return Text_; }

    TTipExpresie Tip() const override { return TTipExpresie::Constanta; }
    std::string Tipareste() const override;
    void ColecteazaReferinte(TListaExpresiiRef& Lista) override;

private:
    std::string Text_;
};

} // namespace kpv
