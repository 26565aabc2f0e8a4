#pragma once
// The update folder's version file, "versiune_kpv_2006_1.txt", as the version check reads
// it: line 1 the newest version (four numbers separated by dots, compared trimmed), line 2
// the installer's size in bytes; further lines are ignored. Lines end in CR LF or LF.
#include <QByteArray>

#include <cstdint>
#include <string>

namespace kpv {

extern const char* const NumeFisierVersiune; // "versiune_kpv_2006_1.txt"

struct TVersiuneAnuntata {
    std::string Versiune; // line 1 as it stands
    bool MaiNoua = false; // newer than the running program
    bool MarimeNumar = false;
    std::int64_t Marime = 1024; // line 2 read as a decimal number; 1024 when it is not one
};

// Errors (std::runtime_error, the user's text): "<text> nu este un numar de versiune valid"
// (CompareVersions) for line 1 or the running version; "Fisierul versiune_kpv_2006_1.txt nu
// contine dimensiunea programului de instalare." when a newer version comes without line 2.
TVersiuneAnuntata CitesteFisierVersiune(const QByteArray& Continut, const std::string& VersiuneCurenta);

} // namespace kpv
