#pragma once

#include "core/formula/TLexerBase.h"

#include <cstddef>
#include <string>
#include <vector>

namespace kpv {

// The tokens of one formula text, in text order.
// The constructor tokenises the whole text and throws EFormula on a character
// the language does not know, on a line end inside a text constant and on a
// text that ends inside a reference or a text constant.
class TLexer {
public:
    explicit TLexer(std::string Text);

    const std::string& Text() const { return Text_; }
    std::size_t Numar() const { return Tokeni_.size(); }
    // Throws std::out_of_range past the last token.
    const TLexerBase& Token(std::size_t Index) const { return Tokeni_.at(Index); }

private:
    void Analizeaza();

    std::string Text_;
    std::vector<TLexerBase> Tokeni_;
};

} // namespace kpv
