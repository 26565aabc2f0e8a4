#pragma once
// The new content of a LOT file, built beside it and put in its place only when complete.
// The new file is created exclusively in the same folder, with the original's header
// bytes (version, language driver, field descriptors) and no records; records are
// appended through shapelib; Inlocuieste flushes, syncs and closes it, checks it and
// renames it over the original, keeping the original's permissions (the file gets a new
// inode: another hard link to it keeps the old content, and the owner is the user who
// rewrites). Until then the original is not touched; a rewrite left without Inlocuieste
// (an error) removes the new file. A symbolic link is followed: the file it names is the
// one replaced.
//
// The new file is ".<name>.XXXXXX" (mkstemp) beside the original, locked while the rewrite
// runs. Copies of exactly that pattern left by a rewrite that was killed are removed when
// the next rewrite of the same file starts: regular files of this user that no running
// rewrite holds.
//
// Fields: text fields get the text in code page 1250, left-aligned; numeric fields ('N',
// 'F') get exact decimal texts (ValoareDBF.h), right-aligned; a text given to a numeric
// field is right-aligned too. OCTV is 1 when any VAL field holds a value other than 0
// once rounded to that field's decimals, else 0.
#include "print/lot/TInregistrareLOT.h"
#include "print/lot/TStructuraDBF.h"

#include <memory>
#include <string>
#include <vector>

namespace kpv {

class TFisierDBF;

class TRescriereLOT {
public:
    // Errors (EroareLOT): "Fisierul <Tinta> nu poate fi scris" when the original is not
    // writable; "Nu pot crea un fisier nou in dosarul <dosar>: <cause>"; "Fisierul LOT nu
    // are campul <NUME>".
    TRescriereLOT(const std::string& Tinta, const TStructuraDBF& Structura);
    ~TRescriereLOT();
    TRescriereLOT(const TRescriereLOT&) = delete;
    TRescriereLOT& operator=(const TRescriereLOT&) = delete;

    // Appends the record. Errors (EroareLOT), before anything of the record is written:
    // "Valoarea <v> nu incape in campul <CAMP> (<latime>,<zecimale>) la inregistrarea <cheie>";
    // "Textul "<t>" nu incape in campul <CAMP> (<latime>) la inregistrarea <cheie>";
    // "Campul <CAMP> din fisierul LOT nu este numeric"; write errors.
    void Adauga(const TInregistrareLOT& Inregistrare);

    // Errors (EroareLOT): write, sync or rename failures; the new file is removed then.
    void Inlocuieste();

private:
    struct TCampScris {
        int Index; // shapelib's
        TCampDBF Camp;
    };
    void StergeNoul();
    void ElibereazaBlocarea();

    std::string Tinta_;
    std::string CaleNoua_;
    TStructuraDBF Structura_;
    std::unique_ptr<TFisierDBF> Tabel_;
    // The LOT fields in the order of TTabelLOT::CampuriNecesare.
    std::vector<TCampScris> Campuri_;
    int Numar_ = 0;
    int Blocare_ = -1; // holds the lock on the new file
};

} // namespace kpv
