#pragma once

#include "core/formula/TExpresie.h"

namespace kpv {

// A data reference: the text between the braces, lower-cased
// (row/column@table@unit once complete; see ReferintaDate.h).
class TExpresieDataRef final : public TExpresie {
public:
    explicit TExpresieDataRef(std::string Referinta);

    const std::string& Referinta() const { return Referinta_; }
    // The table creation completes a short reference ({01}) before compiling it.
    void SetReferinta(std::string Referinta) { Referinta_ = std::move(Referinta); }

    TTipExpresie Tip() const override { return TTipExpresie::DataRef; }
    // {reference}
    std::string Tipareste() const override;
    void ColecteazaReferinte(TListaExpresiiRef& Lista) override;

private:
    std::string Referinta_;
};

} // namespace kpv
