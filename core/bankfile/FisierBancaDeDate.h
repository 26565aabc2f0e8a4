#pragma once

namespace kpv {

// Fixed texts of the statement file ("kpv106") and of its verified save.
namespace FisierBancaDeDate {

inline constexpr const char* Semnatura = "VOKKPV::2006.01";
inline constexpr const char* Sfarsit = "<<DONE>>";
// Appended to the statement's path to name the file the verified save writes first.
inline constexpr const char* SufixCopieDeLucru = "2";

inline constexpr const char* MesajCorupt = "Fisierul este corupt";
inline constexpr const char* MesajSalvareEsuata =
    "Salvarea datelor a esuat! Varugam inchideti si redeschideti programul!";
inline constexpr const char* MesajCopieFinala = "Am generat copia de baza dar NU pot genera copia finala!";

} // namespace FisierBancaDeDate

} // namespace kpv
