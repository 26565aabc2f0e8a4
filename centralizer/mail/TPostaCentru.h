#pragma once
// The centre's mailbox as the e-mail import uses it, in two short sessions:
//  - Citeste collects the transmissions into a folder ("1.kpv106", "2.kpv106", ...),
//    recording each file's sender and the message's UIDL; it deletes nothing;
//  - StergeDupaUidl, once the final import reports which files are wholly filed, deletes
//    those messages by UIDL (numbers are looked up anew, so messages removed or delivered
//    in between change nothing).
// Deletions that fail wait in a per-mailbox list in the centre's data folder
// (TListaDeSters) and are retried by the next import; their messages are not collected
// again meanwhile.
#include "net/TClientPOP3.h"

#include <functional>
#include <set>
#include <string>
#include <vector>

namespace kpv {

class IDialogService;

extern const char* const SubiectTransmisie; // "LumoKPV - Transmisie baza de date catre centru"

// The subject of a transmission (trimmed, any letter case) or of a forwarded copy
// ("[" and "]" and "fwd" in any case).
bool EsteSubiectTransmisie(const std::string& Subiect);

struct TLimitePosta {
    std::size_t MaximMesaj = 32u << 20;    // "import/maxMessageBytes"
    std::size_t MaximSituatie = 64u << 20; // "import/maxStatementBytes"
};

struct TFisierPrimit {
    std::string Fisier;    // its name in the folder, "<i>.kpv106"
    std::string Expeditor; // the sender's address, without control characters
    std::string Uidl;      // empty when the server gives none
};

struct TRezultatPosta {
    std::vector<TFisierPrimit> Fisiere;
};

class TPostaCentru {
public:
    using TStare = std::function<void(const std::string&)>;

    TPostaCentru(TSetariPOP3 Setari, TLimitePosta Limite, TClientPOP3::TCeas Ceas = {});

    // One session: LIST, UIDL, then per message "Citesc mesajul <k>/<n>" to Stare, TOP, and
    // for a transmission within the size bound RETR, its single attachment inflated and
    // saved. A message's own fault (too big, no or several attachments, a damaged or
    // oversized stream) is reported to Mesaje (error, OK) and the next follows; a
    // session error (EroarePOP3) ends the whole exchange. Messages whose UIDL is in Sari
    // are passed over.
    TRezultatPosta Citeste(const std::string& Dosar, const std::set<std::string>& Sari, const TStare& Stare,
                           IDialogService& Mesaje);

    // One session: UIDL, DELE for each id still present, QUIT. Ids no longer on the
    // server count as deleted. Returns false when the server gives no UIDL (nothing is
    // deleted). Errors: EroarePOP3 (nothing is counted deleted).
    bool StergeDupaUidl(const std::set<std::string>& Uidl);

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
