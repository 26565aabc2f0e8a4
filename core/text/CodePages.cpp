/*
 * Turns scaled integers into Romanian number texts and converts text between UTF-8 and code page
 * 1250. Number formatting splits off the sign, then lays out the unsigned magnitude with integer
 * arithmetic alone, so no floating-point rounding enters. Both conversions share one table for
 * bytes 0x80 to 0xFF: decoding indexes it, encoding searches it.
 */
#include "core/text/CodePages.h"

#include <array>
#include <stdexcept>

#include "core/text/Utf8.h"

namespace kpv {

namespace {

// Bytes 0x80..0xFF of code page 1250. The five bytes the code page leaves undefined
// (81, 83, 88, 90, 98) map to the control character of the same number, as Windows does.
constexpr std::array<char16_t, 128> Cp1250High = {
    0x20AC, 0x0081, 0x201A, 0x0083, 0x201E, 0x2026, 0x2020, 0x2021, // 80
    0x0088, 0x2030, 0x0160, 0x2039, 0x015A, 0x0164, 0x017D, 0x0179, // 88
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, // 90
    0x0098, 0x2122, 0x0161, 0x203A, 0x015B, 0x0165, 0x017E, 0x017A, // 98
    0x00A0, 0x02C7, 0x02D8, 0x0141, 0x00A4, 0x0104, 0x00A6, 0x00A7, // A0
    0x00A8, 0x00A9, 0x015E, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x017B, // A8
    0x00B0, 0x00B1, 0x02DB, 0x0142, 0x00B4, 0x00B5, 0x00B6, 0x00B7, // B0
    0x00B8, 0x0105, 0x015F, 0x00BB, 0x013D, 0x02DD, 0x013E, 0x017C, // B8
    0x0154, 0x00C1, 0x00C2, 0x0102, 0x00C4, 0x0139, 0x0106, 0x00C7, // C0
    0x010C, 0x00C9, 0x0118, 0x00CB, 0x011A, 0x00CD, 0x00CE, 0x010E, // C8
    0x0110, 0x0143, 0x0147, 0x00D3, 0x00D4, 0x0150, 0x00D6, 0x00D7, // D0
    0x0158, 0x016E, 0x00DA, 0x0170, 0x00DC, 0x00DD, 0x0162, 0x00DF, // D8
    0x0155, 0x00E1, 0x00E2, 0x0103, 0x00E4, 0x013A, 0x0107, 0x00E7, // E0
    0x010D, 0x00E9, 0x0119, 0x00EB, 0x011B, 0x00ED, 0x00EE, 0x010F, // E8
    0x0111, 0x0144, 0x0148, 0x00F3, 0x00F4, 0x0151, 0x00F6, 0x00F7, // F0
    0x0159, 0x016F, 0x00FA, 0x0171, 0x00FC, 0x00FD, 0x0163, 0x02D9, // F8
};

// Gives the code page 1250 byte of a character, or -1 when there is none. The position found in
// the table plus 0x80 is the byte: U+20AC sits at index 0 and gives 0x80.
int EncodeCp1250(char32_t C) {
    if (C < 0x80)
        return static_cast<int>(C);
    // The table holds just the cedilla forms, so without these cases the comma-below letters would
    // end as "?". Decoding the bytes again gives the cedilla letters.
    switch (C) {
    case 0x0218:
        return 0xAA; // Ș
    case 0x0219:
        return 0xBA; // ș
    case 0x021A:
        return 0xDE; // Ț
    case 0x021B:
        return 0xFE; // ț
    default:
        break;
    }
    for (std::size_t I = 0; I < Cp1250High.size(); ++I)
        if (Cp1250High[I] == C)
            return static_cast<int>(0x80 + I);
    return -1;
}

[[noreturn]] void UnsupportedCodePage(int32_t CodePage) {
    throw std::invalid_argument("Pagina de cod " + std::to_string(CodePage) + " nu este suportata");
}

void AppendGrouped(std::string& Out, uint64_t Value) {
    const std::string Digits = std::to_string(Value);
    for (std::size_t I = 0; I < Digits.size(); ++I) {
        // A dot goes in wherever the digits still to write are a multiple of three: 1234567 gets
        // one with six left and one with three left. The I > 0 test keeps 123456 from starting
        // with a dot.
        if (I > 0 && (Digits.size() - I) % 3 == 0)
            Out += '.';
        Out += Digits[I];
    }
}

void AppendDigits(std::string& Out, uint64_t Value, int Width) {
    const std::string Digits = std::to_string(Value);
    // Checked first because Width minus the size is unsigned and would wrap for a longer text.
    // With width 2, 5 becomes "05", so 12305 hundredths read "123,05".
    if (static_cast<int>(Digits.size()) < Width)
        Out.append(Width - Digits.size(), '0');
    Out += Digits;
}

// The layouts of non-negative values; the sign is handled by the caller.
std::string FormatMagnitude(int32_t Code, uint64_t V) {
    std::string Out;
    switch (Code) {
    case 0:
        AppendGrouped(Out, V);
        return Out;
    case 2:
        Out = std::to_string(V / 100) + ",";
        AppendDigits(Out, V % 100, 2);
        return Out;
    case 22:
        AppendGrouped(Out, V / 100);
        Out += ',';
        AppendDigits(Out, V % 100, 2);
        return Out;
    case 3:
        return "[" + std::to_string(V) + "]";
    case 4:
    case 422:
        // Dropping two zero digits turns ten-thousandths into hundredths, which layout 22 prints:
        // 1230000 becomes 12300 and then "123,00", while 1234567 stays "123,4567".
        if (V % 100 == 0)
            return FormatMagnitude(22, V / 100);
        AppendGrouped(Out, V / 10000);
        Out += ',';
        AppendDigits(Out, V % 10000, 4);
        return Out;
    case 42: {
        // Rounds before splitting, so that a carry reaches the whole part: 1239950 gives 12399 + 1
        // = 12400, printed "124,00".
        const uint64_t T = V / 100 + (V % 100 > 49 ? 1 : 0);
        AppendGrouped(Out, T / 100);
        Out += ',';
        AppendDigits(Out, T % 100, 2);
        return Out;
    }
    default:
        throw std::runtime_error("Nu cunosc tipul de date (" + std::to_string(Code) + ")(" + std::to_string(V) + ")");
    }
}

} // namespace

std::string FormatNumberByCode(int32_t Code, int64_t Value) {
    if (Value < 0) {
        // Through unsigned arithmetic so that the lowest int64 has a magnitude too.
        const uint64_t Magnitude = 0 - static_cast<uint64_t>(Value);
        // The layouts see the magnitude alone, so code 42 rounds a negative half away from zero:
        // -1234550 gives "-123,46".
        return "-" + FormatMagnitude(Code, Magnitude);
    }
    return FormatMagnitude(Code, static_cast<uint64_t>(Value));
}

std::string AnsiToWideCP(std::string_view Ansi, int32_t CodePage) {
    std::string Out;
    if (CodePage == CodePageUtf8) {
        // DecodeUtf8 moves Pos past each character, which is why the loop has no step of its own.
        for (std::size_t Pos = 0; Pos < Ansi.size();)
            AppendUtf8(Out, DecodeUtf8(Ansi, Pos));
        return Out;
    }
    if (CodePage != CodePage1250)
        UnsupportedCodePage(CodePage);
    Out.reserve(Ansi.size());
    for (const char Ch : Ansi) {
        // Where char is signed, bytes from 0x80 up are negative; the cast keeps the table index
        // within 0 to 127.
        const auto B = static_cast<unsigned char>(Ch);
        AppendUtf8(Out, B < 0x80 ? char32_t(B) : char32_t(Cp1250High[B - 0x80]));
    }
    return Out;
}

std::string WideToAnsiCP(std::string_view Wide, int32_t CodePage) {
    // "Wide" text is itself UTF-8 here, so this direction is the same decode and re-encode.
    if (CodePage == CodePageUtf8)
        return AnsiToWideCP(Wide, CodePageUtf8);
    if (CodePage != CodePage1250)
        UnsupportedCodePage(CodePage);
    std::string Out;
    Out.reserve(Wide.size());
    for (std::size_t Pos = 0; Pos < Wide.size();) {
        const int B = EncodeCp1250(DecodeUtf8(Wide, Pos));
        // The test is for below zero, since 0 is a valid byte.
        Out += B < 0 ? '?' : static_cast<char>(B);
    }
    return Out;
}

} // namespace kpv
