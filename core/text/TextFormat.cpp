#include "core/text/TextFormat.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

#include "core/text/CodePages.h"
#include "core/text/Utf8.h"

namespace kpv {

std::string CollapseBackslashes(std::string_view path) {
    std::string out(path.substr(0, 2));
    for (std::size_t i = out.size(); i < path.size(); ++i) {
        const char c = path[i];
        const bool separator = c == '\\' || c == '/';
        if (separator && out.size() > 2 && out.back() == c)
            continue;
        out += c;
    }
    return out;
}

std::string TrimBlanks(std::string_view text) {
    std::size_t begin = 0;
    std::size_t end = text.size();
    while (begin < end && static_cast<unsigned char>(text[begin]) <= ' ')
        ++begin;
    while (end > begin && static_cast<unsigned char>(text[end - 1]) <= ' ')
        --end;
    return std::string(text.substr(begin, end - begin));
}

std::string KeepDigits(std::string_view text) {
    std::string out;
    for (const char c : text)
        if (c >= '0' && c <= '9')
            out += c;
    return out;
}

std::string PadLeft(std::string_view text, int length, char fill) {
    const auto have = static_cast<long long>(Utf8Length(text));
    if (have >= length)
        return std::string(text);
    return std::string(static_cast<std::size_t>(length - have), fill) + std::string(text);
}

std::string PadRight(std::string_view text, int length, char fill) {
    const auto have = static_cast<long long>(Utf8Length(text));
    if (have >= length)
        return std::string(text);
    return std::string(text) + std::string(static_cast<std::size_t>(length - have), fill);
}

std::string DecodeDiacritics(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t pos = 0; pos < text.size();) {
        if (text[pos] != '@') {
            const std::size_t start = pos;
            DecodeUtf8(text, pos);
            out.append(text.substr(start, pos - start));
            continue;
        }
        ++pos;
        if (pos >= text.size())
            break;
        const std::size_t start = pos;
        DecodeUtf8(text, pos); // the whole character after "@" is consumed
        if (pos - start != 1)
            continue;
        char cp1250 = 0;
        switch (text[start]) {
        case 'a': cp1250 = '\xE3'; break;
        case 'h': cp1250 = '\xE2'; break;
        case 'i': cp1250 = '\xEE'; break;
        case 's': cp1250 = '\xBA'; break;
        case 't': cp1250 = '\xFE'; break;
        case 'A': cp1250 = '\xC3'; break;
        case 'H': cp1250 = '\xC2'; break;
        case 'I': cp1250 = '\xCE'; break;
        case 'S': cp1250 = '\xAA'; break;
        case 'T': cp1250 = '\xDE'; break;
        case '@': out += '@'; continue;
        default: continue;
        }
        out += AnsiToWideCP(std::string_view(&cp1250, 1), kCodePage1250);
    }
    return out;
}

int32_t MaxInteger(int32_t a, int32_t b) { return a > b ? a : b; }

int32_t MinInteger(int32_t a, int32_t b) { return a < b ? a : b; }

bool SameFloat(double a, double b) { return std::fabs(a - b) < 0.001; }

std::string FormatCurrencyRo(int decimals, int64_t value) {
    // Unsigned, so that the lowest int64 has a magnitude too.
    const uint64_t magnitude = value < 0 ? 0 - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
    std::string out = FormatNumberByCode(0, static_cast<int64_t>(magnitude / 10000));
    if (decimals > 0) {
        std::string fraction = std::to_string(magnitude % 10000);
        fraction.insert(0, 4 - fraction.size(), '0');
        if (decimals < 4)
            fraction.resize(static_cast<std::size_t>(decimals));
        out += ',' + fraction;
    }
    return value < 0 ? "-" + out : out;
}

std::string FormatCurrencyPlain(int64_t value, char separator) {
    const uint64_t magnitude = value < 0 ? 0 - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
    std::string out = std::to_string(magnitude / 10000);
    if (uint64_t fraction = magnitude % 10000; fraction != 0) {
        std::string digits = std::to_string(fraction);
        digits.insert(0, 4 - digits.size(), '0');
        digits.erase(digits.find_last_not_of('0') + 1);
        out += separator + digits;
    }
    return value < 0 ? "-" + out : out;
}

bool ParseCurrency(std::string_view text, int64_t& value) {
    const auto isBlank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (!text.empty() && isBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back()))
        text.remove_suffix(1);
    bool negative = false;
    if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    // The magnitude is built negative, so that the lowest int64 is readable too.
    int64_t amount = 0;
    int decimals = -1; // -1 before the separator
    bool anyDigit = false;
    for (const char c : text) {
        if (c == ',' || c == '.') {
            if (decimals >= 0)
                return false;
            decimals = 0;
            continue;
        }
        if (c < '0' || c > '9')
            return false;
        anyDigit = true;
        if (decimals >= 4) {
            if (c != '0')
                return false;
            continue;
        }
        if (decimals >= 0)
            ++decimals;
        if (__builtin_mul_overflow(amount, int64_t{10}, &amount) || __builtin_sub_overflow(amount, c - '0', &amount))
            return false;
    }
    if (!anyDigit)
        return false;
    for (int d = std::max(decimals, 0); d < 4; ++d)
        if (__builtin_mul_overflow(amount, int64_t{10}, &amount))
            return false;
    if (!negative && amount == std::numeric_limits<int64_t>::min())
        return false;
    value = negative ? amount : -amount;
    return true;
}

bool ParseVersion(std::string_view text, TVersionParts& parts) {
    parts = {0, 0, 0, 0};
    std::size_t part = 0;
    for (const char c : text) {
        if (c >= '0' && c <= '9') {
            const int64_t next = int64_t{parts[part]} * 10 + (c - '0');
            if (next > std::numeric_limits<int32_t>::max())
                return false;
            parts[part] = static_cast<int32_t>(next);
        } else if (c == '.') {
            if (++part >= parts.size())
                return false;
        } else {
            return false;
        }
    }
    return true;
}

int32_t CompareVersions(std::string_view a, std::string_view b) {
    TVersionParts pa{};
    TVersionParts pb{};
    if (!ParseVersion(a, pa))
        throw std::runtime_error(std::string(a) + " nu este un numar de versiune valid");
    if (!ParseVersion(b, pb))
        throw std::runtime_error(std::string(b) + " nu este un numar de versiune valid");
    for (std::size_t i = 0; i < pa.size(); ++i)
        if (pa[i] != pb[i])
            return pa[i] - pb[i];
    return 0;
}

namespace {

std::string TwoDigits(int n) { return PadLeft(std::to_string(n), 2, '0'); }

} // namespace

std::string FormatDateLongRo(const QDate& date) {
    static const char* const months[] = {"ianuarie", "februarie", "martie",     "aprilie",
                                         "mai",      "iunie",     "iulie",      "august",
                                         "septembrie", "octombrie", "noiembrie", "decembrie"};
    if (!date.isValid())
        return {};
    return std::to_string(date.day()) + " " + months[date.month() - 1] + " " + std::to_string(date.year());
}

std::string FormatDateDayMonth(const QDate& date) {
    if (!date.isValid())
        return {};
    return TwoDigits(date.day()) + "/" + TwoDigits(date.month());
}

std::string FormatDateShort(const QDate& date) {
    if (!date.isValid())
        return {};
    const std::string year = PadRight(std::to_string(date.year()), 4, '?');
    return FormatDateDayMonth(date) + "/" + year.substr(2, 2);
}

std::string FormatDateDotted(const QDate& date) {
    if (!date.isValid())
        return {};
    return TwoDigits(date.day()) + "." + TwoDigits(date.month()) + "." +
           PadLeft(std::to_string(date.year()), 4, '0');
}

} // namespace kpv
