#include "core/formula/TLexer.h"

#include "core/formula/EFormula.h"
#include "core/formula/TextFormula.h"

#include <utility>

namespace {

enum class Stare { IntreTokeni, Identificator, Numar, Referinta, TextApostrof, TextGhilimele };

bool EsteCifra(char c) { return c >= '0' && c <= '9'; }
bool EsteLitera(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_'; }
bool EsteOperator(char c)
{
    switch (c) {
    case '%': case '(': case ')': case '*': case '+': case ',': case '-': case '/':
        return true;
    default:
        return false;
    }
}
bool EsteInReferinta(char c)
{
    switch (c) {
    case '*': case '.': case '/': case '?': case '@':
        return true;
    default:
        return EsteLitera(c) || EsteCifra(c);
    }
}

// The whole UTF-8 character at Poz, so that a message never cuts a letter in two.
std::string CaracterLa(const std::string& Text, std::size_t Poz)
{
    return Text.substr(Poz, LungimeCaracterUtf8(Text, Poz));
}

} // namespace

TLexer::TLexer(std::string Text) : Text_(std::move(Text))
{
    Analizeaza();
}

void TLexer::Analizeaza()
{
    Stare stare = Stare::IntreTokeni;
    TLexerBase token;
    auto emite = [&] {
        Tokeni_.push_back(std::move(token));
        token = TLexerBase();
        stare = Stare::IntreTokeni;
    };
    auto incepe = [&](TTipToken Tip, Stare Noua) {
        token.Tip = Tip;
        token.Text.clear();
        stare = Noua;
    };

    std::size_t i = 0;
    while (i < Text_.size()) {
        const char c = Text_[i];
        switch (stare) {
        case Stare::IntreTokeni:
            if (c == '\t' || c == '\n' || c == '\r' || c == ' ') {
                // skipped
            } else if (EsteOperator(c)) {
                token.Tip = TTipToken::Operator;
                token.Text.assign(1, c);
                emite();
            } else if (EsteCifra(c)) {
                incepe(TTipToken::Numar, Stare::Numar);
                token.Text.push_back(c);
            } else if (EsteLitera(c)) {
                incepe(TTipToken::Identificator, Stare::Identificator);
                token.Text.push_back(c);
            } else if (c == '{') {
                incepe(TTipToken::Referinta, Stare::Referinta);
            } else if (c == '\'') {
                incepe(TTipToken::Text, Stare::TextApostrof);
            } else if (c == '"') {
                incepe(TTipToken::Text, Stare::TextGhilimele);
            } else {
                throw EFormula("Caracter necunoscut in textul de analizat: Text=\"" + Text_
                               + "\", caracterul=\"" + CaracterLa(Text_, i) + "\"");
            }
            ++i;
            break;
        case Stare::Identificator:
        case Stare::Numar: {
            const bool continua = stare == Stare::Numar ? EsteCifra(c) : (EsteLitera(c) || EsteCifra(c));
            if (continua) {
                token.Text.push_back(c);
                ++i;
            } else {
                emite(); // the character is looked at again between tokens
            }
            break;
        }
        case Stare::Referinta:
            if (c == '}') {
                emite();
            } else if (EsteInReferinta(c)) {
                token.Text.push_back(c);
            } else {
                throw EFormula("Caracter necunoscut in textul de referinta: Text=\"" + Text_
                               + "\", caracter=\"" + CaracterLa(Text_, i) + "\"");
            }
            ++i;
            break;
        case Stare::TextApostrof:
        case Stare::TextGhilimele:
            if (c == '"' || (c == '\'' && stare == Stare::TextApostrof)) {
                emite();
            } else if (c == '\0' || c == '\n' || c == '\r') {
                throw EFormula("EOF/EOL in constanta text; Text=\"" + Text_ + "\"");
            } else {
                token.Text.push_back(c);
            }
            ++i;
            break;
        }
    }

    switch (stare) {
    case Stare::IntreTokeni:
        break;
    case Stare::Identificator:
    case Stare::Numar:
        emite();
        break;
    default:
        throw EFormula("Textul se termina prea curand");
    }
}
