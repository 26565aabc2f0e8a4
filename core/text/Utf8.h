#pragma once
// Small UTF-8 helpers for the engine's strings (which are UTF-8 std::string).
#include <cstddef>
#include <string>
#include <string_view>

namespace kpv {

// Reads the code point that starts at pos and moves pos past it. A malformed or
// truncated sequence yields U+FFFD and moves pos by one byte.
char32_t DecodeUtf8(std::string_view Text, std::size_t& Pos);

// Appends c as UTF-8; a surrogate or a value above U+10FFFF is written as U+FFFD.
void AppendUtf8(std::string& Out, char32_t C);

// True when text is well-formed UTF-8 (no stray, overlong or truncated sequence, no
// surrogate, nothing above U+10FFFF).
bool IsValidUtf8(std::string_view Text);

// Number of code points (each malformed byte counts as one).
std::size_t Utf8Length(std::string_view Text);

} // namespace kpv
