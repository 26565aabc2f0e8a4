#pragma once

#include "core/formula/TExpresie.h"

namespace kpv {

// A text constant, as written between its quotes.
class TExpresieConstantaText final : public TExpresie {
public:
    explicit TExpresieConstantaText(std::string Text);

    const std::string& Text() const { return Text_; }

    TTipExpresie Tip() const override { return TTipExpresie::ConstantaText; }
    // 'text'; a text holding an apostrophe is written between double quotes.
    std::string Tipareste() const override;
    void ColecteazaReferinte(TListaExpresiiRef& Lista) override;

private:
    std::string Text_;
};

} // namespace kpv
