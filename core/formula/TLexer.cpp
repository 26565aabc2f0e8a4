/*
 * Cuts a formula text into tokens with a state machine that runs once, in the constructor.
 * Analizeaza reads one byte at a time; the state says which token is being built, and the helper
 * predicates say which characters may start or continue it. A token goes to Tokeni_ only when its
 * end is seen, and a text that cannot be tokenised raises EFormula instead of giving a partial
 * list.
 */
#include "core/formula/TLexer.h"

#include "core/formula/EFormula.h"
#include "core/formula/TextFormula.h"

#include <utility>

namespace kpv {

namespace {

enum class Stare { IntreTokeni, Identificator, Numar, Referinta, TextApostrof, TextGhilimele };

bool EsteCifra(char C) { return C >= '0' && C <= '9'; }
// ASCII ranges only: a byte of a multi-byte UTF-8 letter matches none of these tests, so such
// letters are accepted only inside quotes.
bool EsteLitera(char C) { return (C >= 'A' && C <= 'Z') || (C >= 'a' && C <= 'z') || C == '_'; }
bool EsteOperator(char C) {
    switch (C) {
    case '%':
    case '(':
    case ')':
    case '*':
    case '+':
    case ',':
    case '-':
    case '/':
        return true;
    default:
        return false;
    }
}
bool EsteInReferinta(char C) {
    switch (C) {
    case '*':
    case '.':
    case '/':
    case '?':
    case '@':
        return true;
    default:
        return EsteLitera(C) || EsteCifra(C);
    }
}

// The whole UTF-8 character at Poz, so that a message never cuts a letter in two.
std::string CaracterLa(const std::string& Text, std::size_t Poz) {
    return Text.substr(Poz, LungimeCaracterUtf8(Text, Poz));
}

} // namespace

TLexer::TLexer(std::string Text) : Text_(std::move(Text)) { Analizeaza(); }

void TLexer::Analizeaza() {
    Stare StareCurenta = Stare::IntreTokeni;
    TLexerBase Token;
    // Stores the finished token and resets the builder, because a moved-from string has no
    // guaranteed content.
    auto Emite = [&] {
        Tokeni_.push_back(std::move(Token));
        Token = TLexerBase();
        StareCurenta = Stare::IntreTokeni;
    };
    auto Incepe = [&](TTipToken Tip, Stare Noua) {
        Token.Tip = Tip;
        Token.Text.clear();
        StareCurenta = Noua;
    };

    std::size_t I = 0;
    while (I < Text_.size()) {
        const char C = Text_[I];
        switch (StareCurenta) {
        case Stare::IntreTokeni:
            if (C == '\t' || C == '\n' || C == '\r' || C == ' ') {
                // skipped
            } else if (EsteOperator(C)) {
                Token.Tip = TTipToken::Operator;
                Token.Text.assign(1, C);
                Emite();
            } else if (EsteCifra(C)) {
                Incepe(TTipToken::Numar, Stare::Numar);
                Token.Text.push_back(C);
            } else if (EsteLitera(C)) {
                Incepe(TTipToken::Identificator, Stare::Identificator);
                Token.Text.push_back(C);
            } else if (C == '{') {
                Incepe(TTipToken::Referinta, Stare::Referinta);
            } else if (C == '\'') {
                Incepe(TTipToken::Text, Stare::TextApostrof);
            } else if (C == '"') {
                Incepe(TTipToken::Text, Stare::TextGhilimele);
            } else {
                throw EFormula("Caracter necunoscut in textul de analizat: Text=\"" + Text_ + "\", caracterul=\"" +
                               CaracterLa(Text_, I) + "\"");
            }
            ++I;
            break;
        case Stare::Identificator:
        case Stare::Numar: {
            // A number takes digits only, while an identifier also takes digits after its first
            // letter, so 12ab gives the number 12 and then the identifier ab.
            const bool Continua = StareCurenta == Stare::Numar ? EsteCifra(C) : (EsteLitera(C) || EsteCifra(C));
            if (Continua) {
                Token.Text.push_back(C);
                ++I;
            } else {
                Emite(); // the character is looked at again between tokens
            }
            break;
        }
        case Stare::Referinta:
            if (C == '}') {
                Emite();
            } else if (EsteInReferinta(C)) {
                Token.Text.push_back(C);
            } else {
                throw EFormula("Caracter necunoscut in textul de referinta: Text=\"" + Text_ + "\", caracter=\"" +
                               CaracterLa(Text_, I) + "\"");
            }
            ++I;
            break;
        case Stare::TextApostrof:
        case Stare::TextGhilimele:
            // A double quote ends either kind of text, an apostrophe only one opened by an
            // apostrophe; the closing quote is consumed but not stored.
            if (C == '"' || (C == '\'' && StareCurenta == Stare::TextApostrof)) {
                Emite();
            } else if (C == '\0' || C == '\n' || C == '\r') {
                throw EFormula("EOF/EOL in constanta text; Text=\"" + Text_ + "\"");
            } else {
                Token.Text.push_back(C);
            }
            ++I;
            break;
        }
    }

    // A name or number may end with the text, as b does in a+b, since nothing else marks its end.
    // A reference or text constant still open here lacks its closing character.
    switch (StareCurenta) {
    case Stare::IntreTokeni:
        break;
    case Stare::Identificator:
    case Stare::Numar:
        Emite();
        break;
    default:
        throw EFormula("Textul se termina prea curand");
    }
}

} // namespace kpv
