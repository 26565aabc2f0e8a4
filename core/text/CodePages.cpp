#include "core/text/CodePages.h"

#include <array>
#include <stdexcept>

#include "core/text/Utf8.h"

namespace kpv {

namespace {

// Bytes 0x80..0xFF of code page 1250. The five bytes the code page leaves undefined
// (81, 83, 88, 90, 98) map to the control character of the same number, as Windows does.
constexpr std::array<char16_t, 128> kCp1250High = {
    0x20AC, 0x0081, 0x201A, 0x0083, 0x201E, 0x2026, 0x2020, 0x2021,  // 80
    0x0088, 0x2030, 0x0160, 0x2039, 0x015A, 0x0164, 0x017D, 0x0179,  // 88
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 90
    0x0098, 0x2122, 0x0161, 0x203A, 0x015B, 0x0165, 0x017E, 0x017A,  // 98
    0x00A0, 0x02C7, 0x02D8, 0x0141, 0x00A4, 0x0104, 0x00A6, 0x00A7,  // A0
    0x00A8, 0x00A9, 0x015E, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x017B,  // A8
    0x00B0, 0x00B1, 0x02DB, 0x0142, 0x00B4, 0x00B5, 0x00B6, 0x00B7,  // B0
    0x00B8, 0x0105, 0x015F, 0x00BB, 0x013D, 0x02DD, 0x013E, 0x017C,  // B8
    0x0154, 0x00C1, 0x00C2, 0x0102, 0x00C4, 0x0139, 0x0106, 0x00C7,  // C0
    0x010C, 0x00C9, 0x0118, 0x00CB, 0x011A, 0x00CD, 0x00CE, 0x010E,  // C8
    0x0110, 0x0143, 0x0147, 0x00D3, 0x00D4, 0x0150, 0x00D6, 0x00D7,  // D0
    0x0158, 0x016E, 0x00DA, 0x0170, 0x00DC, 0x00DD, 0x0162, 0x00DF,  // D8
    0x0155, 0x00E1, 0x00E2, 0x0103, 0x00E4, 0x013A, 0x0107, 0x00E7,  // E0
    0x010D, 0x00E9, 0x0119, 0x00EB, 0x011B, 0x00ED, 0x00EE, 0x010F,  // E8
    0x0111, 0x0144, 0x0148, 0x00F3, 0x00F4, 0x0151, 0x00F6, 0x00F7,  // F0
    0x0159, 0x016F, 0x00FA, 0x0171, 0x00FC, 0x00FD, 0x0163, 0x02D9,  // F8
};

int EncodeCp1250(char32_t c) {
    if (c < 0x80)
        return static_cast<int>(c);
    switch (c) {
    case 0x0218: return 0xAA; // Ș
    case 0x0219: return 0xBA; // ș
    case 0x021A: return 0xDE; // Ț
    case 0x021B: return 0xFE; // ț
    default: break;
    }
    for (std::size_t i = 0; i < kCp1250High.size(); ++i)
        if (kCp1250High[i] == c)
            return static_cast<int>(0x80 + i);
    return -1;
}

[[noreturn]] void UnsupportedCodePage(int32_t codePage) {
    throw std::invalid_argument("Pagina de cod " + std::to_string(codePage) + " nu este suportata");
}

void AppendGrouped(std::string& out, uint64_t value) {
    const std::string digits = std::to_string(value);
    for (std::size_t i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0)
            out += '.';
        out += digits[i];
    }
}

void AppendDigits(std::string& out, uint64_t value, int width) {
    const std::string digits = std::to_string(value);
    if (static_cast<int>(digits.size()) < width)
        out.append(width - digits.size(), '0');
    out += digits;
}

// The layouts of non-negative values; the sign is handled by the caller.
std::string FormatMagnitude(int32_t code, uint64_t v) {
    std::string out;
    switch (code) {
    case 0:
        AppendGrouped(out, v);
        return out;
    case 2:
        out = std::to_string(v / 100) + ",";
        AppendDigits(out, v % 100, 2);
        return out;
    case 22:
        AppendGrouped(out, v / 100);
        out += ',';
        AppendDigits(out, v % 100, 2);
        return out;
    case 3:
        return "[" + std::to_string(v) + "]";
    case 4:
    case 422:
        if (v % 100 == 0)
            return FormatMagnitude(22, v / 100);
        AppendGrouped(out, v / 10000);
        out += ',';
        AppendDigits(out, v % 10000, 4);
        return out;
    case 42: {
        const uint64_t t = v / 100 + (v % 100 > 49 ? 1 : 0);
        AppendGrouped(out, t / 100);
        out += ',';
        AppendDigits(out, t % 100, 2);
        return out;
    }
    default:
        throw std::runtime_error("Nu cunosc tipul de date (" + std::to_string(code) + ")(" +
                                 std::to_string(v) + ")");
    }
}

} // namespace

std::string FormatNumberByCode(int32_t code, int64_t value) {
    if (value < 0) {
        // Through unsigned arithmetic so that the lowest int64 has a magnitude too.
        const uint64_t magnitude = 0 - static_cast<uint64_t>(value);
        return "-" + FormatMagnitude(code, magnitude);
    }
    return FormatMagnitude(code, static_cast<uint64_t>(value));
}

std::string AnsiToWideCP(std::string_view ansi, int32_t codePage) {
    std::string out;
    if (codePage == kCodePageUtf8) {
        for (std::size_t pos = 0; pos < ansi.size();)
            AppendUtf8(out, DecodeUtf8(ansi, pos));
        return out;
    }
    if (codePage != kCodePage1250)
        UnsupportedCodePage(codePage);
    out.reserve(ansi.size());
    for (const char ch : ansi) {
        const auto b = static_cast<unsigned char>(ch);
        AppendUtf8(out, b < 0x80 ? char32_t(b) : char32_t(kCp1250High[b - 0x80]));
    }
    return out;
}

std::string WideToAnsiCP(std::string_view wide, int32_t codePage) {
    if (codePage == kCodePageUtf8)
        return AnsiToWideCP(wide, kCodePageUtf8);
    if (codePage != kCodePage1250)
        UnsupportedCodePage(codePage);
    std::string out;
    out.reserve(wide.size());
    for (std::size_t pos = 0; pos < wide.size();) {
        const int b = EncodeCp1250(DecodeUtf8(wide, pos));
        out += b < 0 ? '?' : static_cast<char>(b);
    }
    return out;
}

} // namespace kpv
