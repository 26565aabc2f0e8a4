#pragma once

#include <cstdint>
#include <string>

namespace kpv {

// Kind of a formula token; the numbers are those the token kinds have always had.
enum class TTipToken : std::uint8_t {
    Nou = 1,           // a token being built; never reaches the parser
    Numar = 2,         // digits only
    Identificator = 3, // a letter or '_', then letters, digits, '_'
    Operator = 4,      // one of % ( ) * + , - /
    Referinta = 5,     // the text between braces
    Text = 6           // the text between quotes
};

// One token of a formula: its kind and its text as written (a reference
// without its braces, a text constant without its quotes).
struct TLexerBase {
    TTipToken Tip = TTipToken::Nou;
    std::string Text;
};

} // namespace kpv
