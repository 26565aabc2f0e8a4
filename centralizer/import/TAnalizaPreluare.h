#pragma once
// The work of the final import, without its window: splits the statement files an import
// collected into one file per unit, runs every correlation check on each unit, and files
// the units the user ticks under their folders in the centre's data folder.
//
// Every collected file has a source: the message it came in (its sender and its position in
// the mailbox), or none (a diskette). Lines of a file with a sender say " - de la <sender>,
// mesajul <position>", and its units that have no folder yet start unticked, so that a
// stranger's mail is never filed unasked. After the filing, Raport tells per collected file
// whether it gave lines and whether every one of them is now filed.
//
// The analysis shows the wait window once, with one progress text per unit; the saves of
// the units' own files inside it show nothing of their own. Each filing is all or nothing
// (DepunePreluarea).
//
// A file or unit that cannot be read, validated or split, and a unit whose configuration
// records hold a value the configurators cannot honour (a budget activity of a funding
// source the classification lacks), give an untickable line
// "<file> - fisier ilizibil: <message>"; a unit whose fiscal code is not ASCII digits the
// untickable line "<code> - <name> - cod fiscal invalid". Neither stops the others.
// Main thread only; the configurators must be installed.
#include <QDate>

#include "centralizer/register/DepunerePreluare.h"

#include <map>
#include <string>
#include <vector>

namespace kpv {

class IDialogService;

// Where a collected file came from: the message's sender and its number in the mailbox.
struct TSursaFisier {
    std::string Expeditor;
    int Mesaj = 0;
};
// Collected file (its path relative to the import's folder, "/" between folders) -> its
// message. A file without an entry came from a diskette.
using TSurseFisiere = std::map<std::string, TSursaFisier>;

struct TLiniePreluare {
    std::string Fisier;    // the collected file, relative to the import's folder
    std::string Expeditor; // empty for a diskette
    int Mesaj = 0;         // the message's number in the mailbox; 0 for a diskette
    std::string CodFiscal;
    std::string Denumire;
    // The unit's own statement, split from the collected file; empty when the line
    // cannot be filed.
    std::string FisierUnitate;
    std::string Text; // the line the dialog shows
    std::string Info; // "Fara erori" or "Cu <n> erori identificate"
    bool Bifabila = false;
    bool BifataInitial = false;
    bool Preluata = false; // filed by PreiaLinia
};

struct TRezultatFisierColectat {
    std::string Fisier; // relative to the import's folder
    // Lines came from it (from its twin, for a file dropped as a repeat).
    bool ADatLinii = false;
    // It gave lines and every one is filed: now, or found among the unit's files byte
    // for byte.
    bool TotulPreluat = false;
};

class TAnalizaPreluare {
public:
    // Baza empty: DosarDateCentralizare().
    explicit TAnalizaPreluare(std::string Baza = {});

    // Every "kpv106" file below Dosar (by name, without regard to case): repeats (same MD5)
    // are deleted from the disk; each remaining file is read into a bank of its own with
    // the configurators applied, and every unit with a fiscal code gets its line; valid
    // units are checked and saved alone as "<Dosar>/<n>", n from 1000.
    void Analizeaza(const std::string& Dosar, const TSurseFisiere& Surse = {});

    const std::vector<TLiniePreluare>& Linii() const { return Linii_; }

    enum class TRezultatLinie { Preluata, Sarita };
    // Files line Index (DepunePreluarea, dated Azi). A file found byte for byte among the
    // unit's files first asks whether to file it again, naming the unit, the file and where
    // it is filed; "Nu" is the default and anything but Yes skips the line. An untickable
    // line is skipped.
    // Errors (std::runtime_error and the file errors): the line is not filed and nothing
    // made for it stays.
    TRezultatLinie PreiaLinia(int Index, IDialogService& Mesaje, const QDate& Azi);

    // Told after each step of every filing; a test stops the process there.
    void SetOprire(TOprireDepunere Oprire) { Oprire_ = std::move(Oprire); }

    // One entry per collected file, repeats included, by name.
    std::vector<TRezultatFisierColectat> Raport() const;

private:
    bool DejaPreluata(const TLiniePreluare& Linie) const;
    void AdaugaLinie(TLiniePreluare Linie);

    std::string Baza_;
    TOprireDepunere Oprire_;
    std::vector<TLiniePreluare> Linii_;
    std::vector<std::string> Colectate_;         // every collected file, by name
    std::map<std::string, std::string> Geamana_; // repeat -> the file kept
};

} // namespace kpv
