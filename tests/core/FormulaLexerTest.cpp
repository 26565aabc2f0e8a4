/*
 * Checks how a formula text is cut into tokens and which message a text gets when it cannot be
 * cut. The constructor of TLexer does the whole cutting, so a bad text throws EFormula there and
 * no partial token list can be read. Good texts are compared through Tokeni, which flattens the
 * list into one string; bad ones by their exact message.
 */
#include "core/formula/EFormula.h"
#include "core/formula/TLexer.h"

#include <gtest/gtest.h>

#include <string>

namespace kpv {

using namespace std::string_literals;

namespace {

// The tokens written as kind:text, separated by blanks.
std::string Tokeni(const std::string& Formula) {
    const TLexer Lexer(Formula);
    std::string Rezultat;
    for (std::size_t I = 0; I < Lexer.Numar(); ++I) {
        if (I > 0)
            Rezultat += ' ';
        // The kind is printed as the number of its enumerator, so reordering the enumeration
        // breaks the expected strings. In the table below 2 is a number, 3 an identifier, 4 a
        // sign, 5 a reference and 6 a quoted text.
        Rezultat += std::to_string(static_cast<int>(Lexer.Token(I).Tip)) + ":" + Lexer.Token(I).Text;
    }
    return Rezultat;
}

struct CazLexer {
    std::string Formula;
    std::string Tokeni;
};

TEST(Lexer, SplitsTextIntoTokens) {
    // References and texts lose their delimiters, so {} and '' each still give one token, with
    // empty text, while a blank formula gives none. Letter case is kept here; lowering it is left
    // to the parser.
    const CazLexer Cazuri[] = {
        {"", ""},
        {" \t\r\n ", ""},
        {"12+ab_3", "2:12 4:+ 3:ab_3"},
        {"%()*+,-/", "4:% 4:( 4:) 4:* 4:+ 4:, 4:- 4:/"},
        {"007abc", "2:007 3:abc"},            // a number ends where a letter begins
        {"_x9 Div MOD", "3:_x9 3:Div 3:MOD"}, // identifiers keep their case
        {"{01/C1@BILANT@0001}", "5:01/C1@BILANT@0001"},
        {"{*.?/_@}", "5:*.?/_@"},
        {"{}", "5:"},
        {"{a}{b}", "5:a 5:b"},
        {"'abc'", "6:abc"},
        {"\"it's\"", "6:it's"}, // a double-quoted text may hold an apostrophe
        {"'it\"s", "6:it 3:s"}, // a double quote ends a text opened by an apostrophe
        {"''", "6:"},
        {"'a{b}(c)'", "6:a{b}(c)"},
        {"'\xC8\x98i'", "6:\xC8\x98i"}, // UTF-8 letters inside a text
        {"sold_debitor({a}+{b},{c})", "3:sold_debitor 4:( 5:a 4:+ 5:b 4:, 5:c 4:)"},
        {"a\tb\nc", "3:a 3:b 3:c"},
    };
    for (const auto& Caz : Cazuri) {
        SCOPED_TRACE(Caz.Formula);
        EXPECT_EQ(Tokeni(Caz.Formula), Caz.Tokeni);
    }
}

struct CazTextGresit {
    std::string Formula;
    std::string Mesaj;
};

TEST(Lexer, RefusesMalformedText) {
    // Outside braces the message says "caracterul", inside them "caracter". A UTF-8 letter is
    // quoted whole, not by its first byte. The s suffix keeps the texts with a NUL from ending at
    // it.
    const CazTextGresit Cazuri[] = {
        {"1.5", "Caracter necunoscut in textul de analizat: Text=\"1.5\", caracterul=\".\""},
        {"a;b", "Caracter necunoscut in textul de analizat: Text=\"a;b\", caracterul=\";\""},
        {"{a}}", "Caracter necunoscut in textul de analizat: Text=\"{a}}\", caracterul=\"}\""},
        {"\xC8\x98", "Caracter necunoscut in textul de analizat: Text=\"\xC8\x98\", caracterul=\"\xC8\x98\""},
        {"a\0b"s, "Caracter necunoscut in textul de analizat: Text=\"a\0b\", caracterul=\"\0\""s},
        {"{a b}", "Caracter necunoscut in textul de referinta: Text=\"{a b}\", caracter=\" \""},
        {"{a-b}", "Caracter necunoscut in textul de referinta: Text=\"{a-b}\", caracter=\"-\""},
        {"{a\\b}", "Caracter necunoscut in textul de referinta: Text=\"{a\\b}\", caracter=\"\\\""},
        {"{a{b}", "Caracter necunoscut in textul de referinta: Text=\"{a{b}\", caracter=\"{\""},
        {"'ab\ncd'", "EOF/EOL in constanta text; Text=\"'ab\ncd'\""},
        {"\"ab\rcd\"", "EOF/EOL in constanta text; Text=\"\"ab\rcd\"\""},
        {"'a\0'"s, "EOF/EOL in constanta text; Text=\"'a\0'\""s},
        {"{01/c1", "Textul se termina prea curand"},
        {"'abc", "Textul se termina prea curand"},
        {"\"abc'", "Textul se termina prea curand"},
        {"'it\"s'", "Textul se termina prea curand"}, // the last apostrophe opens a new text
    };
    for (const auto& Caz : Cazuri) {
        SCOPED_TRACE(Caz.Formula);
        try {
            TLexer Lexer(Caz.Formula);
            // Reached only when the constructor accepts the text.
            ADD_FAILURE() << "no error";
        } catch (const EFormula& E) {
            EXPECT_EQ(E.Mesaj(), Caz.Mesaj);
        }
    }
}

TEST(Lexer, KeepsTheFormulaText) {
    const TLexer Lexer(" {A} ");
    EXPECT_EQ(Lexer.Text(), " {A} ");
    ASSERT_EQ(Lexer.Numar(), 1u);
    // The only token has index 0, so index 1 must be caught by a range check.
    EXPECT_THROW(Lexer.Token(1), std::out_of_range);
}

} // namespace

} // namespace kpv
