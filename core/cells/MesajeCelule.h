#pragma once

namespace kpv {

// Texts of the conversion errors, one pair per family of cell classes.
namespace MesajeCelule {

// Stored cell.
inline constexpr const char* StocataText = "Nu pot converti Currency la string";
inline constexpr const char* StocataBoolean = "Nu pot converti Currency la Boolean";
// References, constants, unary and binary operators.
inline constexpr const char* CalculText = "Nu pot converti de la currency la string";
inline constexpr const char* CalculBoolean = "Nu pot converti de la currency la boolean";
// Sums.
inline constexpr const char* SumaText = "Nu pot converti currency la string";
inline constexpr const char* SumaBoolean = "Nu pot converti currency la boolean";
// Function calls.
inline constexpr const char* FunctieText = "Nu pot converti currency in string";
inline constexpr const char* FunctieBoolean = "Nu pot converti currency in boolean";
// Text constants.
inline constexpr const char* TextBoolean = "Nu stiu converti string la boolean";
inline constexpr const char* TextValoare = "Nu stiu converti string la currency";
inline constexpr const char* ConstanteReadOnly = "Constantele sunt read-only";

inline constexpr const char* ReferintaCirculara = "Referinta circulara";
// TextReferinta of every computed cell except text constants, and of those.
inline constexpr const char* ReferintaCalcul = "!!exp";
inline constexpr const char* ReferintaText = "!!expr";

} // namespace MesajeCelule

} // namespace kpv
