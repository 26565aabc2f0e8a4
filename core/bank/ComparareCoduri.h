#pragma once
// Codes of units, tables, rows and columns are compared without regard to letter case
// (ASCII letters; other bytes compare as they are) and stored upper-cased.
#include <string>
#include <string_view>

namespace kpv {

std::string CodMajuscule(std::string_view Cod);

// <0, 0 or >0, as the two codes compare without regard to case.
int ComparaCoduri(std::string_view A, std::string_view B);

// Ordering for sorted code indexes; transparent, so lookups take a string_view.
struct MaiMicCod {
    using is_transparent = void;
    bool operator()(std::string_view A, std::string_view B) const { return ComparaCoduri(A, B) < 0; }
};

} // namespace kpv
