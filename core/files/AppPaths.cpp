/*
 * Decides which folders shipped files are read from and which folder data is written to. A folder
 * set by override wins over the one taken from Qt or from the build, and both overrides sit in one
 * part of the shared services object. Shipped files are looked for in the program folder first and
 * then in the installed data folder. Data goes to the program folder when that can be written, and
 * otherwise to a folder read from the settings.
 */
#include "core/files/AppPaths.h"

#include "core/servicii/TServicii.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

namespace kpv {

namespace {
struct TDosareImpuse final : TServicii::TParte {
    std::string Program;
    std::string DateInstalate;
};

std::string& ProgramDirOverride() { return Servicii().Parte<TDosareImpuse>().Program; }

std::string WithoutFinalSlash(std::string folder) {
    // A lone "/" is kept, since the root would otherwise become an empty path: "/opt/x//" gives
    // "/opt/x", "/" stays "/".
    while (folder.size() > 1 && folder.back() == '/')
        folder.pop_back();
    return folder;
}
std::string& InstalledDataDirOverride() { return Servicii().Parte<TDosareImpuse>().DateInstalate; }
} // namespace

std::string InstalledDataDir() {
    if (!InstalledDataDirOverride().empty())
        return InstalledDataDirOverride();
#ifdef KPV_INSTALL_DATADIR
    return KPV_INSTALL_DATADIR;
#else
    return {};
#endif
}

void SetInstalledDataDir(const std::string& folder) {
    InstalledDataDirOverride() = folder.empty() ? std::string() : WithoutFinalSlash(folder);
}

std::vector<std::string> ShippedDirs() {
    std::vector<std::string> folders;
    for (const std::string& folder : {ProgramDir(), InstalledDataDir()}) {
        if (folder.empty() || !QFileInfo(QString::fromStdString(folder)).isDir())
            continue;
        // Canonical paths resolve links, so two spellings of one folder are listed once, under the
        // one met first.
        const QString canonical = QFileInfo(QString::fromStdString(folder)).canonicalFilePath();
        bool seen = false;
        for (const std::string& other : folders)
            seen = seen || QFileInfo(QString::fromStdString(other)).canonicalFilePath() == canonical;
        if (!seen)
            folders.push_back(folder);
    }
    return folders;
}

std::string ShippedFile(const std::string& name) {
    for (const std::string& folder : ShippedDirs()) {
        const std::string path = JoinPath(folder, name);
        if (QFileInfo(QString::fromStdString(path)).isFile())
            return path;
    }
    // When no folder holds the file the result is still a path, in the program folder, so a
    // returned path does not prove that the file exists.
    return JoinPath(ProgramDir(), name);
}

std::string ProgramDir() {
    if (!ProgramDirOverride().empty())
        return ProgramDirOverride();
    // Qt knows the program's folder only once an application object exists; until then the current
    // folder stands in.
    if (QCoreApplication::instance() == nullptr)
        return WithoutFinalSlash(QDir::currentPath().toStdString());
    return WithoutFinalSlash(QCoreApplication::applicationDirPath().toStdString());
}

void SetProgramDir(const std::string& folder) {
    ProgramDirOverride() = folder.empty() ? std::string() : WithoutFinalSlash(folder);
}

std::string DataDir() {
    const std::string program = ProgramDir();
    const QFileInfo info(QString::fromStdString(program));
    if (info.isDir() && info.isWritable())
        return program;
    const std::string folder =
        PathSetting("paths/data", QStandardPaths::writableLocation(QStandardPaths::AppDataLocation).toStdString());
    QDir().mkpath(QString::fromStdString(folder));
    return folder;
}

std::string JoinPath(const std::string& folder, const std::string& name) {
    if (folder.empty())
        return name;
    if (folder.back() == '/')
        return folder + name;
    return folder + "/" + name;
}

std::string PathSetting(const char* key, const std::string& fallback) {
    const QString value = QSettings().value(QLatin1String(key), QString::fromStdString(fallback)).toString();
    return QDir::cleanPath(value).toStdString();
}

} // namespace kpv
