/*
 * Turns UTF-8 bytes into code points and back. Decoding takes the sequence length from the lead
 * byte, gathers six bits from each following byte and then checks the finished value. A failure
 * costs one byte, so a loop over a text moves forward at every call and reaches the end. The
 * validity check and the length count are such loops, so they agree with the decoder on where each
 * code point ends.
 */
#include "core/text/Utf8.h"

namespace kpv {

namespace {
constexpr char32_t Replacement = 0xFFFD;

bool IsContinuation(unsigned char B) { return (B & 0xC0) == 0x80; }
} // namespace

char32_t DecodeUtf8(std::string_view Text, std::size_t& Pos) {
    // Pos must be below Text.size(), since the byte is read with no bounds check; both loops below
    // test this before calling.
    const auto Lead = static_cast<unsigned char>(Text[Pos]);
    if (Lead < 0x80) {
        ++Pos;
        return Lead;
    }
    int Extra = 0;
    char32_t C = 0;
    char32_t Min = 0;
    if ((Lead & 0xE0) == 0xC0) {
        Extra = 1;
        C = Lead & 0x1F;
        // Smallest value that needs two bytes: C0 80 decodes to 0, which is below 0x80, and is
        // refused as overlong.
        Min = 0x80;
    } else if ((Lead & 0xF0) == 0xE0) {
        Extra = 2;
        C = Lead & 0x0F;
        Min = 0x800;
    } else if ((Lead & 0xF8) == 0xF0) {
        Extra = 3;
        C = Lead & 0x07;
        Min = 0x10000;
    } else {
        ++Pos;
        return Replacement;
    }
    // The last byte is at Pos + Extra, so E2 82 ending a text (Pos 0, Extra 2, size 2) is refused
    // before reading past it.
    if (Pos + Extra >= Text.size()) {
        ++Pos;
        return Replacement;
    }
    for (int I = 1; I <= Extra; ++I) {
        const auto B = static_cast<unsigned char>(Text[Pos + I]);
        if (!IsContinuation(B)) {
            // Only the lead is skipped, because the byte that broke the sequence may start a
            // character itself, as 41 does in C3 41.
            ++Pos;
            return Replacement;
        }
        // E2 82 AC goes from 0x2 to 0x82 to 0x20AC.
        C = (C << 6) | (B & 0x3F);
    }
    // Overlong forms, surrogates and values beyond Unicode are not text.
    if (C < Min || C > 0x10FFFF || (C >= 0xD800 && C <= 0xDFFF)) {
        ++Pos;
        return Replacement;
    }
    Pos += Extra + 1;
    return C;
}

void AppendUtf8(std::string& Out, char32_t C) {
    if (C > 0x10FFFF || (C >= 0xD800 && C <= 0xDFFF))
        C = Replacement;
    if (C < 0x80) {
        Out += static_cast<char>(C);
    } else if (C < 0x800) {
        // U+00E9 becomes C3 A9: 0xE9 >> 6 is 3, and 0xE9 & 0x3F is 0x29.
        Out += static_cast<char>(0xC0 | (C >> 6));
        Out += static_cast<char>(0x80 | (C & 0x3F));
    } else if (C < 0x10000) {
        Out += static_cast<char>(0xE0 | (C >> 12));
        Out += static_cast<char>(0x80 | ((C >> 6) & 0x3F));
        Out += static_cast<char>(0x80 | (C & 0x3F));
    } else {
        Out += static_cast<char>(0xF0 | (C >> 18));
        Out += static_cast<char>(0x80 | ((C >> 12) & 0x3F));
        Out += static_cast<char>(0x80 | ((C >> 6) & 0x3F));
        Out += static_cast<char>(0x80 | (C & 0x3F));
    }
}

bool IsValidUtf8(std::string_view Text) {
    for (std::size_t Pos = 0; Pos < Text.size();) {
        const std::size_t Start = Pos;
        // A malformed sequence gives the replacement character for one byte; a real
        // U+FFFD takes three.
        if (DecodeUtf8(Text, Pos) == Replacement && Pos - Start == 1)
            return false;
    }
    return true;
}

std::size_t Utf8Length(std::string_view Text) {
    std::size_t Count = 0;
    for (std::size_t Pos = 0; Pos < Text.size(); ++Count)
        DecodeUtf8(Text, Pos);
    return Count;
}

} // namespace kpv
