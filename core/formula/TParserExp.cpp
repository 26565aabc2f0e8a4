/*
 * Turns a formula text into an expression tree by recursive descent. Expresie reads one operand
 * through Factor and hands the rest to Lant, which joins operands from left to right and lets
 * Produs bind products first; Factor goes back to Expresie for parentheses, prefix operators and,
 * through ApelFunctie, arguments. They share Pozitie_, which moves forward over the lexer's
 * tokens, and an expression stops before a ")" or "," and leaves it to its caller. Depth is
 * limited twice, by TGardaNivel on the recursion and by Verifica on the built tree.
 */
#include "core/formula/TParserExp.h"

#include "core/formula/EFormula.h"
#include "core/formula/TExpresieApelFunc.h"
#include "core/formula/TExpresieBiOp.h"
#include "core/formula/TExpresieConstanta.h"
#include "core/formula/TExpresieConstantaText.h"
#include "core/formula/TExpresieDataRef.h"
#include "core/formula/TExpresieUniOp.h"
#include "core/formula/TLexer.h"
#include "core/formula/TextFormula.h"

#include <utility>

namespace kpv {

namespace {

bool EsteOperatorul(const TLexerBase& Token, std::string_view Text) {
    return Token.Tip == TTipToken::Operator && Token.Text == Text;
}

bool EsteIdentificatorul(const TLexerBase& Token, std::string_view Text) {
    return Token.Tip == TTipToken::Identificator && LitereMici(Token.Text) == Text;
}

bool EsteAditiv(const TLexerBase& Token) { return EsteOperatorul(Token, "+") || EsteOperatorul(Token, "-"); }

// "div" and "mod" are identifiers that act as operators in operator position.
bool EsteMultiplicativ(const TLexerBase& Token) {
    return EsteOperatorul(Token, "*") || EsteOperatorul(Token, "/") || EsteOperatorul(Token, "%") ||
           EsteIdentificatorul(Token, "div") || EsteIdentificatorul(Token, "mod");
}

bool EsteOperatorBinar(const TLexerBase& Token) { return EsteAditiv(Token) || EsteMultiplicativ(Token); }

// The tokens that end an expression and are left to its caller.
bool IncheieNivelul(const TLexerBase& Token) { return EsteOperatorul(Token, ")") || EsteOperatorul(Token, ","); }

std::string MesajPreaAdanc() {
    return "Expresia are prea multe niveluri (cel mult " + std::to_string(TParserExp::NivelMaxim) + ")";
}

// Counts the nested expressions being parsed, so that no text can exhaust the stack.
class TGardaNivel {
public:
    explicit TGardaNivel(int& Nivel) : Nivel_(Nivel) {
        // Tested before the increment: when the constructor throws, the destructor does not run,
        // so the count stays balanced.
        if (Nivel_ >= TParserExp::NivelMaxim)
            throw EFormula(MesajPreaAdanc());
        ++Nivel_;
    }
    ~TGardaNivel() { --Nivel_; }
    TGardaNivel(const TGardaNivel&) = delete;
    TGardaNivel& operator=(const TGardaNivel&) = delete;

private:
    int& Nivel_;
};

} // namespace

std::unique_ptr<TExpresie> TParserExp::Analizeaza(const std::string& Text) {
    const TLexer Lexer(Text);
    TParserExp Parser(Lexer);
    return Parser.Expresie();
}

bool TParserExp::MaiSuntTokeni() const { return Pozitie_ < Lexer_.Numar(); }

// Token throws std::out_of_range past the end, so callers test MaiSuntTokeni first.
const TLexerBase& TParserExp::Curent() const { return Lexer_.Token(Pozitie_); }

void TParserExp::OperatorNecunoscut(const TLexerBase& Token) const {
    throw EFormula("Operator necunoscut: " + LitereMici(Token.Text) + " :: " + Lexer_.Text());
}

std::unique_ptr<TExpresie> TParserExp::Verifica(std::unique_ptr<TExpresie> Nod) const {
    // A long chain such as a+b+c is read by a loop and does not raise Nivel_, yet each operator
    // puts the tree one node deeper, which only this test catches.
    if (Nod->Adancime() > NivelMaxim)
        throw EFormula(MesajPreaAdanc());
    return Nod;
}

std::unique_ptr<TExpresie> TParserExp::Expresie() {
    const TGardaNivel Garda(Nivel_);
    if (!MaiSuntTokeni())
        throw EFormula("EOF");
    auto Stanga = Factor();
    if (!MaiSuntTokeni())
        return Stanga;
    const TLexerBase& Token = Curent();
    if (EsteOperatorBinar(Token)) {
        ++Pozitie_;
        return Lant(std::move(Stanga), LitereMici(Token.Text));
    }
    if (IncheieNivelul(Token))
        return Stanga;
    // This call always throws, so no return follows.
    OperatorNecunoscut(Token);
}

std::unique_ptr<TExpresie> TParserExp::Lant(std::unique_ptr<TExpresie> Stanga, std::string Operator) {
    for (;;) {
        auto Dreapta = Factor();
        // Products bind tighter than sums: in 1+2*3-4 the right operand 2 grows to 2*3 before the
        // sum is built, giving (1+(2*3))-4. After a multiplicative operator no look-ahead is
        // needed, as the loop already groups from the left.
        if ((Operator == "+" || Operator == "-") && MaiSuntTokeni() && EsteMultiplicativ(Curent()))
            Dreapta = Produs(std::move(Dreapta));
        Stanga = Verifica(std::make_unique<TExpresieBiOp>(Operator, std::move(Stanga), std::move(Dreapta)));

        if (!MaiSuntTokeni())
            return Stanga;
        const TLexerBase& Token = Curent();
        if (IncheieNivelul(Token))
            return Stanga;
        if (!EsteOperatorBinar(Token))
            OperatorNecunoscut(Token);
        Operator = LitereMici(Token.Text);
        ++Pozitie_;
    }
}

std::unique_ptr<TExpresie> TParserExp::Produs(std::unique_ptr<TExpresie> Stanga) {
    // Stops at the first token that is not multiplicative, leaving a following "+" or "-" to Lant;
    // in 1+8/4*2 the right operand becomes (8/4)*2.
    while (MaiSuntTokeni() && EsteMultiplicativ(Curent())) {
        std::string Operatorul = LitereMici(Curent().Text);
        ++Pozitie_;
        auto Dreapta = Factor();
        Stanga =
            Verifica(std::make_unique<TExpresieBiOp>(std::move(Operatorul), std::move(Stanga), std::move(Dreapta)));
    }
    return Stanga;
}

std::unique_ptr<TExpresie> TParserExp::Factor() {
    // An operator at the very end ({a}+) leaves no operand.
    if (!MaiSuntTokeni())
        throw EFormula("EOF");
    const TLexerBase& Token = Curent();
    const std::string Text = LitereMici(Token.Text);

    if (Token.Tip == TTipToken::Text) {
        ++Pozitie_;
        // Takes Token.Text, not the lower-cased copy, so a text constant keeps its case.
        return std::make_unique<TExpresieConstantaText>(Token.Text);
    }
    // Tested before the function branch, so "not" and "neg" followed by "(" are operators, never
    // calls.
    if (EsteOperatorul(Token, "-") || EsteIdentificatorul(Token, "not") || EsteIdentificatorul(Token, "neg")) {
        ++Pozitie_;
        // The operand is a whole expression, so the operator takes in everything up to a closing
        // parenthesis, a comma or the end: -a+b is read as -(a+b).
        auto Operand = Expresie();
        return Verifica(std::make_unique<TExpresieUniOp>(Text, std::move(Operand)));
    }
    if (EsteOperatorul(Token, "(")) {
        ++Pozitie_;
        auto Interior = Expresie();
        if (!MaiSuntTokeni())
            throw EFormula("EOF in paranteza");
        // Expresie returns only at the end of the text, a ")" or a ",", so the token refused here
        // is a comma, as in (a,b).
        if (!EsteOperatorul(Curent(), ")"))
            throw EFormula("Asteptam sa se inchida paranteza: (");
        ++Pozitie_;
        return Interior;
    }
    if (Token.Tip == TTipToken::Numar || EsteIdentificatorul(Token, "true") || EsteIdentificatorul(Token, "false")) {
        ++Pozitie_;
        return std::make_unique<TExpresieConstanta>(Text);
    }
    if (Token.Tip == TTipToken::Referinta) {
        ++Pozitie_;
        return std::make_unique<TExpresieDataRef>(Text);
    }
    // Names that reach this point must be calls; "div" and "mod" do too when they stand where an
    // operand is expected.
    if (Token.Tip == TTipToken::Identificator) {
        ++Pozitie_;
        return ApelFunctie(Text);
    }
    throw EFormula("ups: Text=" + Text);
}

std::unique_ptr<TExpresie> TParserExp::ApelFunctie(const std::string& Nume) {
    if (!MaiSuntTokeni() || !EsteOperatorul(Curent(), "("))
        throw EFormula("Dupa numele functiei asteptam \"(\" sau \";\" in expresia \"" + Nume + "\"");
    ++Pozitie_;

    const std::string MesajSfarsit = "EOF in lista de argumente a functiei \"" + Nume + "\"";
    TListaExpresii Argumente;
    for (;;) {
        if (!MaiSuntTokeni())
            throw EFormula(MesajSfarsit);
        // Tested before an argument is parsed, so f() gives an empty list.
        if (EsteOperatorul(Curent(), ")"))
            break;
        Argumente.push_back(Expresie());
        if (!MaiSuntTokeni())
            throw EFormula(MesajSfarsit);
        const TLexerBase& Token = Curent();
        if (EsteOperatorul(Token, ","))
            ++Pozitie_;
        else if (!EsteOperatorul(Token, ")"))
            throw EFormula("UPS: Astepstam \",\" sau \")\" - am gasit \"" + Token.Text + "\" in mesajul \"" +
                           Lexer_.Text() + "\"");
    }
    ++Pozitie_;
    return Verifica(std::make_unique<TExpresieApelFunc>(Nume, std::move(Argumente)));
}

} // namespace kpv
