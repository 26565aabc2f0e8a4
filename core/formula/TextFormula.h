#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// Small text helpers shared by the lexer, the parser and the name matching.

namespace kpv {

// Lower case of the ASCII letters only: formula names and codes are ASCII, and
// the UTF-8 bytes of other letters pass through untouched.
inline std::string LitereMici(std::string_view Text)
{
    std::string rezultat(Text);
    for (char& c : rezultat) {
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    }
    return rezultat;
}

// Text without its leading and trailing blanks and control characters.
inline std::string_view Taie(std::string_view Text)
{
    while (!Text.empty() && static_cast<unsigned char>(Text.front()) <= ' ')
        Text.remove_prefix(1);
    while (!Text.empty() && static_cast<unsigned char>(Text.back()) <= ' ')
        Text.remove_suffix(1);
    return Text;
}

// Bytes of the UTF-8 character that starts at Poz (Poz < Text.size()); a byte
// that does not start a well-formed sequence counts alone.
inline std::size_t LungimeCaracterUtf8(std::string_view Text, std::size_t Poz)
{
    const auto b = static_cast<unsigned char>(Text[Poz]);
    std::size_t lungime = 1;
    if (b >= 0xC2 && b <= 0xDF)
        lungime = 2;
    else if (b >= 0xE0 && b <= 0xEF)
        lungime = 3;
    else if (b >= 0xF0 && b <= 0xF4)
        lungime = 4;
    if (Poz + lungime > Text.size())
        return 1;
    for (std::size_t i = 1; i < lungime; ++i) {
        if ((static_cast<unsigned char>(Text[Poz + i]) & 0xC0) != 0x80)
            return 1;
    }
    return lungime;
}

} // namespace kpv
