/*
 * Handles temporary folders, file search, raw copying, deletion and starting programs. Paths come
 * in as UTF-8 text and are converted for Qt, std::filesystem or the system calls. One temporary
 * folder is kept for the whole process; GetTempDir checks it on each call and resolves it again
 * when it no longer fits, and UniqueTempFileName builds on it. Copying and deleting go through a
 * folder opened by DeschideDosar, so the last name is handled relative to that folder; copying
 * does so on Unix only.
 */
#include "core/files/FileSystem.h"

#include "core/files/AppPaths.h"
#include "core/files/TDosarDeschis.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <algorithm>
#include <array>
#include <filesystem>
#include <optional>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace fs = std::filesystem;

namespace kpv {

namespace {

fs::path FsPath(const std::string& utf8) {
    // The char8_t text makes the path constructor read the bytes as UTF-8, where a plain string
    // would be read in the platform's own encoding.
    return fs::path(std::u8string(utf8.begin(), utf8.end()));
}

std::string Utf8Of(const fs::path& path) {
    const std::u8string text = path.u8string();
    return std::string(text.begin(), text.end());
}

std::string WithFinalSlash(std::string folder) {
    // An empty text would become "/", the root, so callers rule it out first.
    if (folder.empty() || folder.back() != '/')
        folder += '/';
    return folder;
}

// Empty means that no folder is settled yet and that the next GetTempDir has to resolve one.
std::optional<std::string>& KeptTempDir() {
    static std::optional<std::string> folder;
    return folder;
}

// Creates folder with owner-only rights, or accepts an existing one that is a real
// folder of this user (never a link), narrowing its rights to the owner.
bool EnsurePrivateFolder(const QString& folder) {
#ifdef Q_OS_UNIX
    const QByteArray path = QFile::encodeName(folder);
    // Creating first and looking afterwards leaves no gap between a test and the creation; only an
    // already existing name goes on to the checks below.
    if (::mkdir(path.constData(), 0700) == 0)
        return true;
    if (errno != EEXIST)
        return false;
    struct stat st {};
    // lstat describes a link itself and not its target, so a link fails the folder test.
    if (::lstat(path.constData(), &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != ::geteuid())
        return false;
    return (st.st_mode & 0777) == 0700 || ::chmod(path.constData(), 0700) == 0;
#else
    return QDir().mkpath(folder);
#endif
}

// A real folder (not a link) that belongs to this user.
bool OwnFolder(const QString& folder) {
#ifdef Q_OS_UNIX
    struct stat st {};
    return ::lstat(QFile::encodeName(folder).constData(), &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == ::geteuid();
#else
    const QFileInfo info(folder);
    return info.isDir() && !info.isSymLink();
#endif
}

// An existing folder is left with the rights it has. A new one is made together with its missing
// parents, and only the last folder is narrowed to its owner.
void CreateOwnerOnly(const QString& folder) {
    if (QFileInfo::exists(folder))
        return;
    QDir().mkpath(folder);
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

std::string LowerCase(const std::string& text) {
    return QString::fromStdString(text).toLower().toStdString();
}

struct Entry {
    QString name;
    fs::path path;
    fs::file_type type;
};

// Walks the tree depth first. folder and folderText name the same place: the first is used for
// access, the second is the prefix of each result and must end in a slash.
void ListInto(const fs::path& folder, const std::string& folderText,
              const std::vector<std::string>& extensions, bool every, std::vector<std::string>& out) {
    std::error_code ec;
    fs::directory_iterator it(folder, ec);
    // A folder that cannot be listed adds nothing and does not stop the rest of the search.
    if (ec)
        return;
    std::vector<Entry> entries;
    for (const fs::directory_entry& e : it) {
        std::error_code typeError;
        // The type of the entry itself, not of a link's target: links are neither listed nor
        // entered, so a link back to a parent cannot make the recursion endless.
        const fs::file_type type = e.symlink_status(typeError).type();
        if (typeError)
            continue;
        entries.push_back({QString::fromStdString(Utf8Of(e.path().filename())), e.path(), type});
    }
    // The system gives entries in no fixed order. Names are compared without case first, then
    // exactly, so that "A" and "a" also have a settled order.
    std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
        const int c = QString::compare(a.name, b.name, Qt::CaseInsensitive);
        return c != 0 ? c < 0 : a.name < b.name;
    });
    for (const Entry& e : entries) {
        const std::string name = e.name.toStdString();
        if (e.type == fs::file_type::directory) {
            ListInto(e.path, folderText + name + "/", extensions, every, out);
        } else if (e.type == fs::file_type::regular) {
            // Only the text after the last dot counts: "x.tar.GZ" gives "gz". A name without a dot
            // has an empty extension, which matches only when the list holds an empty one.
            const std::size_t dot = name.rfind('.');
            const std::string extension = dot == std::string::npos ? std::string() : LowerCase(name.substr(dot + 1));
            const bool wanted = every || std::find(extensions.begin(), extensions.end(), extension) != extensions.end();
            if (wanted)
                out.push_back(folderText + name);
        }
    }
}

std::string ReadFailure(long long asked, long long got) {
    return "Am incercat sa citesc " + std::to_string(asked) + " bytes; Am reusit sa citesc numai " +
           std::to_string(got) + " bytes";
}

// The destination side of CopyFileRaw: a new or truncated file, never reached through a link.
class TDestinationFile {
public:
    explicit TDestinationFile(const std::string& path) : Path_(path) {
#ifdef Q_OS_UNIX
        // Opened through its folder: no link is followed at its name, nor in a folder the
        // program made under its data or temporary folder.
        const QFileInfo where(QString::fromStdString(path));
        // A folder that cannot be opened and a file that cannot be created both end as a negative
        // descriptor, so the caller sees one kind of error, TDestinationError.
        try {
            const TDosarDeschis folder = DeschideDosar(where.path().toStdString());
            Fd_ = ::openat(folder.Descriptor(), QFile::encodeName(where.fileName()).constData(),
                           O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0666);
        } catch (const EroareDosar&) {
            Fd_ = -1;
        }
        if (Fd_ < 0)
            throw TDestinationError("Nu pot crea " + Path_);
#else
        std::error_code ec;
        if (fs::is_symlink(FsPath(path), ec))
            throw TDestinationError("Nu pot crea " + Path_);
        File_.setFileName(QString::fromStdString(path));
        if (!File_.open(QIODevice::WriteOnly | QIODevice::Truncate))
            throw TDestinationError("Nu pot crea " + Path_);
#endif
    }
    TDestinationFile(const TDestinationFile&) = delete;
    TDestinationFile& operator=(const TDestinationFile&) = delete;
    ~TDestinationFile() {
#ifdef Q_OS_UNIX
        // Reached with an open descriptor only when Close was not called, as after a failed write;
        // errors are not reported here because a destructor must not throw.
        if (Fd_ >= 0)
            ::close(Fd_);
#endif
    }

    void Write(const char* data, long long size) {
#ifdef Q_OS_UNIX
        // write may take fewer bytes than asked: if 1000 of 2048 are taken, the next pass sends
        // 1048 from data + 1000. An interrupted call is repeated, while a result of zero is an
        // error, so the loop cannot spin without progress.
        while (size > 0) {
            const ssize_t written = ::write(Fd_, data, static_cast<std::size_t>(size));
            if (written < 0 && errno == EINTR)
                continue;
            if (written <= 0)
                throw TDestinationError("Nu pot scrie in " + Path_);
            data += written;
            size -= written;
        }
#else
        if (File_.write(data, size) != size)
            throw TDestinationError("Nu pot scrie in " + Path_);
#endif
    }

    void Close() {
#ifdef Q_OS_UNIX
        const int fd = Fd_;
        // Cleared before closing, so that the destructor does not close the same number again when
        // the error below is thrown; by then it could belong to another file.
        Fd_ = -1;
        // Some systems report a failed write only at closing, so this result counts as part of the
        // copy.
        if (::close(fd) != 0)
            throw TDestinationError("Nu pot scrie in " + Path_);
#else
        if (!File_.flush())
            throw TDestinationError("Nu pot scrie in " + Path_);
        File_.close();
#endif
    }

private:
    std::string Path_;
#ifdef Q_OS_UNIX
    int Fd_ = -1;
#else
    QFile File_;
#endif
};

} // namespace

// Tries the folder from the settings, then a fixed name under the system's temporary folder, then
// a fresh random name. A chosen folder that is refused is passed over without an error.
std::string ResolveTempDir() {
    const QString chosen = QString::fromStdString(PathSetting("paths/temp"));
    if (!chosen.isEmpty()) {
        // A folder that is a link or someone else's could be swapped or read under us.
        if (!QFileInfo::exists(chosen) && !QFileInfo(chosen).isSymLink())
            CreateOwnerOnly(chosen);
        if (OwnFolder(chosen))
            return WithFinalSlash(chosen.toStdString());
    }
    const QString base = QDir::tempPath();
#ifdef Q_OS_UNIX
    // The user id keeps the folders of several users apart: user 1000 gets a name ending in
    // "/kpv-1000".
    const QString own = base + QStringLiteral("/kpv-") + QString::number(::geteuid());
#else
    const QString own = base + QStringLiteral("/kpv");
#endif
    if (EnsurePrivateFolder(own))
        return WithFinalSlash(own.toStdString());
    // Someone else holds the usual name: take a fresh folder that only we can use.
    QTemporaryDir fresh(base + QStringLiteral("/kpv-XXXXXX"));
    // Otherwise the folder would be deleted when this local object goes out of scope, just as its
    // path is returned.
    fresh.setAutoRemove(false);
    if (!fresh.isValid())
        throw std::runtime_error("Nu pot crea un dosar temporar in " + base.toStdString() + ": " +
                                 fresh.errorString().toStdString());
    return WithFinalSlash(fresh.path().toStdString());
}

bool MakePrivateFolder(const std::string& folder) { return EnsurePrivateFolder(QString::fromStdString(folder)); }

std::string GetTempDir() {
    // Looked at again on every use, before anything is written or deleted in it: a kept
    // folder that has since become a link or someone else's is given up for a fresh one.
    if (KeptTempDir()) {
        std::string folder = *KeptTempDir();
        // The slash has to go before the check: with it, lstat would follow a link to its target
        // and the link would pass as a real folder.
        while (folder.size() > 1 && folder.back() == '/')
            folder.pop_back();
        if (!OwnFolder(QString::fromStdString(folder)))
            KeptTempDir().reset();
    }
    if (!KeptTempDir())
        KeptTempDir() = ResolveTempDir();
    return *KeptTempDir();
}

// An empty text forgets the kept folder, and the next GetTempDir resolves one again. Any other
// folder is created if missing and kept; its owner is checked at the next GetTempDir.
void SetTempDir(const std::string& folder) {
    if (folder.empty()) {
        KeptTempDir().reset();
        return;
    }
    CreateOwnerOnly(QString::fromStdString(folder));
    KeptTempDir() = WithFinalSlash(folder);
}

std::string UniqueTempFileName(const std::string& name, const std::string& extension) {
    std::string folder = GetTempDir();
    while (!folder.empty() && (folder.back() == '/' || folder.back() == '\\'))
        folder.pop_back();
    // With "test_1.bin" and "test_2.bin" present the answer is "test_3.bin". The file is not
    // created here, so a second call before the first name is written gives the same name again.
    for (long long n = 1;; ++n) {
        const std::string candidate = folder + "/" + name + "_" + std::to_string(n) + "." + extension;
        std::error_code ec;
        // The link itself is examined, so a link that leads nowhere still counts as a taken name.
        const fs::file_status status = fs::symlink_status(FsPath(candidate), ec);
        // An unreadable folder answers nothing for every name: take the name, and let
        // whoever writes it meet the real error.
        if (status.type() == fs::file_type::not_found || status.type() == fs::file_type::none)
            return candidate;
    }
}

std::vector<std::string> FindFilesByExt(const std::string& folder, const std::vector<std::string>& extensions) {
    std::vector<std::string> out;
    if (folder.empty())
        return out;
    std::vector<std::string> lowered;
    bool every = false;
    for (const std::string& e : extensions) {
        lowered.push_back(LowerCase(e));
        // One "*" anywhere in the list turns the filter off, whatever else the list holds.
        // Extensions are given without their dot.
        every = every || e == "*";
    }
    ListInto(FsPath(folder), WithFinalSlash(folder), lowered, every, out);
    return out;
}

void CopyFileRaw(const std::string& source, const std::string& destination) {
    QFile in(QString::fromStdString(source));
    if (!in.open(QIODevice::ReadOnly))
        throw std::runtime_error("Nu pot deschide " + source);

    // Truncating the destination would otherwise empty the very file being read.
    std::error_code ec;
    // Compares the identity of the files and not their names, so two paths that reach one file
    // through a link match. A destination that does not exist yet gives false through the error
    // code instead of an exception.
    if (fs::equivalent(FsPath(source), FsPath(destination), ec))
        return;

    // Created only after the source has been opened, so a missing source leaves an existing
    // destination as it was.
    TDestinationFile out(destination);
    constexpr long long kBlock = 2048;
    std::array<char, kBlock> buffer{};
    // The size is taken once: 5000 bytes go as 2048, 2048 and 904. A source that shrinks meanwhile
    // gives a short read and an exception.
    long long remaining = in.size();
    while (remaining > 0) {
        const long long asked = std::min(kBlock, remaining);
        const long long got = in.read(buffer.data(), asked);
        // A failed read returns -1, which the message shows as 0 bytes.
        if (got != asked)
            throw std::runtime_error(ReadFailure(asked, std::max(got, 0LL)));
        out.Write(buffer.data(), got);
        remaining -= got;
    }
    // Closed explicitly because the destructor could not report a failure.
    out.Close();
}

namespace {

// The folder holding path, opened as DeschideDosar does, and the name in it; nothing when
// the folder cannot be opened that way.
std::optional<std::pair<TDosarDeschis, std::string>> FolderAndName(const std::string& path) {
    // Cleaning drops a final slash, so "a/b/" gives the name "b" in folder "a" and not an empty
    // name.
    const QFileInfo where(QDir::cleanPath(QString::fromStdString(path)));
    const std::string name = where.fileName().toStdString();
    if (name.empty() || name == "." || name == "..")
        return std::nullopt;
    try {
        return std::make_pair(DeschideDosar(where.path().toStdString()), name);
    } catch (const EroareDosar&) {
        return std::nullopt;
    }
}

} // namespace

bool DeleteFileForced(const std::string& path) {
    const auto found = FolderAndName(path);
    if (!found)
        return false;
    const auto& [folder, name] = *found;
    const TDosarDeschis::TTip type = folder.Tip(name);
    // True only when something other than a folder was there and StergeFisier reported success; a
    // missing file gives false.
    return type != TDosarDeschis::TTip::Lipsa && type != TDosarDeschis::TTip::Dosar && folder.StergeFisier(name);
}

void DeleteFolderTree(const std::string& folder) {
    // A folder whose parent cannot be opened is left alone, and the caller gets no sign of it.
    if (const auto found = FolderAndName(folder))
        found->first.StergeArbore(found->second);
}

// Starts the program detached and returns its process id at once, not its exit code. The arguments
// go as a list, so one with spaces needs no quotes.
int64_t RunProgram(const std::string& program, const std::vector<std::string>& arguments) {
    QProcess process;
    const QString path = QString::fromStdString(program);
    QStringList args;
    for (const std::string& a : arguments)
        args << QString::fromStdString(a);
    process.setProgram(path);
    process.setArguments(args);
    // The program starts in its own folder, so relative names it uses are looked up there and not
    // in the caller's current folder.
    process.setWorkingDirectory(QFileInfo(path).absolutePath());
    qint64 pid = 0;
    if (!process.startDetached(&pid)) {
        const QString reason = process.errorString();
        throw std::runtime_error(reason.isEmpty() ? "Nu pot porni " + program : reason.toStdString());
    }
    return pid;
}

} // namespace kpv
