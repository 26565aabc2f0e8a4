/*
 * Copies a file into the folder that serves as the diskette, then checks the copy by reading it
 * back. The user confirms first and is asked again until the folder is ready; an old copy is
 * deleted, the file is copied, and the result is copied to a temporary file and compared with the
 * source. Cancelling returns quietly, most failures are thrown as runtime_error, and an old copy
 * that cannot be deleted is reported in a dialog. The state test and the copy step can be replaced
 * through the access argument.
 */
#include "core/files/Diskette.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStorageInfo>

#include <stdexcept>

#include "core/files/AppPaths.h"
#include "core/files/FileSystem.h"
#include "core/files/TDosarDeschis.h"

namespace kpv {

namespace {

constexpr const char* kInsertDiskette = "Introduceti o discheta in unitate.";
constexpr const char* kNoDiskette =
    "Nu exista nici o discheta in unitate.\r\nIntroduceti o discheta in unitate si apasati \r\n"
    "butonul \"OK\" pentru a continua.";
constexpr const char* kDamagedDiskette =
    "Discheta din unitate este defecta sau nu este formatata. \r\nIntroduceti in unitate o discheta "
    "noua si apasati butonul \"OK\" \r\npentru a continua.";
constexpr const char* kWriteProtected =
    "Copierea pe discheta a esuat. Discheta este protejata la scriere sau este defecta.";
constexpr const char* kReadsBackDifferent =
    "Copierea pe discheta a esuat. Discheta este defecta - inlocuiti discheta si incercati inca o data!";
constexpr const char* kSuccess = "Copierea pe discheta s-a finalizat cu succes.";

bool Exists(const std::string& path) {
    // A link counts as present, even when it leads nowhere.
    const QFileInfo info(QString::fromStdString(path));
    return info.exists() || info.isSymLink();
}

bool SameContents(const std::string& a, const std::string& b) {
    QFile fa(QString::fromStdString(a));
    QFile fb(QString::fromStdString(b));
    // A file that cannot be opened counts as different. Equal sizes are settled here, so the loop
    // below can count down one size for both files; two empty files are equal.
    if (!fa.open(QIODevice::ReadOnly) || !fb.open(QIODevice::ReadOnly) || fa.size() != fb.size())
        return false;
    qint64 remaining = fa.size();
    while (remaining > 0) {
        // 150000 bytes are compared as 65536, 65536 and 18928. A read shorter than the block
        // counts as a difference.
        const qint64 block = std::min<qint64>(remaining, 64 * 1024);
        const QByteArray ba = fa.read(block);
        const QByteArray bb = fb.read(block);
        if (ba.size() != block || ba != bb)
            return false;
        remaining -= block;
    }
    return true;
}

// Deletes the file when the scope ends, by return or by exception. It cannot be copied, because
// each copy would delete the same path.
class TTempFileGuard {
public:
    explicit TTempFileGuard(std::string path) : Path_(std::move(path)) {}
    TTempFileGuard(const TTempFileGuard&) = delete;
    TTempFileGuard& operator=(const TTempFileGuard&) = delete;
    ~TTempFileGuard() { DeleteFileForced(Path_); }

private:
    std::string Path_;
};

} // namespace

// The default is worked out even when the setting exists, so this call can create the data folder
// as a side effect of DataDir.
std::string DisketteFolder() { return PathSetting("diskette/path", JoinPath(DataDir(), "A")); }

std::string DisketteFolderLine(const std::string& folder) { return "Discheta este dosarul \"" + folder + "\"."; }

// The order of the tests picks the answer: a missing path is an absent diskette, while a path that
// is no folder is a damaged one. Ready means that the folder can be listed and entered, not that
// it can be written; that shows only when deleting or copying.
int DisketteState(const std::string& folder) {
    const QString path = QString::fromStdString(folder);
    const QFileInfo info(path);
    if (!info.exists())
        return DisketteAbsent;
    if (!info.isDir())
        return DisketteDamaged;
    const QStorageInfo volume(path);
    if (!volume.isValid() || !volume.isReady())
        return DisketteAbsent;
    if (!info.isReadable() || !info.isExecutable())
        return DisketteDamaged;
    return DisketteReady;
}

int DisketteState() { return DisketteState(DisketteFolder()); }

void CopyFileToDiskette(const std::string& source, const std::string& destination, IDialogService& dialogs,
                        const TDisketteAccess& access) {
    // An empty function in access selects the real step, so a caller may replace either one alone.
    const auto state = access.State ? access.State : [] { return DisketteState(); };
    const auto copy = access.Copy ? access.Copy : CopyFileRaw;
    const std::string folderLine =
        "\r\n" + DisketteFolderLine(QFileInfo(QString::fromStdString(destination)).absolutePath().toStdString());
    const auto withFolder = [&folderLine](const std::string& text) { return text + folderLine; };

    if (dialogs.Ask(withFolder(kInsertDiskette), TMessageKind::Information, ButtonOk | ButtonCancel) != ResultOk)
        return;
    if (!QFileInfo(QString::fromStdString(source)).isFile())
        throw std::runtime_error("Fisierul " + source + " nu exista!");

    // The state is read anew after every OK, so the loop ends only with a ready diskette or a
    // refusal.
    for (;;) {
        const int s = state();
        if (s == DisketteReady)
            break;
        const char* question = s == DisketteDamaged ? kDamagedDiskette : kNoDiskette;
        if (dialogs.Ask(withFolder(question), TMessageKind::Warning, ButtonOk | ButtonCancel) != ResultOk)
            return;
    }

    // A statement opened from the diskette itself is already there: deleting the old copy
    // would delete the statement.
    const bool sameFile = QFileInfo(QString::fromStdString(source)).canonicalFilePath() ==
                          QFileInfo(QString::fromStdString(destination)).canonicalFilePath();
    // The canonical path of a destination that does not exist is empty, so a first copy is not
    // mistaken for the same file.
    if (!sameFile) {
        // The folder is opened before anything in it is deleted or written: a link planted
        // at "A" in the data folder is refused, and the old copy is deleted through it.
        const QFileInfo where(QString::fromStdString(destination));
        const TDosarDeschis folder = DeschideDosar(where.path().toStdString());
        const std::string name = where.fileName().toStdString();
        if (folder.Tip(name) != TDosarDeschis::TTip::Lipsa) {
            folder.StergeFisier(name);
            // The name is looked up again after the deletion, and what is found there decides, not
            // the result of StergeFisier.
            if (folder.Tip(name) != TDosarDeschis::TTip::Lipsa) {
                dialogs.Ask(withFolder("Nu pot sterge fisierul " + destination + ". Discheta este protejata la scriere."),
                            TMessageKind::Error, ButtonOk);
                return;
            }
        }
        try {
            // Only destination errors become the write-protection message; a failure to read the
            // source passes on with its own text.
            copy(source, destination);
        } catch (const TDestinationError&) {
            throw std::runtime_error(withFolder(kWriteProtected));
        }
    }

    const std::string readBack = UniqueTempFileName("test", "bin");
    // Set up before the file exists, so that a read-back that fails halfway is removed too.
    const TTempFileGuard removeReadBack(readBack);
    if (!Exists(destination))
        throw std::runtime_error(withFolder(kWriteProtected));
    // This also runs when source and destination are the same file, which then only shows that it
    // can be read in full.
    copy(destination, readBack);
    if (!Exists(readBack))
        throw std::runtime_error(withFolder(kWriteProtected));
    if (!SameContents(source, readBack))
        throw std::runtime_error(withFolder(kReadsBackDifferent));
    dialogs.Ask(withFolder(kSuccess), TMessageKind::Information, ButtonOk);
}

} // namespace kpv
