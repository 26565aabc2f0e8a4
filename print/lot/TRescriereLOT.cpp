/*
 * Builds the replacement of a LOT file in a temporary copy and swaps it in with one rename. The
 * constructor resolves the target, clears abandoned copies, creates and locks a new one, writes an
 * empty table into it and maps the needed fields. Adauga then formats and appends one record per
 * call, and Inlocuieste closes the copy, reads it back, compares its record count with the number
 * appended and renames it. Tabel_ being null marks the end of the writing phase, and a non-empty
 * CaleNoua_ means there is still a copy to delete, so cleanup can run at any stage.
 */
#include "print/lot/TRescriereLOT.h"

#include "core/filesystem/TDosarDeschis.h"
#include "core/text/CodePages.h"
#include "core/cells/TextBani.h"
#include "print/lot/EroareLOT.h"
#include "print/lot/TFisierDBF.h"
#include "print/lot/TTabelLOT.h"
#include "print/lot/ValoareDBF.h"

#include <QDate>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <stdexcept>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace kpv {

namespace {

constexpr unsigned char SfarsitFisier = 0x1A;

// The folder part of a path: "/date/LOT.DBF" gives "/date", "/LOT.DBF" gives "/", and a bare
// "LOT.DBF" gives ".", so the result can be opened as a folder in each case.
std::string Dosar(const std::string& Cale) {
    const auto Bara = Cale.rfind('/');
    return Bara == std::string::npos ? "." : (Bara == 0 ? "/" : Cale.substr(0, Bara));
}

std::string NumeFisier(const std::string& Cale) {
    const auto Bara = Cale.rfind('/');
    return Bara == std::string::npos ? Cale : Cale.substr(Bara + 1);
}

// A hidden copy that a rewrite of the file named Nume makes beside it: "." + Nume + "."
// and the six letters or digits mkstemp puts in place of "XXXXXX".
bool EsteCopieDeRescriere(const std::string& Intrare, const std::string& Nume) {
    const std::string Inceput = "." + Nume + ".";
    // The length test comes first, so stepping back six characters from the end stays inside the
    // string. For "LOT.DBF" the prefix ".LOT.DBF." has 9 characters, so only names of 15 can
    // match, such as ".LOT.DBF.a1B2c3".
    return Intrare.size() == Inceput.size() + 6 && Intrare.compare(0, Inceput.size(), Inceput) == 0 &&
           std::all_of(Intrare.end() - 6, Intrare.end(), [](char C) {
               return (C >= 'a' && C <= 'z') || (C >= 'A' && C <= 'Z') || (C >= '0' && C <= '9');
           });
}

// Removes the copies that rewrites of Nume left in Dosar when they were killed on the way:
// regular files of this user, of exactly that pattern, that no running rewrite holds (each
// holds a lock on its own copy until it ends). Nothing else is touched.
void StergeCopiileRamase(const std::string& Dosar, const std::string& Nume) {
    try {
        const kpv::TDosarDeschis D(Dosar);
        for (const std::string& Intrare : D.Intrari()) {
            if (!EsteCopieDeRescriere(Intrare, Nume))
                continue;
            // O_NOFOLLOW refuses a symbolic link, and O_NONBLOCK keeps the open from waiting on a
            // pipe that happens to bear a matching name.
            const int Fd = openat(D.Descriptor(), Intrare.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
            if (Fd < 0)
                continue;
            struct stat Deschis {};
            struct stat Acum {};
            // The type and owner are read from the open descriptor, not from the name. The lock
            // attempt fails at once if a running rewrite holds the copy. Once locked, the name is
            // looked up again and must still lead to the same inode and device, because the entry
            // may have been renamed or replaced since it was opened.
            if (fstat(Fd, &Deschis) == 0 && S_ISREG(Deschis.st_mode) && Deschis.st_uid == geteuid() &&
                flock(Fd, LOCK_EX | LOCK_NB) == 0 &&
                fstatat(D.Descriptor(), Intrare.c_str(), &Acum, AT_SYMLINK_NOFOLLOW) == 0 &&
                Acum.st_ino == Deschis.st_ino && Acum.st_dev == Deschis.st_dev)
                D.StergeFisier(Intrare);
            close(Fd);
        }
    } catch (const kpv::EroareDosar&) {
        // A folder that cannot be listed keeps its leftovers; the rewrite meets the real error.
    }
}

// The folder's entry for the renamed file reaches the disk too.
void SincronizeazaDosarul(const std::string& Cale) {
    const int Fd = open(Cale.c_str(), O_RDONLY | O_DIRECTORY);
    if (Fd >= 0) {
        fsync(Fd);
        close(Fd);
    }
}

} // namespace

// Works on the resolved path, so the copy lands in the real file's folder and the later rename
// stays within one file system. The mode read here is given to the copy further down.
TRescriereLOT::TRescriereLOT(const std::string& Tinta, const TStructuraDBF& Structura) : Structura_(Structura) {
    char Rezolvat[PATH_MAX];
    if (!realpath(Tinta.c_str(), Rezolvat))
        throw EroareLOT("Nu pot deschide fisierul " + Tinta);
    Tinta_ = Rezolvat;
    struct stat Info {};
    if (stat(Tinta_.c_str(), &Info) != 0 || access(Tinta_.c_str(), W_OK) != 0)
        throw EroareLOT("Fisierul " + Tinta + " nu poate fi scris");

    const std::string Folder = Dosar(Tinta_);
    StergeCopiileRamase(Folder, NumeFisier(Tinta_));
    std::string Sablon = Folder + "/." + NumeFisier(Tinta_) + ".XXXXXX";
    const int Fd = mkstemp(Sablon.data());
    if (Fd < 0)
        throw EroareLOT("Nu pot crea un fisier nou in dosarul " + Folder + ": " + std::strerror(errno));
    CaleNoua_ = Sablon;
    // The lock tells a later rewrite that this copy is in use; a second descriptor keeps it
    // while the table's own is closed and reopened.
    Blocare_ = fcntl(Fd, F_DUPFD_CLOEXEC, 0);
    // The lock belongs to the open file that both descriptors share, so it outlasts the closing of
    // Fd and ends when Blocare_ is closed too.
    if (Blocare_ >= 0)
        flock(Blocare_, LOCK_EX | LOCK_NB);
    try {
        // mkstemp creates the file for its owner alone. The mask drops the file type and keeps the
        // permission bits: 0100664 becomes 0664.
        if (fchmod(Fd, Info.st_mode & 07777) != 0) {
            close(Fd);
            throw EroareLOT("Nu pot crea un fisier nou in dosarul " + Folder + ": " + std::strerror(errno));
        }
        std::FILE* F = fdopen(Fd, "r+b");
        if (!F) {
            close(Fd);
            throw EroareLOT("Nu pot crea un fisier nou in dosarul " + Folder + ": " + std::strerror(errno));
        }
        // An empty table is the header followed directly by the end-of-file mark. It must be
        // flushed before shapelib opens the file and reads the header back.
        std::vector<unsigned char> Inceput = Structura_.AntetGol();
        Inceput.push_back(SfarsitFisier);
        if (std::fwrite(Inceput.data(), 1, Inceput.size(), F) != Inceput.size() || std::fflush(F) != 0) {
            const std::string Cauza = std::strerror(errno);
            std::fclose(F);
            throw EroareLOT("Nu pot crea un fisier nou in dosarul " + Folder + ": " + Cauza);
        }
        // From here on the table object owns F, even if its constructor throws, so no later path
        // may close F itself.
        Tabel_ = std::make_unique<TFisierDBF>(F, true, CaleNoua_);
        if (DBFGetFieldCount(Tabel_->Tabel()) != static_cast<int>(Structura_.Campuri().size()))
            throw EroareLOT("Fisierul " + Tinta + " nu este un tabel DBF valid");
        for (const std::string& Nume : TTabelLOT::CampuriNecesare()) {
            const TCampDBF* Camp = Structura_.Camp(Nume);
            const int Index = DBFGetFieldIndex(Tabel_->Tabel(), Nume.c_str());
            if (!Camp || Index < 0)
                throw EroareLOT("Fisierul LOT nu are campul " + Nume);
            // Pairs shapelib's index, used for writing, with the width and decimals from our own
            // reading of the header, used for formatting.
            Campuri_.push_back({Index, *Camp});
        }
        // shapelib takes the year as an offset from 1900, so 2024 is passed as 124.
        const QDate Azi = QDate::currentDate();
        DBFSetLastModifiedDate(Tabel_->Tabel(), Azi.year() - 1900, Azi.month(), Azi.day());
    } catch (...) {
        // The destructor does not run for an object whose constructor throws, so the same cleanup
        // is done here. The lock goes last, after the copy has been removed.
        Tabel_.reset();
        StergeNoul();
        ElibereazaBlocarea();
        throw;
    }
}

TRescriereLOT::~TRescriereLOT() {
    Tabel_.reset();
    StergeNoul();
    ElibereazaBlocarea();
}

void TRescriereLOT::StergeNoul() {
    if (!CaleNoua_.empty()) {
        std::remove(CaleNoua_.c_str());
        CaleNoua_.clear();
    }
}

void TRescriereLOT::ElibereazaBlocarea() {
    if (Blocare_ >= 0) {
        close(Blocare_);
        Blocare_ = -1;
    }
}

void TRescriereLOT::Adauga(const TInregistrareLOT& Inregistrare) {
    if (!Tabel_)
        throw std::logic_error("TRescriereLOT::Adauga dupa Inlocuieste");
    const std::string Cheie = Inregistrare.Cheie();

    // Every field's text first, so that a value that does not fit leaves no half record.
    std::vector<std::pair<int, std::string>> Texte;
    // Position in Campuri_, advanced by each call of Text or Numar. Leaving out or swapping a call
    // below would shift the values that follow into the wrong fields.
    std::size_t Urmatorul = 0;
    const auto Text = [&](const std::string& Valoare) {
        const TCampScris& C = Campuri_[Urmatorul++];
        // The width is checked on the converted bytes, since those are what the field stores. The
        // check also keeps the padding length below from going negative.
        const std::string Cod = kpv::WideToAnsiCP(Valoare, kpv::CodePage1250);
        if (static_cast<int>(Cod.size()) > C.Camp.Latime)
            throw EroareLOT("Textul \"" + Valoare + "\" nu incape in campul " + C.Camp.Nume + " (" +
                            std::to_string(C.Camp.Latime) + ") la inregistrarea " + Cheie);
        const std::string Spatii(static_cast<std::size_t>(C.Camp.Latime) - Cod.size(), ' ');
        Texte.emplace_back(C.Index, C.Camp.EsteNumeric() ? Spatii + Cod : Cod + Spatii);
    };
    // Returns the field it has just filled, so the caller can round with that field's own
    // decimals.
    const auto Numar = [&](Currency Valoare) -> const TCampDBF& {
        const TCampScris& C = Campuri_[Urmatorul++];
        if (!C.Camp.EsteNumeric())
            throw EroareLOT("Campul " + C.Camp.Nume + " din fisierul LOT nu este numeric");
        std::optional<std::string> Scris = kpv::TextNumeric(Valoare, C.Camp.Latime, C.Camp.Zecimale);
        if (!Scris)
            throw EroareLOT("Valoarea " + Bani::Text(Valoare, {.Zecimale = 4}) + " nu incape in campul " + C.Camp.Nume +
                            " (" + std::to_string(C.Camp.Latime) + "," + std::to_string(C.Camp.Zecimale) +
                            ") la inregistrarea " + Cheie);
        Texte.emplace_back(C.Index, std::move(*Scris));
        return C.Camp;
    };

    // In the order of TTabelLOT::CampuriNecesare.
    Text(Inregistrare.TIPUNT);
    Text(Inregistrare.CODSECT);
    Text(Inregistrare.CODORD);
    Text(Inregistrare.CODFORM);
    Text(Inregistrare.TIPIND);
    Text(Inregistrare.CODIND);
    Numar(Bani::DinUnitati(Inregistrare.NRVAL));
    bool AreValori = false;
    // OCTV depends on what the file will show, not on the raw amount. With two decimals, 0.0049 is
    // stored as 0.00 and leaves the flag unset, while 0.0050 becomes 0.01 and sets it. The flag is
    // written after the loop because it needs all the values.
    for (const Currency Valoare : Inregistrare.VAL)
        if (kpv::RotunjesteLaZecimale(Valoare, Numar(Valoare).Zecimale) != 0)
            AreValori = true;
    Numar(Bani::DinUnitati(AreValori ? 1 : 0));
    Text(Inregistrare.OCTBL);

    // Numar_ equals the table's current record count, and shapelib appends a record when asked to
    // write at that index. The remaining fields then go into the same record.
    for (const auto& [Index, Valoare] : Texte)
        if (!DBFWriteAttributeDirectly(Tabel_->Tabel(), Numar_, Index, const_cast<char*>(Valoare.c_str()))) {
            Tabel_->VerificaErori();
            throw EroareLOT("Nu pot scrie inregistrarea " + Cheie + " in fisierul " + CaleNoua_);
        }
    // Raises failures noted by the file hooks even when the writes reported success. The counter
    // moves only after this, as Inlocuieste relies on it.
    Tabel_->VerificaErori();
    ++Numar_;
}

void TRescriereLOT::Inlocuieste() {
    if (!Tabel_)
        throw std::logic_error("TRescriereLOT::Inlocuieste de doua ori");
    try {
        Tabel_->Inchide();
        Tabel_.reset();

        // What reached the disk is checked before it replaces anything.
        std::FILE* F = std::fopen(CaleNoua_.c_str(), "rb");
        struct stat Info {};
        if (!F || fstat(fileno(F), &Info) != 0) {
            if (F)
                std::fclose(F);
            throw EroareLOT("Nu pot reciti fisierul " + CaleNoua_);
        }
        std::uint32_t Scrise = 0;
        bool Valid = true;
        try {
            // A parse error only clears Valid, so F is closed in one place and a damaged header
            // gives the same message as a wrong record count.
            Scrise = TStructuraDBF::Citeste(F, static_cast<std::uint64_t>(Info.st_size), CaleNoua_).NumarInregistrari();
        } catch (const EroareLOT&) {
            Valid = false;
        }
        std::fclose(F);
        if (!Valid || Scrise != static_cast<std::uint32_t>(Numar_))
            throw EroareLOT("Fisierul " + CaleNoua_ + " nu a fost scris complet");

        if (std::rename(CaleNoua_.c_str(), Tinta_.c_str()) != 0)
            throw EroareLOT("Nu pot inlocui fisierul " + Tinta_ + ": " + std::strerror(errno));
        // The temporary name no longer exists after the rename. Forgetting it keeps the destructor
        // from trying to delete it.
        CaleNoua_.clear();
    } catch (...) {
        // Also reached when the close itself failed. Tabel_ ends up null either way, so this
        // object accepts no further Adauga or Inlocuieste.
        Tabel_.reset();
        StergeNoul();
        ElibereazaBlocarea();
        throw;
    }
    ElibereazaBlocarea();
    SincronizeazaDosarul(Dosar(Tinta_));
}

} // namespace kpv
