#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kpv {

// The four parts of a data reference "row/column@table@unit" (the text between
// the braces). Each part is a plain name or a pattern with '*' and '?'
// (PotrivesteNume.h); the unit "." means the current unit.
struct TReferintaDate {
    std::string Linie;
    std::string Coloana;
    std::string Tabel;
    std::string Unitate;
};

// Splits Text at every Separator. Empty pieces are kept, except a last one:
// "a//b" gives a, "", b; "a/b/" gives a, b; "" gives nothing.
std::vector<std::string> ImparteDupaCaracter(std::string_view Text, char Separator);

// Splits a reference text into its four parts. Throws EFormula when the text
// has not exactly three '@'-pieces or its first piece not exactly two '/'-pieces.
TReferintaDate DescompuneReferinta(const std::string& Text);

// Runs of '@' and of '/' shrink to one character; a backslash becomes '/'.
std::string NormalizeazaReferinta(std::string_view Text);

// The unit pattern to search: for "." the code of the current unit, or "*"
// (every unit) when there is none; any other pattern unchanged.
std::string UnitateEfectiva(const std::string& Unitate, const std::optional<std::string>& CodUnitateCurenta);

} // namespace kpv
