/*
 * Keeps one secret in one file and reads it back, with a stricter version on Unix and a plain
 * QFile one elsewhere. On Unix, Citeste inspects the descriptor it has already opened, and Scrie
 * fills a side file and renames it over the target, so a reader meets the old secret or the new
 * one. Read and write errors are raised through Esec, which throws, so the code after it runs only
 * when the step went well. An object holds just the path, and nothing is cached between calls.
 */
#include "core/filesystem/TFisierParola.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace kpv {

namespace {

[[noreturn]] void Esec(const std::string& Cale, const std::string& Motiv) {
    throw EroareFisierParola("Fisierul parolei \"" + Cale + "\" " + Motiv);
}

// Strips the whole run of final CR and LF characters: "abc\r\n\n" gives "abc". Spaces and inner
// line breaks stay.
std::string FaraSfarsitDeLinie(std::string Text) {
    while (!Text.empty() && (Text.back() == '\n' || Text.back() == '\r'))
        Text.pop_back();
    return Text;
}

} // namespace

TFisierParola TFisierParola::LangaSetari(const std::string& Nume) {
    // A default QSettings takes its location from the organization and application names, so these
    // must be set before this call.
    const QString Dosar = QFileInfo(QSettings().fileName()).absolutePath();
    return TFisierParola((Dosar + QLatin1Char('/') + QString::fromStdString(Nume)).toStdString());
}

// Follows symbolic links, so true here does not mean that Citeste will accept the file.
bool TFisierParola::Exista() const { return QFileInfo(QString::fromStdString(Cale_)).exists(); }

#ifdef Q_OS_UNIX

std::string TFisierParola::Citeste() const {
    const QByteArray Cale = QFile::encodeName(QString::fromStdString(Cale_));
    // O_NOFOLLOW makes a link in the last path component fail with ELOOP, which the message below
    // relies on.
    const int Fd = ::open(Cale.constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (Fd < 0)
        Esec(Cale_, errno == ENOENT  ? "nu exista."
                    : errno == ELOOP ? "este o legatura simbolica."
                                     : "nu poate fi citit.");
    struct stat St {};
    // fstat looks at the open descriptor, so the checks concern the very file that is read, even
    // if the path is replaced meanwhile.
    if (::fstat(Fd, &St) != 0 || !S_ISREG(St.st_mode)) {
        ::close(Fd);
        Esec(Cale_, "nu este un fisier obisnuit.");
    }
    // 077 covers the group and other bits: modes 0600 and 0400 pass, 0640 is refused.
    if (St.st_uid != ::geteuid() || (St.st_mode & 077) != 0) {
        ::close(Fd);
        Esec(Cale_, "trebuie sa apartina utilizatorului si sa poata fi citit numai de el.");
    }
    std::string Text;
    char Bloc[512];
    for (;;) {
        const ssize_t N = ::read(Fd, Bloc, sizeof Bloc);
        if (N < 0 && errno == EINTR)
            continue;
        if (N < 0) {
            ::close(Fd);
            Esec(Cale_, "nu poate fi citit.");
        }
        if (N == 0)
            break;
        Text.append(Bloc, static_cast<std::size_t>(N));
    }
    ::close(Fd);
    return FaraSfarsitDeLinie(std::move(Text));
}

void TFisierParola::Scrie(const std::string& Parola) const {
    const QString CaleQ = QString::fromStdString(Cale_);
    const QString Dosar = QFileInfo(CaleQ).absolutePath();
    if (!QDir().mkpath(Dosar))
        Esec(Cale_, "nu poate fi creat.");
    // A side file left by an interrupted write would make O_EXCL fail below, so it is removed
    // first.
    const QByteArray Nou = QFile::encodeName(CaleQ + QStringLiteral(".nou"));
    ::unlink(Nou.constData());
    const int Fd = ::open(Nou.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (Fd < 0)
        Esec(Cale_, "nu poate fi creat.");
    std::size_t Scris = 0;
    // write may take fewer bytes than asked, so the loop goes on from Scris; an empty secret skips
    // it and leaves an empty file.
    while (Scris < Parola.size()) {
        const ssize_t N = ::write(Fd, Parola.data() + Scris, Parola.size() - Scris);
        if (N < 0 && errno == EINTR)
            continue;
        if (N <= 0)
            break;
        Scris += static_cast<std::size_t>(N);
    }
    // The data is flushed before the rename, so the final name is not given to unsaved content.
    const bool Bun = Scris == Parola.size() && ::fsync(Fd) == 0;
    ::close(Fd);
    // The rename is tried only after a full write; on failure the old file keeps its content.
    if (!Bun || ::rename(Nou.constData(), QFile::encodeName(CaleQ).constData()) != 0) {
        ::unlink(Nou.constData());
        Esec(Cale_, "nu poate fi scris.");
    }
}

#else

std::string TFisierParola::Citeste() const {
    QFile F(QString::fromStdString(Cale_));
    if (!F.open(QIODevice::ReadOnly))
        Esec(Cale_, "nu poate fi citit.");
    return FaraSfarsitDeLinie(F.readAll().toStdString());
}

void TFisierParola::Scrie(const std::string& Parola) const {
    QFile F(QString::fromStdString(Cale_));
    if (!F.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        F.write(Parola.data(), qint64(Parola.size())) != qint64(Parola.size()))
        Esec(Cale_, "nu poate fi scris.");
    F.setPermissions(QFile::ReadOwner | QFile::WriteOwner);
}

#endif

} // namespace kpv
