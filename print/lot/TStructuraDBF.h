#pragma once
// The layout of a dBASE table as its header gives it: the header bytes themselves (kept
// to start a copy of the table with), the record count and lengths, and the fields.
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

namespace kpv {

struct TCampDBF {
    std::string Nume; // as stored, ASCII
    char Tip = 'C';   // 'C' text, 'N' / 'F' numeric, others as stored
    int Latime = 0;
    int Zecimale = 0;
    int Deplasament = 0; // from the start of the record (its deletion flag)

    bool EsteNumeric() const { return Tip == 'N' || Tip == 'F'; }
};

class TStructuraDBF {
public:
    // Reads and checks the header of the open file F, whose size is Marime, from its
    // start; leaves F's position undefined. Nothing is allocated beyond what the file
    // holds: a header whose counts or lengths run past the file, fields that run past the
    // record, or a table without fields raise EroareLOT "Fisierul <Nume> nu este un tabel
    // DBF valid".
    static TStructuraDBF Citeste(std::FILE* F, std::uint64_t Marime, const std::string& Nume);

    const std::vector<unsigned char>& Antet() const { return Antet_; }
    std::uint32_t NumarInregistrari() const { return NumarInregistrari_; }
    const std::vector<TCampDBF>& Campuri() const { return Campuri_; }
    // The field of that name compared without regard to case, or null.
    const TCampDBF* Camp(std::string_view Nume) const;
    // The header flags an index file (.mdx) that dBASE keeps up to date with the table.
    bool AreIndexDeProductie() const { return (Antet_[28] & 0x01) != 0; }

    // The header bytes with the record count set to 0: an empty table of the same layout.
    std::vector<unsigned char> AntetGol() const;

private:
    std::vector<unsigned char> Antet_;
    std::uint32_t NumarInregistrari_ = 0;
    int LungimeInregistrare_ = 0;
    std::vector<TCampDBF> Campuri_;
};

} // namespace kpv
