#pragma once
// A folder held open, so that what the program makes, replaces and deletes in it happens
// there and nowhere else.
//
// The base folder is taken as given (the user's or the system's choice, links in its own
// path included). Every component the program adds below it is opened without following
// a link, and every name in the folder is then reached relative to the open folder: a
// link planted at a component or at a name, or a folder swapped for a link afterwards,
// leads nowhere. A link found in the folder is deleted as a link, never its target.
//
// Errors: EroareDosar, its text the user's: "Dosarul <path> nu poate fi folosit: <reason>"
// for the folder, "Fisierul <path> nu poate fi ...: <reason>" for a file in it.
#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace kpv {

class EroareDosar : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class TDosarDeschis {
public:
    enum class TCreare { Nu, Da };
    enum class TTip { Lipsa, Fisier, Dosar, Legatura, Altul };

    // Opens Baza, then each component of Relativ ("a/b"; empty: the base itself) without
    // following a link; with TCreare::Da a missing component is made with Drepturi (less
    // the process's umask). A component that is a link, a file, "." or ".." is refused.
    explicit TDosarDeschis(const std::string& Baza, const std::string& Relativ = {}, TCreare Creare = TCreare::Nu,
                           unsigned Drepturi = 0777);
    ~TDosarDeschis();
    TDosarDeschis(TDosarDeschis&& Altul) noexcept;
    TDosarDeschis& operator=(TDosarDeschis&& Altul) noexcept;
    TDosarDeschis(const TDosarDeschis&) = delete;
    TDosarDeschis& operator=(const TDosarDeschis&) = delete;

    // The folder's path as text, for messages and for the calls that only take a path.
    const std::string& Cale() const { return Cale_; }
    std::string CaleDe(const std::string& Nume) const;
    int Descriptor() const { return Fd_; }

    // The folder opened below this one (see the constructor).
    TDosarDeschis Sub(const std::string& Relativ, TCreare Creare = TCreare::Nu, unsigned Drepturi = 0777) const;
    // Makes the folder Nume; false when something of that name is there already.
    bool CreeazaDosar(const std::string& Nume, unsigned Drepturi = 0777) const;

    // True when the folder belongs to this user and nobody else may use it.
    bool EstePrivat() const;
    // Narrows a folder of this user to its owner; EroareDosar when it belongs to someone else.
    void FaPrivat() const;

    // What Nume is, links not followed.
    TTip Tip(const std::string& Nume) const;
    // The names in the folder ("." and ".." left out), in no particular order.
    std::vector<std::string> Intrari() const;

    // Deletes the file or link Nume (a folder is left); true when it is gone or was never
    // there. Never throws.
    bool StergeFisier(const std::string& Nume) const;
    // Deletes Nume with everything below it, links deleted as links; whatever cannot be
    // deleted stays. Never throws.
    void StergeArbore(const std::string& Nume) const;

    // A new file Nume open for writing (nothing of that name may exist); the caller closes
    // the descriptor.
    int CreeazaFisier(const std::string& Nume, unsigned Drepturi = 0666) const;
    // Nume gets exactly Continut: written into a fresh file beside it that takes Nume's
    // place only once complete and on disk, so Nume is always either the old or the new
    // whole file; a link at Nume is replaced, its target left alone.
    void ScrieFisier(const std::string& Nume, std::string_view Continut, unsigned Drepturi = 0666) const;
    // The bytes of the regular file Nume, never read through a link; with DoarAlMeu, only
    // of a file of this user that no one else may change.
    std::string CitesteFisier(const std::string& Nume, bool DoarAlMeu = false) const;
    // Renames Vechi to Nou inside the folder, replacing Nou.
    void Redenumeste(const std::string& Vechi, const std::string& Nou) const;
    // Renames Vechi (a file or a folder) to Nou inside the folder; false, and nothing
    // renamed, when something of the name Nou is there already.
    bool RedenumesteFaraInlocuire(const std::string& Vechi, const std::string& Nou) const;
    // Syncs the folder's entries to the disk (a rename made in it stays after a crash).
    void Sincronizeaza() const;

private:
    TDosarDeschis(int Fd, std::string Cale) : Fd_(Fd), Cale_(std::move(Cale)) {}

    int Fd_ = -1;
    std::string Cale_;
};

// A new content for the file Nume of a folder, written into a fresh file beside it (with
// the rights of the file it replaces) that takes Nume's place at Inlocuieste, once
// complete and on disk; a link at Nume is replaced, its target left alone. Dropped before
// Inlocuieste, the fresh file is removed and Nume is untouched. Errors: EroareDosar.
class TInlocuire {
public:
    TInlocuire(const TDosarDeschis& Dosar, std::string Nume, unsigned Drepturi = 0666);
    ~TInlocuire();
    TInlocuire(const TInlocuire&) = delete;
    TInlocuire& operator=(const TInlocuire&) = delete;

    void Scrie(const char* Date, std::size_t Marime);
    void Inlocuieste();

private:
    [[noreturn]] void Esec(int Eroare);

    const TDosarDeschis& Dosar_;
    std::string Nume_;
    std::string Nou_;
    int Fd_ = -1;
};

// The folder Cale, opened so that no link is followed in a component the program added
// under its data folder (DataDir) or its temporary folder (GetTempDir): below either of
// them every component is opened without following a link (and made when missing, with
// TCreare::Da); a folder elsewhere (the user's choice) is opened as given, made with its
// parents when missing. Cale is cleaned (QDir::cleanPath) first.
TDosarDeschis DeschideDosar(const std::string& Cale, TDosarDeschis::TCreare Creare = TDosarDeschis::TCreare::Nu);
// True when Cale (cleaned) lies below the data folder or the temporary folder.
bool InDosareleProgramului(const std::string& Cale);

} // namespace kpv
