#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// Small text helpers shared by the lexer, the parser and the name matching.

namespace kpv {

// Lower case of the ASCII letters only: formula names and codes are ASCII, and
// the UTF-8 bytes of other letters pass through untouched.
inline std::string LitereMici(std::string_view Text) {
    std::string Rezultat(Text);
    for (char& C : Rezultat) {
        if (C >= 'A' && C <= 'Z')
            C = static_cast<char>(C - 'A' + 'a');
    }
    return Rezultat;
}

// Text without its leading and trailing blanks and control characters.
inline std::string_view Taie(std::string_view Text) {
    while (!Text.empty() && static_cast<unsigned char>(Text.front()) <= ' ')
        Text.remove_prefix(1);
    while (!Text.empty() && static_cast<unsigned char>(Text.back()) <= ' ')
        Text.remove_suffix(1);
    return Text;
}

// Bytes of the UTF-8 character that starts at Poz (Poz < Text.size()); a byte
// that does not start a well-formed sequence counts alone.
inline std::size_t LungimeCaracterUtf8(std::string_view Text, std::size_t Poz) {
    const auto B = static_cast<unsigned char>(Text[Poz]);
    std::size_t Lungime = 1;
    if (B >= 0xC2 && B <= 0xDF)
        Lungime = 2;
    else if (B >= 0xE0 && B <= 0xEF)
        Lungime = 3;
    else if (B >= 0xF0 && B <= 0xF4)
        Lungime = 4;
    if (Poz + Lungime > Text.size())
        return 1;
    for (std::size_t I = 1; I < Lungime; ++I) {
        if ((static_cast<unsigned char>(Text[Poz + I]) & 0xC0) != 0x80)
            return 1;
    }
    return Lungime;
}

} // namespace kpv
