/*
 * Supplies the temporary folder, free file names in it, file search by extension, raw copying,
 * deletion and the starting of programs. The temporary folder is chosen by ResolveTempDir, kept in
 * a Servicii() part and checked again by each GetTempDir, on which UniqueTempFileName builds. On
 * Unix, writing goes through a folder opened with DeschideDosar instead of a plain path, and
 * deletion does so on every platform, so that links are not followed by surprise. Paths come in
 * and go out as UTF-8 text.
 */
#include "core/filesystem/FileSystem.h"

#include "core/filesystem/AppPaths.h"
#include "core/filesystem/TDosarDeschis.h"
#include "core/servicii/TServicii.h"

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

namespace kpv {

namespace fs = std::filesystem;

namespace {

// Going through u8string tells the path class that the bytes are UTF-8; a plain char string would
// be read in the platform's own narrow encoding.
fs::path FsPath(const std::string& Utf8) { return fs::path(std::u8string(Utf8.begin(), Utf8.end())); }

std::string Utf8Of(const fs::path& Path) {
    const std::u8string Text = Path.u8string();
    return std::string(Text.begin(), Text.end());
}

std::string WithFinalSlash(std::string Folder) {
    if (Folder.empty() || Folder.back() != '/')
        Folder += '/';
    return Folder;
}

// No value means that no folder has been chosen yet, or that the last one was given up; GetTempDir
// then resolves one.
struct TDosarTemporarPastrat final : TServicii::TParte {
    std::optional<std::string> Dosar;
};

std::optional<std::string>& KeptTempDir() { return Servicii().Parte<TDosarTemporarPastrat>().Dosar; }

// Creates folder with owner-only rights, or accepts an existing one that is a real
// folder of this user (never a link), narrowing its rights to the owner.
bool EnsurePrivateFolder(const QString& Folder) {
#ifdef Q_OS_UNIX
    const QByteArray Path = QFile::encodeName(Folder);
    // Creating first and asking afterwards leaves no gap between a test and the creation, and the
    // folder has its narrow rights from the start.
    if (::mkdir(Path.constData(), 0700) == 0)
        return true;
    if (errno != EEXIST)
        return false;
    struct stat st {};
    // lstat looks at the name itself, so a link is seen as a link and refused even when it leads
    // to a folder of this user.
    if (::lstat(Path.constData(), &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != ::geteuid())
        return false;
    // chmod is called only when the rights differ: a folder with 0755 is narrowed to 0700, and if
    // that fails the folder is refused.
    return (st.st_mode & 0777) == 0700 || ::chmod(Path.constData(), 0700) == 0;
#else
    return QDir().mkpath(Folder);
#endif
}

// A real folder (not a link) that belongs to this user.
bool OwnFolder(const QString& Folder) {
#ifdef Q_OS_UNIX
    struct stat st {};
    return ::lstat(QFile::encodeName(Folder).constData(), &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == ::geteuid();
#else
    const QFileInfo info(Folder);
    return info.isDir() && !info.isSymLink();
#endif
}

// An existing folder is left as it is, rights included. Missing parents are created too, but only
// the last folder has its rights narrowed.
void CreateOwnerOnly(const QString& Folder) {
    if (QFileInfo::exists(Folder))
        return;
    QDir().mkpath(Folder);
    QFile::setPermissions(Folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

std::string LowerCase(const std::string& Text) { return QString::fromStdString(Text).toLower().toStdString(); }

struct Entry {
    QString Name;
    fs::path Path;
    fs::file_type Type;
};

// Appends the matching files of Folder and its subfolders to Out. FolderText is the same folder as
// the text to put before each name and must end in "/". A folder that cannot be opened adds
// nothing and does not stop the search.
void ListInto(const fs::path& Folder, const std::string& FolderText, const std::vector<std::string>& Extensions,
              bool Every, std::vector<std::string>& Out) {
    std::error_code Ec;
    fs::directory_iterator It(Folder, Ec);
    if (Ec)
        return;
    std::vector<Entry> Entries;
    for (const fs::directory_entry& E : It) {
        std::error_code TypeError;
        // symlink_status does not follow links, so a linked file or folder is neither directory
        // nor regular below and is left out. This also keeps a link to a parent folder from
        // causing endless recursion.
        const fs::file_type Type = E.symlink_status(TypeError).type();
        if (TypeError)
            continue;
        Entries.push_back({QString::fromStdString(Utf8Of(E.path().filename())), E.path(), Type});
    }
    // The iterator gives no fixed order, so entries are sorted without regard to case. Names that
    // differ only in case, such as "A" and "a", are then ordered by exact comparison, which keeps
    // the result repeatable.
    std::sort(Entries.begin(), Entries.end(), [](const Entry& A, const Entry& B) {
        const int C = QString::compare(A.Name, B.Name, Qt::CaseInsensitive);
        return C != 0 ? C < 0 : A.Name < B.Name;
    });
    for (const Entry& E : Entries) {
        const std::string Name = E.Name.toStdString();
        if (E.Type == fs::file_type::directory) {
            // The subfolder's files are added here, at the place of its name among its neighbours.
            ListInto(E.Path, FolderText + Name + "/", Extensions, Every, Out);
        } else if (E.Type == fs::file_type::regular) {
            const std::size_t Dot = Name.rfind('.');
            // Only the text after the last dot counts, in lower case: "a.tar.GZ" has the extension
            // "gz". A name without a dot has an empty one.
            const std::string Extension = Dot == std::string::npos ? std::string() : LowerCase(Name.substr(Dot + 1));
            const bool Wanted = Every || std::find(Extensions.begin(), Extensions.end(), Extension) != Extensions.end();
            if (Wanted)
                Out.push_back(FolderText + Name);
        }
    }
}

std::string ReadFailure(long long Asked, long long Got) {
    return "Am incercat sa citesc " + std::to_string(Asked) + " bytes; Am reusit sa citesc numai " +
           std::to_string(Got) + " bytes";
}

// The destination side of CopyFileRaw: a new or truncated file, never reached through a link.
class TDestinationFile {
public:
    explicit TDestinationFile(const std::string& Path) : Path_(Path) {
#ifdef Q_OS_UNIX
        // Opened through its folder: no link is followed at its name, nor in a folder the
        // program made under its data or temporary folder.
        const QFileInfo Where(QString::fromStdString(Path));
        try {
            const TDosarDeschis Folder = DeschideDosar(Where.path().toStdString());
            // O_NOFOLLOW makes the open fail when the name is a link. The folder's descriptor may
            // be closed afterwards, since the new file has a descriptor of its own.
            Fd_ = ::openat(Folder.Descriptor(), QFile::encodeName(Where.fileName()).constData(),
                           O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0666);
        } catch (const EroareDosar&) {
            // A refused folder is brought to the same state as a failed open, so both end in the
            // one TDestinationError below.
            Fd_ = -1;
        }
        if (Fd_ < 0)
            throw TDestinationError("Nu pot crea " + Path_);
#else
        std::error_code ec;
        if (fs::is_symlink(FsPath(Path), ec))
            throw TDestinationError("Nu pot crea " + Path_);
        File_.setFileName(QString::fromStdString(Path));
        if (!File_.open(QIODevice::WriteOnly | QIODevice::Truncate))
            throw TDestinationError("Nu pot crea " + Path_);
#endif
    }
    TDestinationFile(const TDestinationFile&) = delete;
    TDestinationFile& operator=(const TDestinationFile&) = delete;
    ~TDestinationFile() {
#ifdef Q_OS_UNIX
        if (Fd_ >= 0)
            ::close(Fd_);
#endif
    }

    // Returns only when all Size bytes have been handed over; otherwise it throws
    // TDestinationError.
    void Write(const char* Data, long long Size) {
#ifdef Q_OS_UNIX
        while (Size > 0) {
            const ssize_t Written = ::write(Fd_, Data, static_cast<std::size_t>(Size));
            // A signal that arrived before anything was written is no failure, so the same bytes
            // are tried again.
            if (Written < 0 && errno == EINTR)
                continue;
            if (Written <= 0)
                throw TDestinationError("Nu pot scrie in " + Path_);
            // write may take less than it was given: if 1500 of 2048 bytes go out, the next pass
            // sends the other 548.
            Data += Written;
            Size -= Written;
        }
#else
        if (File_.write(Data, Size) != Size)
            throw TDestinationError("Nu pot scrie in " + Path_);
#endif
    }

    void Close() {
#ifdef Q_OS_UNIX
        // The member is cleared before closing, so the destructor does not close the same
        // descriptor a second time when this throws. Some write errors are reported only by close,
        // which is why a copy must end with Close and not rely on the destructor.
        const int Fd = Fd_;
        Fd_ = -1;
        if (::close(Fd) != 0)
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

// Tries the folder from the setting, then a fixed folder per user under the system's temporary
// folder, then a fresh one with a random name. It throws only when the last cannot be created
// either. The result ends in "/".
std::string ResolveTempDir() {
    const QString Chosen = QString::fromStdString(PathSetting("paths/temp"));
    if (!Chosen.isEmpty()) {
        // A folder that is a link or someone else's could be swapped or read under us.
        if (!QFileInfo::exists(Chosen) && !QFileInfo(Chosen).isSymLink())
            CreateOwnerOnly(Chosen);
        // A chosen folder that fails this test is passed over without a message and the usual one
        // is taken.
        if (OwnFolder(Chosen))
            return WithFinalSlash(Chosen.toStdString());
    }
    const QString Base = QDir::tempPath();
#ifdef Q_OS_UNIX
    const QString Own = Base + QStringLiteral("/kpv-") + QString::number(::geteuid());
#else
    const QString Own = Base + QStringLiteral("/kpv");
#endif
    if (EnsurePrivateFolder(Own))
        return WithFinalSlash(Own.toStdString());
    // Someone else holds the usual name: take a fresh folder that only we can use.
    QTemporaryDir Fresh(Base + QStringLiteral("/kpv-XXXXXX"));
    // The folder must outlive this local object, which would otherwise delete it on return.
    Fresh.setAutoRemove(false);
    if (!Fresh.isValid())
        throw std::runtime_error("Nu pot crea un dosar temporar in " + Base.toStdString() + ": " +
                                 Fresh.errorString().toStdString());
    return WithFinalSlash(Fresh.path().toStdString());
}

bool MakePrivateFolder(const std::string& Folder) { return EnsurePrivateFolder(QString::fromStdString(Folder)); }

std::string GetTempDir() {
    // Looked at again on every use, before anything is written or deleted in it: a kept
    // folder that has since become a link or someone else's is given up for a fresh one.
    if (KeptTempDir()) {
        // The final slash has to go before the check: with it, lstat would follow a link and
        // report the folder behind it.
        std::string Folder = *KeptTempDir();
        while (Folder.size() > 1 && Folder.back() == '/')
            Folder.pop_back();
        if (!OwnFolder(QString::fromStdString(Folder)))
            KeptTempDir().reset();
    }
    if (!KeptTempDir())
        KeptTempDir() = ResolveTempDir();
    return *KeptTempDir();
}

// An empty text drops the kept folder, so the next GetTempDir resolves a new one. Another folder
// is kept without a check here; GetTempDir makes it on the next use and replaces the folder if it
// fails.
void SetTempDir(const std::string& Folder) {
    if (Folder.empty()) {
        KeptTempDir().reset();
        return;
    }
    CreateOwnerOnly(QString::fromStdString(Folder));
    KeptTempDir() = WithFinalSlash(Folder);
}

std::string UniqueTempFileName(const std::string& Name, const std::string& Extension) {
    std::string Folder = GetTempDir();
    while (!Folder.empty() && (Folder.back() == '/' || Folder.back() == '\\'))
        Folder.pop_back();
    for (long long N = 1;; ++N) {
        const std::string Candidate = Folder + "/" + Name + "_" + std::to_string(N) + "." + Extension;
        std::error_code Ec;
        // Links are not followed, so a link that leads nowhere still counts as a taken name.
        const fs::file_status Status = fs::symlink_status(FsPath(Candidate), Ec);
        // An unreadable folder answers nothing for every name: take the name, and let
        // whoever writes it meet the real error.
        if (Status.type() == fs::file_type::not_found || Status.type() == fs::file_type::none)
            return Candidate;
    }
}

// Extensions are given without the dot and in any case; "*" among them takes every regular file.
// An empty list finds nothing.
std::vector<std::string> FindFilesByExt(const std::string& Folder, const std::vector<std::string>& Extensions) {
    std::vector<std::string> Out;
    if (Folder.empty())
        return Out;
    std::vector<std::string> Lowered;
    bool Every = false;
    for (const std::string& E : Extensions) {
        Lowered.push_back(LowerCase(E));
        Every = Every || E == "*";
    }
    ListInto(FsPath(Folder), WithFinalSlash(Folder), Lowered, Every, Out);
    return Out;
}

// Copies the bytes and nothing else, such as rights or times. The source is opened first, so a
// missing source leaves the destination untouched. A failure later on leaves the destination
// partly written, and removing it is up to the caller.
void CopyFileRaw(const std::string& Source, const std::string& Destination) {
    QFile In(QString::fromStdString(Source));
    if (!In.open(QIODevice::ReadOnly))
        throw std::runtime_error("Nu pot deschide " + Source);

    // Truncating the destination would otherwise empty the very file being read.
    std::error_code Ec;
    // A destination that does not exist yet sets Ec and gives false, so copying goes on.
    if (fs::equivalent(FsPath(Source), FsPath(Destination), Ec))
        return;

    TDestinationFile Out(Destination);
    constexpr long long Block = 2048;
    std::array<char, Block> Buffer{};
    // The length is fixed at the start: 5000 bytes go as 2048, 2048 and 904. A source that shrinks
    // meanwhile ends in ReadFailure.
    long long Remaining = In.size();
    while (Remaining > 0) {
        const long long Asked = std::min(Block, Remaining);
        const long long Got = In.read(Buffer.data(), Asked);
        // A failed read returns -1, which the message shows as 0 bytes.
        if (Got != Asked)
            throw std::runtime_error(ReadFailure(Asked, std::max(Got, 0LL)));
        Out.Write(Buffer.data(), Got);
        Remaining -= Got;
    }
    // Closed explicitly so that a late write error reaches the caller as an exception.
    Out.Close();
}

namespace {

// The folder holding path, opened as DeschideDosar does, and the name in it; nothing when
// the folder cannot be opened that way.
std::optional<std::pair<TDosarDeschis, std::string>> FolderAndName(const std::string& Path) {
    // Cleaning removes a final slash, so "a/b/" gives the folder "a" and the name "b". The root
    // folder leaves no name and is refused below.
    const QFileInfo Where(QDir::cleanPath(QString::fromStdString(Path)));
    const std::string Name = Where.fileName().toStdString();
    if (Name.empty() || Name == "." || Name == "..")
        return std::nullopt;
    try {
        return std::make_pair(DeschideDosar(Where.path().toStdString()), Name);
    } catch (const EroareDosar&) {
        return std::nullopt;
    }
}

} // namespace

// Returns true only when StergeFisier reports success. A missing name, a folder or a parent that
// cannot be opened gives false without an exception.
bool DeleteFileForced(const std::string& Path) {
    const auto Found = FolderAndName(Path);
    if (!Found)
        return false;
    const auto& [Folder, Name] = *Found;
    const TDosarDeschis::TTip Type = Folder.Tip(Name);
    return Type != TDosarDeschis::TTip::Lipsa && Type != TDosarDeschis::TTip::Dosar && Folder.StergeFisier(Name);
}

// When the parent folder cannot be opened, nothing is deleted and the caller is not told.
void DeleteFolderTree(const std::string& Folder) {
    if (const auto Found = FolderAndName(Folder))
        Found->first.StergeArbore(Found->second);
}

// Starts the program and returns its process number without waiting for it to end. The arguments
// go over as a list and not through a shell, so spaces in them need no quoting.
int64_t RunProgram(const std::string& Program, const std::vector<std::string>& Arguments) {
    QProcess Process;
    const QString Path = QString::fromStdString(Program);
    QStringList Args;
    for (const std::string& A : Arguments)
        Args << QString::fromStdString(A);
    Process.setProgram(Path);
    Process.setArguments(Args);
    // The program runs in its own folder, so relative paths in Arguments are resolved from there
    // and not from the caller's current folder.
    Process.setWorkingDirectory(QFileInfo(Path).absolutePath());
    qint64 Pid = 0;
    if (!Process.startDetached(&Pid)) {
        const QString Reason = Process.errorString();
        throw std::runtime_error(Reason.isEmpty() ? "Nu pot porni " + Program : Reason.toStdString());
    }
    return Pid;
}

} // namespace kpv
