#pragma once
// A ".pi" parameter file: text lines of the form name=value, through which the centre's
// program hands a statement to the statement program and gets the check result back.
// Lines are kept as read (bytes unchanged); only the entries that are set change.
#include <string>
#include <string_view>
#include <vector>

namespace kpv {

class TFisierParametri {
public:
    TFisierParametri() = default;

    // Largest file read, in bytes.
    static constexpr long long MarimeMaxima = 1 << 20;

    // Reads the file; lines may end in CR LF, LF or CR.
    // Throws EroareFisierParametri when the file cannot be read, and
    // "Fisierul de parametri <cale> este prea mare" when it holds more than MarimeMaxima bytes.
    static TFisierParametri Incarca(const std::string& Cale);

    // The value of the first line whose name (the text before the first "=") equals nume
    // without regard to letter case, as UTF-8; empty when there is none. A value that is not
    // valid UTF-8 was written by an older program in code page 1250 and is decoded so.
    std::string Valoare(std::string_view Nume) const;

    // Replaces the first line of that name by nume=valoare (UTF-8), or appends it. Line
    // breaks in the value become blanks, so a value never spills into further entries.
    // Throws std::invalid_argument for an empty name or one holding "=" or a line break.
    void SeteazaValoare(std::string_view Nume, std::string_view Valoare);

    // Every line ended by CR LF: what Salveaza writes.
    std::string Continut() const;
    // Writes Continut() into a new file beside it that replaces the file only
    // once complete; never writes into the file in place.
    // Throws EroareFisierParametri when the file cannot be written.
    void Salveaza(const std::string& Cale) const;

    const std::vector<std::string>& Linii() const { return Linii_; }

private:
    std::vector<std::string>::const_iterator GasesteNume(std::string_view Nume) const;

    std::vector<std::string> Linii_;
};

} // namespace kpv
