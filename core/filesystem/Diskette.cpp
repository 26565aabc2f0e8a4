/*
 * Copies a file to a folder that plays the part of a diskette and proves the copy by reading it
 * back. CopyFileToDiskette talks to the user through the dialog service, polls the state until the
 * folder is ready, clears away the old copy, writes the new one and compares a temporary read-back
 * with the source. Cancelling ends it quietly, while most failures leave as exceptions carrying
 * the folder's name. The state and copy steps can be replaced through TDisketteAccess.
 */
#include "core/filesystem/Diskette.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStorageInfo>

#include <stdexcept>

#include "core/filesystem/AppPaths.h"
#include "core/filesystem/FileSystem.h"
#include "core/filesystem/TDosarDeschis.h"

namespace kpv {

namespace {

constexpr const char* InsertDiskette = "Introduceti o discheta in unitate.";
constexpr const char* NoDiskette =
    "Nu exista nici o discheta in unitate.\r\nIntroduceti o discheta in unitate si apasati \r\n"
    "butonul \"OK\" pentru a continua.";
constexpr const char* DamagedDiskette =
    "Discheta din unitate este defecta sau nu este formatata. \r\nIntroduceti in unitate o discheta "
    "noua si apasati butonul \"OK\" \r\npentru a continua.";
constexpr const char* WriteProtected =
    "Copierea pe discheta a esuat. Discheta este protejata la scriere sau este defecta.";
constexpr const char* ReadsBackDifferent =
    "Copierea pe discheta a esuat. Discheta este defecta - inlocuiti discheta si incercati inca o data!";
constexpr const char* Success = "Copierea pe discheta s-a finalizat cu succes.";

bool Exists(const std::string& Path) {
    // A link counts as present, even when it leads nowhere.
    const QFileInfo Info(QString::fromStdString(Path));
    return Info.exists() || Info.isSymLink();
}

// Compares sizes first and then the bytes, block by block. A file that cannot be opened or that
// ends early counts as different; two empty files count as equal.
bool SameContents(const std::string& A, const std::string& B) {
    QFile Fa(QString::fromStdString(A));
    QFile Fb(QString::fromStdString(B));
    if (!Fa.open(QIODevice::ReadOnly) || !Fb.open(QIODevice::ReadOnly) || Fa.size() != Fb.size())
        return false;
    qint64 Remaining = Fa.size();
    while (Remaining > 0) {
        // The last block is only what is left: 100000 bytes are read as 65536 and then 34464, so a
        // shorter read means a failure and not the end of the file.
        const qint64 Block = std::min<qint64>(Remaining, 64 * 1024);
        const QByteArray Ba = Fa.read(Block);
        const QByteArray Bb = Fb.read(Block);
        if (Ba.size() != Block || Ba != Bb)
            return false;
        Remaining -= Block;
    }
    return true;
}

// Deletes the file at Path_ when the scope ends, also when an exception passes through. Copying is
// barred because two guards would both delete the same file.
class TTempFileGuard {
public:
    explicit TTempFileGuard(std::string Path) : Path_(std::move(Path)) {}
    TTempFileGuard(const TTempFileGuard&) = delete;
    TTempFileGuard& operator=(const TTempFileGuard&) = delete;
    ~TTempFileGuard() { DeleteFileForced(Path_); }

private:
    std::string Path_;
};

} // namespace

std::string DisketteFolder() { return PathSetting("diskette/path", JoinPath(DataDir(), "A")); }

std::string DisketteFolderLine(const std::string& Folder) { return "Discheta este dosarul \"" + Folder + "\"."; }

int DisketteState(const std::string& Folder) {
    const QString Path = QString::fromStdString(Folder);
    const QFileInfo Info(Path);
    // A link that leads nowhere also fails this test and is reported as absent.
    if (!Info.exists())
        return DisketteAbsent;
    if (!Info.isDir())
        return DisketteDamaged;
    // The volume is asked before the rights, so a drive that is not ready is reported as absent
    // rather than damaged.
    const QStorageInfo Volume(Path);
    if (!Volume.isValid() || !Volume.isReady())
        return DisketteAbsent;
    if (!Info.isReadable() || !Info.isExecutable())
        return DisketteDamaged;
    return DisketteReady;
}

int DisketteState() { return DisketteState(DisketteFolder()); }

void CopyFileToDiskette(const std::string& Source, const std::string& Destination, IDialogService& Dialogs,
                        const TDisketteAccess& Access) {
    // The lambda picks the overload without parameters; the bare name DisketteState would be
    // ambiguous here.
    const auto State = Access.State ? Access.State : [] { return DisketteState(); };
    const auto Copy = Access.Copy ? Access.Copy : CopyFileRaw;
    const std::string FolderLine =
        "\r\n" + DisketteFolderLine(QFileInfo(QString::fromStdString(Destination)).absolutePath().toStdString());
    const auto WithFolder = [&FolderLine](const std::string& Text) { return Text + FolderLine; };

    if (Dialogs.Ask(WithFolder(InsertDiskette), TMessageKind::Information, ButtonOk | ButtonCancel) != ResultOk)
        return;
    // Tested only after the first question, so a user who cancels gets no error about a missing
    // source.
    if (!QFileInfo(QString::fromStdString(Source)).isFile())
        throw std::runtime_error("Fisierul " + Source + " nu exista!");

    // The state is read anew after each OK, so the user can change the diskette and go on; any
    // other answer leaves before anything is deleted or written.
    for (;;) {
        const int S = State();
        if (S == DisketteReady)
            break;
        const char* Question = S == DisketteDamaged ? DamagedDiskette : NoDiskette;
        if (Dialogs.Ask(WithFolder(Question), TMessageKind::Warning, ButtonOk | ButtonCancel) != ResultOk)
            return;
    }

    // A statement opened from the diskette itself is already there: deleting the old copy
    // would delete the statement.
    const bool SameFile = QFileInfo(QString::fromStdString(Source)).canonicalFilePath() ==
                          QFileInfo(QString::fromStdString(Destination)).canonicalFilePath();
    // The source exists, so its canonical path is not empty, whereas a missing destination gives
    // an empty one. The two therefore match only when both lead to the same existing file.
    if (!SameFile) {
        // The folder is opened before anything in it is deleted or written: a link planted
        // at "A" in the data folder is refused, and the old copy is deleted through it.
        const QFileInfo Where(QString::fromStdString(Destination));
        const TDosarDeschis Folder = DeschideDosar(Where.path().toStdString());
        const std::string Name = Where.fileName().toStdString();
        if (Folder.Tip(Name) != TDosarDeschis::TTip::Lipsa) {
            Folder.StergeFisier(Name);
            // Whether the deletion worked is judged by looking at the name again, not by what
            // StergeFisier returns.
            if (Folder.Tip(Name) != TDosarDeschis::TTip::Lipsa) {
                Dialogs.Ask(
                    WithFolder("Nu pot sterge fisierul " + Destination + ". Discheta este protejata la scriere."),
                    TMessageKind::Error, ButtonOk);
                return;
            }
        }
        // Only trouble at the destination is put down to the diskette; errors at the source pass
        // through with their own text.
        try {
            Copy(Source, Destination);
        } catch (const TDestinationError&) {
            throw std::runtime_error(WithFolder(WriteProtected));
        }
    }

    const std::string ReadBack = UniqueTempFileName("test", "bin");
    // Set up before the read-back copy begins, so a partly written temporary file is removed as
    // well.
    const TTempFileGuard RemoveReadBack(ReadBack);
    if (!Exists(Destination))
        throw std::runtime_error(WithFolder(WriteProtected));
    // Reads what now stands at the destination, also when the source is that very file and nothing
    // was copied.
    Copy(Destination, ReadBack);
    if (!Exists(ReadBack))
        throw std::runtime_error(WithFolder(WriteProtected));
    if (!SameContents(Source, ReadBack))
        throw std::runtime_error(WithFolder(ReadsBackDifferent));
    Dialogs.Ask(WithFolder(Success), TMessageKind::Information, ButtonOk);
}

} // namespace kpv
