/*
 * Works on files and folders through descriptors of open folders instead of full paths, so a path
 * changed later cannot redirect an operation. A folder is opened one component at a time, each
 * relative to the one before, and the reading, deleting and renaming calls then use its descriptor
 * with a single plain name. Replacing a file goes through a separate object that fills a hidden
 * sibling and renames it over the target; it keeps a reference to the folder, which must outlive
 * it. The last functions pick, from a path, how much of it gets this strict opening.
 */
#include "core/filesystem/TDosarDeschis.h"

#include <QDir>
#include <QRandomGenerator>
#include <QString>

#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

#include "core/filesystem/AppPaths.h"
#include "core/filesystem/FileSystem.h"

namespace kpv {

namespace {

// Fixed texts for the errors that the link-refusing opens commonly give; every other code, such as
// the EINVAL used for a bad name, gets the system's own message.
std::string Motiv(int Eroare) {
    switch (Eroare) {
    case ELOOP:
        return "este o legatura simbolica";
    case ENOTDIR:
        return "nu este un dosar";
    case ENOENT:
        return "nu exista";
    default:
        return std::strerror(Eroare);
    }
}

[[noreturn]] void EroareDeDosar(const std::string& Cale, const std::string& Cauza) {
    throw EroareDosar("Dosarul " + Cale + " nu poate fi folosit: " + Cauza + ".");
}

[[noreturn]] void EroareDeFisier(const std::string& Cale, const char* Ce, int Eroare) {
    throw EroareDosar("Fisierul " + Cale + " nu poate fi " + Ce + ": " + Motiv(Eroare) + ".");
}

// Keeps a lone "/" as it is: "/tmp//" becomes "/tmp", while "/" would otherwise become empty.
std::string FaraBaraFinala(std::string Cale) {
    while (Cale.size() > 1 && Cale.back() == '/')
        Cale.pop_back();
    return Cale;
}

std::string Alatura(const std::string& Dosar, const std::string& Nume) {
    return Dosar == "/" ? "/" + Nume : Dosar + "/" + Nume;
}

// A name directly in the folder: no "/", not "." or "..".
bool NumeSimplu(const std::string& Nume) {
    return !Nume.empty() && Nume != "." && Nume != ".." && Nume.find('/') == std::string::npos;
}

// write may take fewer bytes than asked, so the rest is offered again until nothing is left; an
// interrupted call is simply repeated. On false, part of the data may already be in the file.
bool ScrieTot(int Fd, const char* Date, std::size_t Marime) {
    while (Marime > 0) {
        const ssize_t N = ::write(Fd, Date, Marime);
        if (N < 0 && errno == EINTR)
            continue;
        if (N <= 0)
            return false;
        Date += N;
        Marime -= static_cast<std::size_t>(N);
    }
    return true;
}

// Why a component could not be opened, asked of the folder itself, links not followed.
std::string CauzaComponenta(int Parinte, const std::string& Nume, int Eroare) {
    struct stat St {};
    if (::fstatat(Parinte, Nume.c_str(), &St, AT_SYMLINK_NOFOLLOW) == 0) {
        // An open with both O_DIRECTORY and O_NOFOLLOW can report a link as "not a directory", so
        // the entry's own type decides the message; the original error is used only when the type
        // explains nothing.
        if (S_ISLNK(St.st_mode))
            return Motiv(ELOOP);
        if (!S_ISDIR(St.st_mode))
            return Motiv(ENOTDIR);
    }
    return Motiv(Eroare);
}

} // namespace

TDosarDeschis::TDosarDeschis(const std::string& Baza, const std::string& Relativ, TCreare Creare, unsigned Drepturi)
    : Cale_(FaraBaraFinala(Baza.empty() ? std::string(".") : Baza)) {
    Fd_ = ::open(Cale_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (Fd_ < 0)
        EroareDeDosar(Cale_, Motiv(errno));
    if (!Relativ.empty()) {
        TDosarDeschis Sub = this->Sub(Relativ, Creare, Drepturi);
        *this = std::move(Sub);
    }
}

TDosarDeschis::~TDosarDeschis() {
    if (Fd_ >= 0)
        ::close(Fd_);
}

TDosarDeschis::TDosarDeschis(TDosarDeschis&& Altul) noexcept : Fd_(Altul.Fd_), Cale_(std::move(Altul.Cale_)) {
    Altul.Fd_ = -1;
}

// The descriptor has one owner: the old one is closed first, and the source is set to -1 so that
// its destructor closes nothing.
TDosarDeschis& TDosarDeschis::operator=(TDosarDeschis&& Altul) noexcept {
    if (this != &Altul) {
        if (Fd_ >= 0)
            ::close(Fd_);
        Fd_ = Altul.Fd_;
        Cale_ = std::move(Altul.Cale_);
        Altul.Fd_ = -1;
    }
    return *this;
}

std::string TDosarDeschis::CaleDe(const std::string& Nume) const { return Alatura(Cale_, Nume); }

TDosarDeschis TDosarDeschis::Sub(const std::string& Relativ, TCreare Creare, unsigned Drepturi) const {
    // Every name is looked at before any folder is made.
    std::vector<std::string> Componente;
    // Empty pieces are skipped, so "a//b/" gives "a" and "b". "a/../b" is refused here, before "a"
    // could be made.
    for (std::size_t Inceput = 0; Inceput <= Relativ.size();) {
        std::size_t Sfarsit = Relativ.find('/', Inceput);
        if (Sfarsit == std::string::npos)
            Sfarsit = Relativ.size();
        std::string Nume = Relativ.substr(Inceput, Sfarsit - Inceput);
        Inceput = Sfarsit + 1;
        if (Nume.empty())
            continue;
        if (!NumeSimplu(Nume))
            EroareDeDosar(Alatura(Cale_, Relativ), "numele nu este permis");
        Componente.push_back(std::move(Nume));
    }
    // Walks on a duplicate, since the loop closes each folder as it moves on and Fd_ must stay
    // open. With no components, the result is a second handle on this same folder.
    int Curent = ::fcntl(Fd_, F_DUPFD_CLOEXEC, 0);
    if (Curent < 0)
        EroareDeDosar(Cale_, Motiv(errno));
    std::string Cale = Cale_;
    for (const std::string& Nume : Componente) {
        Cale = Alatura(Cale, Nume);
        int Urmator = ::openat(Curent, Nume.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        if (Urmator < 0 && errno == ENOENT && Creare == TCreare::Da) {
            // EEXIST means that someone made the entry between the two calls. It is accepted only
            // if the second open, which still refuses links and files, succeeds; any other mkdirat
            // error stays in errno for the message below.
            if (::mkdirat(Curent, Nume.c_str(), static_cast<mode_t>(Drepturi)) == 0 || errno == EEXIST)
                Urmator = ::openat(Curent, Nume.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        }
        if (Urmator < 0) {
            // The reason is worked out before the close, because it needs the parent's descriptor
            // and the close may change errno.
            const std::string Cauza = CauzaComponenta(Curent, Nume, errno);
            ::close(Curent);
            EroareDeDosar(Cale, Cauza);
        }
        ::close(Curent);
        Curent = Urmator;
    }
    return TDosarDeschis(Curent, std::move(Cale));
}

bool TDosarDeschis::CreeazaDosar(const std::string& Nume, unsigned Drepturi) const {
    if (!NumeSimplu(Nume))
        EroareDeDosar(CaleDe(Nume), "numele nu este permis");
    if (::mkdirat(Fd_, Nume.c_str(), static_cast<mode_t>(Drepturi)) == 0)
        return true;
    if (errno == EEXIST)
        return false;
    EroareDeDosar(CaleDe(Nume), Motiv(errno));
}

bool TDosarDeschis::EstePrivat() const {
    struct stat St {};
    // Mode 0700 passes; 0750 fails, as 0750 & 077 leaves 050. A failed fstat also counts as not
    // private.
    return ::fstat(Fd_, &St) == 0 && St.st_uid == ::geteuid() && (St.st_mode & 077) == 0;
}

void TDosarDeschis::FaPrivat() const {
    struct stat St {};
    if (::fstat(Fd_, &St) != 0)
        EroareDeDosar(Cale_, Motiv(errno));
    if (St.st_uid != ::geteuid())
        EroareDeDosar(Cale_, "apartine altui utilizator");
    // Only takes rights away: 0755 becomes 0700 and 0555 becomes 0500. The change goes through the
    // descriptor, so it reaches the very folder whose owner was just checked.
    if ((St.st_mode & 077) != 0 && ::fchmod(Fd_, St.st_mode & 0700) != 0)
        EroareDeDosar(Cale_, Motiv(errno));
}

TDosarDeschis::TTip TDosarDeschis::Tip(const std::string& Nume) const {
    struct stat St {};
    // A name that is not allowed, or any fstatat failure, is also reported as Lipsa, not only an
    // entry that does not exist.
    if (!NumeSimplu(Nume) || ::fstatat(Fd_, Nume.c_str(), &St, AT_SYMLINK_NOFOLLOW) != 0)
        return TTip::Lipsa;
    if (S_ISLNK(St.st_mode))
        return TTip::Legatura;
    if (S_ISREG(St.st_mode))
        return TTip::Fisier;
    if (S_ISDIR(St.st_mode))
        return TTip::Dosar;
    return TTip::Altul;
}

std::vector<std::string> TDosarDeschis::Intrari() const {
    std::vector<std::string> Nume;
    // Opening "." gives a separate read position, so each call lists from the start; a duplicate
    // of Fd_ would share its position. closedir also closes this descriptor, leaving Fd_ open.
    const int Copie = ::openat(Fd_, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (Copie < 0)
        return Nume;
    DIR* D = ::fdopendir(Copie);
    if (!D) {
        ::close(Copie);
        return Nume;
    }
    while (const dirent* E = ::readdir(D)) {
        const std::string N = E->d_name;
        if (N != "." && N != "..")
            Nume.push_back(N);
    }
    ::closedir(D);
    return Nume;
}

bool TDosarDeschis::StergeFisier(const std::string& Nume) const {
    if (!NumeSimplu(Nume))
        return false;
    // Flag 0 makes unlinkat refuse a folder, and a link is removed without touching its target.
    return ::unlinkat(Fd_, Nume.c_str(), 0) == 0 || errno == ENOENT;
}

void TDosarDeschis::StergeArbore(const std::string& Nume) const {
    const TTip Fel = Tip(Nume);
    if (Fel == TTip::Lipsa)
        return;
    if (Fel != TTip::Dosar) {
        ::unlinkat(Fd_, Nume.c_str(), 0);
        return;
    }
    // The entry may have been swapped for a link since Tip looked at it; the open then fails and
    // nothing is deleted.
    const int Fd = ::openat(Fd_, Nume.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (Fd < 0)
        return;
    const TDosarDeschis Interior(Fd, CaleDe(Nume));
    // Intrari has read all the names before the first deletion, so the listing is not disturbed by
    // it. Each level of nesting keeps one descriptor open until its contents are done.
    for (const std::string& Intrare : Interior.Intrari())
        Interior.StergeArbore(Intrare);
    ::unlinkat(Fd_, Nume.c_str(), AT_REMOVEDIR);
}

int TDosarDeschis::CreeazaFisier(const std::string& Nume, unsigned Drepturi) const {
    if (!NumeSimplu(Nume))
        EroareDeFisier(CaleDe(Nume), "creat", EINVAL);
    const int Fd = ::openat(Fd_, Nume.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                            static_cast<mode_t>(Drepturi));
    if (Fd < 0)
        EroareDeFisier(CaleDe(Nume), "creat", errno);
    return Fd;
}

void TDosarDeschis::ScrieFisier(const std::string& Nume, std::string_view Continut, unsigned Drepturi) const {
    // If a later step throws, this object removes the unfinished file and Nume keeps its old
    // content.
    TInlocuire Nou(*this, Nume, Drepturi);
    Nou.Scrie(Continut.data(), Continut.size());
    Nou.Inlocuieste();
}

std::string TDosarDeschis::CitesteFisier(const std::string& Nume, bool DoarAlMeu) const {
    if (!NumeSimplu(Nume))
        EroareDeFisier(CaleDe(Nume), "citit", EINVAL);
    const int Fd = ::openat(Fd_, Nume.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (Fd < 0)
        EroareDeFisier(CaleDe(Nume), "citit", errno);
    struct stat St {};
    // The checks are made on the opened file, not on its name, so a swap after the open cannot
    // change what is read.
    if (::fstat(Fd, &St) != 0 || !S_ISREG(St.st_mode)) {
        ::close(Fd);
        throw EroareDosar("Fisierul " + CaleDe(Nume) + " nu poate fi citit: nu este un fisier obisnuit.");
    }
    // Mask 022 is the write right of group and others: 0644 is accepted, 0664 is refused. Being
    // readable by others does not matter.
    if (DoarAlMeu && (St.st_uid != ::geteuid() || (St.st_mode & 022) != 0)) {
        ::close(Fd);
        throw EroareDosar("Fisierul " + CaleDe(Nume) + " nu poate fi citit: il pot schimba si altii.");
    }
    std::string Continut;
    char Bloc[65536];
    for (;;) {
        const ssize_t N = ::read(Fd, Bloc, sizeof Bloc);
        if (N < 0 && errno == EINTR)
            continue;
        if (N < 0) {
            const int Eroare = errno;
            ::close(Fd);
            EroareDeFisier(CaleDe(Nume), "citit", Eroare);
        }
        if (N == 0)
            break;
        Continut.append(Bloc, static_cast<std::size_t>(N));
    }
    ::close(Fd);
    return Continut;
}

// The new name is not forced to disk here; a caller that needs it to survive a crash calls
// Sincronizeaza afterwards.
void TDosarDeschis::Redenumeste(const std::string& Vechi, const std::string& Nou) const {
    if (!NumeSimplu(Vechi) || !NumeSimplu(Nou))
        EroareDeFisier(CaleDe(Vechi), "redenumit", EINVAL);
    if (::renameat(Fd_, Vechi.c_str(), Fd_, Nou.c_str()) != 0)
        EroareDeFisier(CaleDe(Vechi), "redenumit", errno);
}

bool TDosarDeschis::RedenumesteFaraInlocuire(const std::string& Vechi, const std::string& Nou) const {
    if (!NumeSimplu(Vechi) || !NumeSimplu(Nou))
        EroareDeFisier(CaleDe(Vechi), "redenumit", EINVAL);
    // The kernel checks and renames in one step, so nothing can appear at Nou between a test and
    // the rename.
    if (::renameat2(Fd_, Vechi.c_str(), Fd_, Nou.c_str(), RENAME_NOREPLACE) == 0)
        return true;
    if (errno == EEXIST)
        return false;
    EroareDeFisier(CaleDe(Vechi), "redenumit", errno);
}

void TDosarDeschis::Sincronizeaza() const {
    if (::fsync(Fd_) != 0)
        EroareDeDosar(Cale_, Motiv(errno));
}

TInlocuire::TInlocuire(const TDosarDeschis& Dosar, std::string Nume, unsigned Drepturi)
    : Dosar_(Dosar), Nume_(std::move(Nume)) {
    if (!NumeSimplu(Nume_))
        EroareDeFisier(Dosar_.CaleDe(Nume_), "scris", EINVAL);
    // Only a regular file passes on its rights; with a link or nothing at Nume, the new file keeps
    // Drepturi less the umask.
    struct stat Vechi {};
    const bool AreVechi =
        ::fstatat(Dosar_.Descriptor(), Nume_.c_str(), &Vechi, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(Vechi.st_mode);
    // A taken name leads to another random number, up to 100 tries; any other error ends the loop
    // at once. For "a.txt" the name looks like ".a.txt.48213".
    for (int Incercare = 0; Incercare < 100 && Fd_ < 0; ++Incercare) {
        Nou_ = "." + Nume_ + "." + std::to_string(QRandomGenerator::global()->bounded(100000000u));
        Fd_ = ::openat(Dosar_.Descriptor(), Nou_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                       static_cast<mode_t>(Drepturi));
        if (Fd_ < 0 && errno != EEXIST)
            break;
    }
    if (Fd_ < 0) {
        const int Eroare = errno;
        Nou_.clear();
        EroareDeFisier(Dosar_.CaleDe(Nume_), "scris", Eroare);
    }
    // fchmod is not subject to the umask, so the old rights come back exactly, and before any
    // content is written.
    if (AreVechi && ::fchmod(Fd_, Vechi.st_mode & 07777) != 0)
        Esec(errno);
}

TInlocuire::~TInlocuire() {
    if (Fd_ >= 0)
        ::close(Fd_);
    if (!Nou_.empty())
        ::unlinkat(Dosar_.Descriptor(), Nou_.c_str(), 0);
}

// Cleans up by itself because the destructor does not run when the constructor throws. The error
// code comes as an argument, since close and unlinkat may overwrite errno. Afterwards Fd_ is -1,
// so further calls to Scrie or Inlocuieste throw std::logic_error.
void TInlocuire::Esec(int Eroare) {
    if (Fd_ >= 0)
        ::close(Fd_);
    Fd_ = -1;
    if (!Nou_.empty())
        ::unlinkat(Dosar_.Descriptor(), Nou_.c_str(), 0);
    Nou_.clear();
    EroareDeFisier(Dosar_.CaleDe(Nume_), "scris", Eroare);
}

void TInlocuire::Scrie(const char* Date, std::size_t Marime) {
    if (Fd_ < 0)
        throw std::logic_error("TInlocuire::Scrie fara fisier deschis");
    if (!ScrieTot(Fd_, Date, Marime))
        Esec(errno);
}

void TInlocuire::Inlocuieste() {
    if (Fd_ < 0)
        throw std::logic_error("TInlocuire::Inlocuieste fara fisier deschis");
    // The content must be on disk before the rename; otherwise a crash could leave Nume pointing
    // at an incomplete file.
    if (::fsync(Fd_) != 0)
        Esec(errno);
    const int Fd = Fd_;
    // Given up before the close, so that neither Esec nor the destructor closes the same number
    // twice.
    Fd_ = -1;
    if (::close(Fd) != 0 || ::renameat(Dosar_.Descriptor(), Nou_.c_str(), Dosar_.Descriptor(), Nume_.c_str()) != 0)
        Esec(errno);
    // The temporary name no longer exists, so the destructor has nothing to remove. The folder
    // sync that follows makes the rename last; its result is ignored because the new content is
    // already in place.
    Nou_.clear();
    ::fsync(Dosar_.Descriptor());
}

namespace {

// The part of Cale below the data folder or the temporary folder, with that folder; an
// empty folder when Cale lies below neither.
std::pair<QString, QString> SubDosareleProgramului(const QString& Curata) {
    std::string Temporar;
    try {
        Temporar = GetTempDir();
    } catch (const std::exception&) {
        // No temporary folder can be made: nothing was written under one either.
    }
    for (const std::string& Baza : {DataDir(), Temporar}) {
        const QString B = QDir::cleanPath(QString::fromStdString(Baza));
        // An empty base, as when GetTempDir threw, would match every absolute path, since each
        // begins with "/".
        if (B.isEmpty() || B == QStringLiteral("/"))
            continue;
        if (Curata == B)
            return {B, QString()};
        // The added "/" keeps siblings out: with base "/x/data", "/x/data/a/b" gives "a/b", but
        // "/x/data2" does not match.
        if (Curata.startsWith(B + QLatin1Char('/')))
            return {B, Curata.mid(B.size() + 1)};
    }
    return {};
}

} // namespace

bool InDosareleProgramului(const std::string& Cale) {
    // Tests the base rather than the remainder, which is also empty when Cale is the base itself;
    // that case counts as true. Cleaning first resolves "..", so "/x/data/../y" is judged as
    // "/x/y".
    return !SubDosareleProgramului(QDir::cleanPath(QString::fromStdString(Cale))).first.isEmpty();
}

TDosarDeschis DeschideDosar(const std::string& Cale, TDosarDeschis::TCreare Creare) {
    const QString Curata = QDir::cleanPath(QString::fromStdString(Cale));
    const auto [Baza, Relativ] = SubDosareleProgramului(Curata);
    if (!Baza.isEmpty())
        return TDosarDeschis(Baza.toStdString(), Relativ.toStdString(), Creare);
    // The result of mkpath is not looked at: if the folder is still missing, the open below throws
    // EroareDosar with the reason.
    if (Creare == TDosarDeschis::TCreare::Da)
        QDir().mkpath(Curata);
    return TDosarDeschis(Curata.toStdString());
}

} // namespace kpv
