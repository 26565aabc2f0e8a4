#pragma once
// The centre's mailbox as the e-mail import uses it, in two short sessions:
//  - Citeste collects the transmissions into a folder ("1.kpv106", "2.kpv106", ...),
//    recording each file's sender, the message's number and its UIDL; it deletes nothing,
//    and names every transmission it refuses;
//  - StergeDupaUidl deletes messages by UIDL (numbers are looked up anew, so messages
//    removed or delivered in between change nothing) and ends the session with QUIT,
//    giving the server's answer: only an accepted QUIT makes the deletions real.
// When the mail may be deleted, and what is still owed, is TPreluarePosta's business; the
// deletions still owed wait in a per-mailbox list in the centre's data folder
// (TListaDeSters).
#include "centralizer/mail/TransmisiePrimita.h"
#include "net/TClientPOP3.h"

#include <functional>
#include <set>
#include <string>
#include <vector>

namespace kpv {

struct TFisierPrimit {
    std::string Fisier;    // its name in the folder, "<i>.kpv106"
    std::string Expeditor; // the sender's address, without control characters
    std::string Uidl;      // empty when the server gives none
    int Mesaj = 0;         // the message's number in the mailbox
};

// A message with the transmission's subject (or one whose headers cannot be read) from
// which no statement was taken.
struct TMesajRefuzat {
    int Mesaj = 0;         // its number in the mailbox
    std::string Expeditor; // without control characters; empty when unknown
    std::string Subiect;   // the same
    std::string Motiv;
};
// "Mesajul <k> de la <sender>, subiectul "<subject>": <reason>".
std::string TextRefuz(const TMesajRefuzat& Refuz);

struct TRezultatPosta {
    std::vector<TFisierPrimit> Fisiere;
    std::vector<TMesajRefuzat> Refuzate; // in mailbox order
};

struct TRezultatStergere {
    bool AreUidl = true; // false: the server gives no UIDL, nothing was deleted
    int Marcate = 0;     // DELEs sent (ids no longer on the server need none)
    TRaspunsPOP3 Quit;   // the deletions took effect only when it is accepted
};

class TPostaCentru {
public:
    using TStare = std::function<void(const std::string&)>;

    TPostaCentru(TSetariPOP3 Setari, TLimitePosta Limite, TClientPOP3::TCeas Ceas = {});

    // One session: LIST, UIDL, then per message "Citesc mesajul <k>/<n>" to Stare, TOP, and
    // for a transmission within the size bound RETR, its single attachment inflated and
    // saved. A message's own fault (headers that cannot be read, too big, no or several
    // attachments, a damaged or oversized stream, a file that cannot be written) refuses
    // that message and the next follows; a session error (EroarePOP3) ends the whole
    // exchange. Messages whose UIDL is in Sari are passed over.
    TRezultatPosta Citeste(const std::string& Dosar, const std::set<std::string>& Sari, const TStare& Stare);

    // One session: UIDL, DELE for each id still present, QUIT (its answer in the result).
    // Ids no longer on the server need no DELE. Without UIDL nothing is deleted.
    // Errors: EroarePOP3 before QUIT (nothing deleted).
    TRezultatStergere StergeDupaUidl(const std::set<std::string>& Uidl);

private:
    TSetariPOP3 Setari_;
    TLimitePosta Limite_;
    TClientPOP3::TCeas Ceas_;
};

// The UIDLs whose deletion is still owed, one per line in a file of the centre's data
// folder named after the mailbox (host, port and user).
class TListaDeSters {
public:
    TListaDeSters(const std::string& Baza, const TSetariPOP3& Setari);
    const std::string& Cale() const { return Cale_; }
    std::set<std::string> Citeste() const;
    // Writes the list (removes the file when empty). Throws std::runtime_error "Nu pot scrie
    // fisierul <path>".
    void Scrie(const std::set<std::string>& Uidl) const;

private:
    std::string Cale_;
};

} // namespace kpv
