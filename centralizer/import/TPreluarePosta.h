#pragma once
// The e-mail import's work, without its window, and the rule for deleting the centre's
// mail: nothing leaves the mailbox before its statement is filed.
//
//  1. The deletions an earlier import still owes are made first; their messages are not
//     collected again meanwhile.
//  2. The transmissions are collected into a fresh "eMail_<digits>" folder (TPostaCentru);
//     the refused ones are handed over once, as one list.
//  3. The final import runs on the folder (the caller's; it answers with the files it
//     wholly filed, or nothing when it was not closed with "Ok").
//  4. The messages whose every unit is now filed, and that have a UIDL, are owed a
//     deletion: they join the list of what is owed (written before the server is asked),
//     are deleted in a second session, and leave the list only once the server has accepted
//     the session's QUIT, which is when a POP3 server carries out DELE. A refused or
//     dropped QUIT, or any error, leaves them owed to the next import.
//
// The import holds the data folder's lock (TBlocarePreluare) from its start to its end and
// first cleans what an interrupted import left (CurataPreluarileIntrerupte); the
// temporary folder goes whatever happens. Main thread only.
#include "centralizer/import/TAnalizaPreluare.h"
#include "centralizer/mail/TPostaCentru.h"

#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace kpv {

extern const char* const MesajFaraUidl;        // the server gives no UIDL: nothing deleted
extern const char* const MesajStergereAmanata; // the deletions wait for the next import

struct TRezultatPreluarePosta {
    bool FinalaRulata = false; // the final import ran (the dialog then closes with OK)
    std::vector<TMesajRefuzat> Refuzate;
    int Sterse = 0; // messages deleted, as the server's QUIT confirmed
    // Said once the import is over: no UIDL, deletions left owed and why.
    std::vector<std::string> Note;
};

class TPreluarePosta {
public:
    using TStare = std::function<void(const std::string& Text)>;
    // The wholly filed files, or nothing when the final import was not closed with "Ok".
    using TPreluareFinalaFn = std::function<std::optional<std::vector<TRezultatFisierColectat>>(
        const std::string& Dosar, const TSurseFisiere& Surse)>;
    using TRefuzateFn = std::function<void(const std::vector<TMesajRefuzat>& Refuzate)>;

    TPreluarePosta(std::string Baza, TSetariPOP3 Setari, TLimitePosta Limite, TClientPOP3::TCeas Ceas = {});

    // Runs the import. Stare gets the status texts; Refuzate is called once, when any
    // transmission was refused, before the final import. Errors: the lock's, the folder's,
    // and EroarePOP3 of the collection or of the owed deletions (nothing filed or
    // deleted then).
    TRezultatPreluarePosta Preia(const TStare& Stare, const TRefuzateFn& Refuzate,
                                 const TPreluareFinalaFn& PreluareFinala);

    // Told once the deletions are written as owed, before the session that makes them; a
    // test stops the process there.
    void SetOprireInainteDeStergere(std::function<void()> Oprire) { Oprire_ = std::move(Oprire); }

private:
    // Deletes the owed messages Uidl and takes them off the list once the server accepted
    // the session's end; otherwise adds a note. Errors: EroarePOP3.
    void Sterge(const std::set<std::string>& Uidl, TRezultatPreluarePosta& Rezultat);

    std::string Baza_;
    TPostaCentru Posta_;
    TListaDeSters DeSters_;
    std::function<void()> Oprire_;
};

} // namespace kpv
