#pragma once

#include "core/formula/TExpresie.h"

#include <cstddef>
#include <memory>
#include <string>

namespace kpv {

class TLexer;
struct TLexerBase;

// Recursive-descent parser of formulas: two precedence levels ("*", "/", "%",
// "div", "mod" over "+", "-"), left grouping, prefix operators ("-", "not",
// "neg") that take the whole rest of the expression up to the next ")" or ","
// of their level. Tokens after the parsed expression are not examined.
class TParserExp {
public:
    // Deepest nesting (parentheses, prefix operators, calls, operators other than "+"
    // and "-") the parser accepts; a deeper formula is refused with an error. A chain of
    // "+" and "-" is read in a loop and counts as one level, whatever its length.
    static constexpr int NivelMaxim = 1024;

    // Parses Text into a tree owned by the caller.
    // Throws EFormula with the user's message on any lexical or syntax error;
    // nothing is returned then.
    static std::unique_ptr<TExpresie> Analizeaza(const std::string& Text);

private:
    explicit TParserExp(const TLexer& Lexer) : Lexer_(Lexer) {}

    std::unique_ptr<TExpresie> Expresie();
    std::unique_ptr<TExpresie> Lant(std::unique_ptr<TExpresie> Stanga, std::string Operator);
    std::unique_ptr<TExpresie> Produs(std::unique_ptr<TExpresie> Stanga);
    std::unique_ptr<TExpresie> Factor();
    std::unique_ptr<TExpresie> ApelFunctie(const std::string& Nume);

    bool MaiSuntTokeni() const;
    const TLexerBase& Curent() const;
    [[noreturn]] void OperatorNecunoscut(const TLexerBase& Token) const;
    std::unique_ptr<TExpresie> Verifica(std::unique_ptr<TExpresie> Nod) const;

    const TLexer& Lexer_;
    std::size_t Pozitie_ = 0;
    int Nivel_ = 0;
};

} // namespace kpv
