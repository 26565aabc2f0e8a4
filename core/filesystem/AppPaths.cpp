/*
 * Decides which folders the program reads its shipped files from and which one it writes the
 * user's data to. Everything starts from ProgramDir: the installed data folder is derived from it,
 * ShippedDirs searches both, and DataDir falls back to a setting when the program's folder will
 * not do. The two overrides are kept in the Servicii() parts and read again on every call, so a
 * new override takes effect at once.
 */
#include "core/filesystem/AppPaths.h"

#include "core/servicii/TServicii.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

namespace kpv {

namespace {
// An empty text means that no override is set; the getters then work the folder out.
struct TDosareImpuse final : TServicii::TParte {
    std::string Program;
    std::string DateInstalate;
};

std::string& ProgramDirOverride() { return Servicii().Parte<TDosareImpuse>().Program; }

std::string WithoutFinalSlash(std::string Folder) {
    // The size test keeps the root folder: "/a//" becomes "/a", but "/" stays "/".
    while (Folder.size() > 1 && Folder.back() == '/')
        Folder.pop_back();
    return Folder;
}
std::string& InstalledDataDirOverride() { return Servicii().Parte<TDosareImpuse>().DateInstalate; }

// The data folder as the install lays it out beside the program's folder: found relative to
// the executable, so a program installed under any prefix finds it.
std::string DataDirBesideProgram() {
    // Cleaning folds the "..": a program in /usr/bin with the relative part ../share/x gives
    // /usr/share/x.
    return QDir::cleanPath(QString::fromStdString(JoinPath(ProgramDir(), KPV_DATADIR_FROM_BINDIR))).toStdString();
}

// An installed program folder (/usr/bin) is shared by every user and program: nothing of the
// user's is written there, even by a user who may.
bool IsInstalledProgramDir() { return QFileInfo(QString::fromStdString(DataDirBesideProgram())).isDir(); }
} // namespace

std::string InstalledDataDir() {
    if (!InstalledDataDirOverride().empty())
        return InstalledDataDirOverride();
    return DataDirBesideProgram();
}

void SetInstalledDataDir(const std::string& Folder) {
    InstalledDataDirOverride() = Folder.empty() ? std::string() : WithoutFinalSlash(Folder);
}

std::vector<std::string> ShippedDirs() {
    std::vector<std::string> Folders;
    for (const std::string& folder : {ProgramDir(), InstalledDataDir()}) {
        if (folder.empty() || !QFileInfo(QString::fromStdString(folder)).isDir())
            continue;
        // Folders are compared by canonical path, so one reached through a link or another
        // spelling is listed once, under its first spelling.
        const QString Canonical = QFileInfo(QString::fromStdString(folder)).canonicalFilePath();
        bool Seen = false;
        for (const std::string& Other : Folders)
            Seen = Seen || QFileInfo(QString::fromStdString(Other)).canonicalFilePath() == Canonical;
        if (!Seen)
            Folders.push_back(folder);
    }
    return Folders;
}

std::string ShippedFile(const std::string& Name) {
    for (const std::string& Folder : ShippedDirs()) {
        const std::string Path = JoinPath(Folder, Name);
        if (QFileInfo(QString::fromStdString(Path)).isFile())
            return Path;
    }
    // Nothing was found, but the caller still gets a full path to try to open or to name in a
    // message.
    return JoinPath(ProgramDir(), Name);
}

std::string ProgramDir() {
    if (!ProgramDirOverride().empty())
        return ProgramDirOverride();
    // applicationDirPath needs an application object; before one exists the current folder stands
    // in, so the answer can change once it is created.
    if (QCoreApplication::instance() == nullptr)
        return WithoutFinalSlash(QDir::currentPath().toStdString());
    return WithoutFinalSlash(QCoreApplication::applicationDirPath().toStdString());
}

void SetProgramDir(const std::string& Folder) {
    ProgramDirOverride() = Folder.empty() ? std::string() : WithoutFinalSlash(Folder);
}

std::string DataDir() {
    const std::string Program = ProgramDir();
    const QFileInfo Info(QString::fromStdString(Program));
    // The installed test looks only beside the program's folder, so SetInstalledDataDir has no
    // influence on where the user's data goes.
    if (Info.isDir() && Info.isWritable() && !IsInstalledProgramDir())
        return Program;
    const std::string Folder =
        PathSetting("paths/data", QStandardPaths::writableLocation(QStandardPaths::AppDataLocation).toStdString());
    QDir().mkpath(QString::fromStdString(Folder));
    return Folder;
}

std::string JoinPath(const std::string& Folder, const std::string& Name) {
    if (Folder.empty())
        return Name;
    if (Folder.back() == '/')
        return Folder + Name;
    return Folder + "/" + Name;
}

std::string PathSetting(const char* Key, const std::string& Fallback) {
    // The fallback stands in only for an absent key and is cleaned in the same way as a stored
    // value.
    const QString Value = QSettings().value(QLatin1String(Key), QString::fromStdString(Fallback)).toString();
    return QDir::cleanPath(Value).toStdString();
}

} // namespace kpv
