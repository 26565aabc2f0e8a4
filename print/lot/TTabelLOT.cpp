/*
 * Loads a LOT table in one pass inside the constructor and keeps the identifying texts in memory.
 * The header is checked first through TStructuraDBF, then the required fields and the index flag,
 * and only then are records read through the DBF library. A throw at any step means no object
 * exists, so callers never see a half-read table.
 */
#include "print/lot/TTabelLOT.h"

#include "core/text/CodePages.h"
#include "print/lot/EroareLOT.h"
#include "print/lot/TFisierDBF.h"

#include <sys/stat.h>

namespace kpv {

namespace {

// The first seven names must stay in the order of TCampCitit, because the constructor uses the
// enum value as an index into this list.
std::vector<std::string> Campuri() {
    std::vector<std::string> Nume{"TIPUNT", "CODSECT", "CODORD", "CODFORM", "TIPIND", "CODIND", "NRVAL"};
    // Pads to two digits: 9 gives VAL09, 10 gives VAL10.
    for (int I = 1; I <= 15; ++I)
        Nume.push_back((I < 10 ? "VAL0" : "VAL") + std::to_string(I));
    Nume.push_back("OCTV");
    Nume.push_back("OCTBL");
    return Nume;
}

} // namespace

const std::vector<std::string>& TTabelLOT::CampuriNecesare() {
    static const std::vector<std::string> Nume = Campuri();
    return Nume;
}

TTabelLOT::TTabelLOT(const std::string& Cale) : Cale_(Cale) {
    std::FILE* F = std::fopen(Cale.c_str(), "rb");
    struct stat Info {};
    // fopen may succeed on a directory, so anything but a regular file is refused here.
    if (!F || fstat(fileno(F), &Info) != 0 || !S_ISREG(Info.st_mode)) {
        if (F)
            std::fclose(F);
        throw EroareLOT("Nu pot deschide fisierul " + Cale);
    }
    try {
        Structura_ = TStructuraDBF::Citeste(F, static_cast<std::uint64_t>(Info.st_size), Cale);
    } catch (...) {
        std::fclose(F);
        throw;
    }
    for (const std::string& Nume : CampuriNecesare())
        if (!Structura_.Camp(Nume)) {
            std::fclose(F);
            throw EroareLOT("Fisierul LOT nu are campul " + Nume);
        }
    if (Structura_.AreIndexDeProductie()) {
        std::fclose(F);
        throw EroareLOT(
            "Fisierul LOT are un index de productie (.mdx) pe care programul nu il poate actualiza; "
            "fisierul nu a fost modificat");
    }

    // Up to here each failing exit closes F by hand; from here on F is in the hands of Tabel.
    TFisierDBF Tabel(F, false, Cale);
    std::array<int, NumarCampuriCitite> Index{};
    for (int C = 0; C < NumarCampuriCitite; ++C) {
        Index[C] = DBFGetFieldIndex(Tabel.Tabel(), CampuriNecesare()[static_cast<std::size_t>(C)].c_str());
        if (Index[C] < 0)
            throw EroareLOT("Fisierul LOT nu are campul " + CampuriNecesare()[static_cast<std::size_t>(C)]);
    }
    const int Numar = DBFGetRecordCount(Tabel.Tabel());
    for (int I = 0; I < Numar; ++I) {
        if (DBFIsRecordDeleted(Tabel.Tabel(), I))
            continue;
        // Deleted records take no slot, so positions differ from file record numbers: with record
        // 1 of 0..2 deleted, position 1 holds record 2.
        auto& Inregistrare = Inregistrari_.emplace_back();
        for (int C = 0; C < NumarCampuriCitite; ++C) {
            const char* Text = DBFReadStringAttribute(Tabel.Tabel(), I, Index[C]);
            if (!Text)
                throw EroareLOT("Nu pot citi fisierul " + Cale);
            Inregistrare[C] = kpv::AnsiToWideCP(Text, kpv::CodePage1250);
        }
    }
    Tabel.Inchide();
}

} // namespace kpv
