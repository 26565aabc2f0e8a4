#pragma once
// Texts the budget configurator builds from the classification and from a unit's
// "CONFIG_CF" record: row formulas of totals, dotted codes, and the reading of one
// budget activity.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace kpv {

// The name of a unit's configuration record that lists its budget activities.
inline constexpr const char* NumeConfigurareCF = "CONFIG_CF";

// One value of "CONFIG_CF": "02/65.02.03.01" is source "02", key "65020301". A value
// without "/" has an empty source and the digits of the whole value as key.
struct TActivitateBuget {
    std::string Sursa;
    std::string Cheie;
};
TActivitateBuget CitesteActivitate(const std::string& Valoare);

// The formula of a total: the terms of Plus joined by "+", then "-" and each term of
// Minus; a total with only subtracted parts starts with "0-". Empty for a leaf (no
// parts). Termen turns one code into its term ("{01}", "in_doc('5102',2)").
std::string FormulaPlusMinus(const std::vector<std::string>& Plus, const std::vector<std::string>& Minus,
                             const std::function<std::string(const std::string& Cod)>& Termen);

// A digit string written as pairs joined by ".": "650203" gives "65.02.03", "12345"
// gives "12.34.5", "" gives "".
std::string FormateazaCodCuPuncte(std::string_view Cod);

// A seven-character account code as "121.01.02"; any other length stays as it is.
std::string FormateazaContCuPuncte(std::string_view Cont);

// The text without blanks (spaces, tabs, line ends) at either end.
std::string TaieSpatii(std::string_view Text);

} // namespace kpv
