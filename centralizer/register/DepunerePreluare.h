#pragma once
// Filing one unit's statement as a new import of the centre's data folder, all or nothing,
// and the clean-up of what an interrupted import left behind.
//
// An import exists once its "preluare.pi" exists. The filing writes the statement and the
// ".pi" under temporary names (".<name>.partial") in a fresh import folder, syncs them to
// the disk, reads them back and compares them with what was meant, then renames the
// statement into place and the ".pi" last. A unit without a folder gets one built whole
// under a temporary name (".cf<code>.partial") beside the others, with its first import and
// its "info.ui" (kept as ".info.ui.partial", which the register does not read, until the
// end), and renamed to "cf<code>" at the end: a new unit appears together with its first
// import. A process stopped at any step leaves either the whole import or pieces that
// nothing reads and that CurataPreluarileIntrerupte removes.
//
// One import at a time runs on a data folder, across the program's instances
// (TBlocarePreluare), so that the clean-up never takes the pieces of a running one.
#include <QDate>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace kpv {

// Said when another instance of the program is importing into the same data folder.
extern const char* const MesajPreluareInCurs;

// An advisory lock on "<Baza>/.preluare.lock" (the data folder made when missing), held
// while the object lives and the file removed then; the system gives the lock back when the
// process ends, however it ends.
class TBlocarePreluare {
public:
    // Errors: std::runtime_error MesajPreluareInCurs when another process holds it, "Nu pot
    // crea dosarul <Baza>" when the folder cannot be used.
    explicit TBlocarePreluare(const std::string& Baza);
    ~TBlocarePreluare();
    TBlocarePreluare(const TBlocarePreluare&) = delete;
    TBlocarePreluare& operator=(const TBlocarePreluare&) = delete;

    // Null when another process holds the lock or the folder cannot be used; never throws.
    static std::unique_ptr<TBlocarePreluare> Incearca(const std::string& Baza);

private:
    int Dosar_ = -1;
    int Fd_ = -1;
};

// Removes, directly in Baza, the temporary folders of imports ("<4 digits>", "eMail_<4
// digits>") and of new units (".cf<code>.partial"); in every unit folder, each import folder
// ("<4 digits>") that has no "preluare.pi", or whose ".pi" names a statement beside it that
// is not whole (empty or cut short: it does not end as a statement file ends; a statement
// that is missing is left to be reported); the temporary files left in a whole import
// folder; a unit folder left empty without its "info.ui". Links are deleted as links, never followed. The caller holds
// the lock. Returns what it removed (paths).
std::vector<std::string> CurataPreluarileIntrerupte(const std::string& Baza);

// At the program's start: the clean-up, when Baza exists and no import runs on it.
void CurataLaPornire(const std::string& Baza);

// The steps of a filing, in order; a filing stopped after any of them leaves nothing an
// import counts. A new unit takes every step; a unit that has its folder (and "info.ui")
// skips DosarUnitateNou, InfoScris and UnitateLaLoc.
enum class TPasDepunere {
    DosarUnitateNou, // ".cf<code>.partial" made
    InfoScris,       // its "info.ui" written under its temporary name
    DosarPreluare,   // the import folder made
    SituatieInCurs,  // half of the statement written under its temporary name
    SituatieScrisa,  // the statement written, synced and compared
    ParametriScrisi, // the ".pi" written, synced and compared
    SituatieLaLoc,   // the statement renamed into place
    ParametriLaLoc,  // the ".pi" renamed into place: the import exists (in a new unit's folder)
    UnitateLaLoc,    // the new unit's "info.ui" and folder renamed into place
};
inline constexpr int NumarPasiDepunere = 9;

struct TCerereDepunere {
    std::string CodFiscal; // ASCII digits
    std::string Denumire;  // for "info.ui"
    std::string Situatie;  // the unit's statement file to file
    std::string Info;      // "Fara erori" or "Cu <n> erori identificate"
    QDate Azi;
};

// Called after each step a filing takes; a test stops the process there.
using TOprireDepunere = std::function<void(TPasDepunere Pas)>;

// Files the statement under "<Baza>/cf<code>" (the unit's existing folder of any letter
// case, else a new one), in the first free "NNNN" folder, as "<name of Situatie>.kpv106"
// with its "preluare.pi" ("data", "fisier", "info", "img"). Writes the unit's "info.ui" into
// an existing unit folder that lacks one. Returns the import folder.
// Errors (std::runtime_error and EroareDosar, the user's text): "Nu pot crea dosarul
// <path>"; a write, sync, read or rename error; "Copia fisierului <path> difera de
// original" when what was written reads back otherwise. Nothing of the filing stays then.
std::string DepunePreluarea(const std::string& Baza, const TCerereDepunere& Cerere, const TOprireDepunere& Oprire = {});

// Whether the file ends as a statement file ends (its end marker); false when it cannot
// be read.
bool SituatieIntreaga(const std::string& Cale);

} // namespace kpv
