/*
 * Chooses the folders for the program's files and data, and joins paths. The program folder is
 * worked out at each call, from the override first and then from Qt; the data folder starts from
 * it and moves elsewhere when it cannot be written to. The override is one value for the whole
 * process, kept without a lock.
 */
#include "core/util/AppPaths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

namespace kpv {

namespace {
std::string& ProgramDirOverride() {
    static std::string folder;
    return folder;
}

std::string WithoutFinalSlash(std::string folder) {
    // The size test keeps the root "/" whole, while "/a//" becomes "/a".
    while (folder.size() > 1 && folder.back() == '/')
        folder.pop_back();
    return folder;
}
} // namespace

std::string ProgramDir() {
    if (!ProgramDirOverride().empty())
        return ProgramDirOverride();
    // applicationDirPath needs an application object, so until one exists the current folder is
    // used.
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
    const QString fallback = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    const QString folder = QSettings().value(QStringLiteral("paths/data"), fallback).toString();
    QDir().mkpath(folder);
    return WithoutFinalSlash(folder.toStdString());
}

std::string JoinPath(const std::string& folder, const std::string& name) {
    if (folder.empty())
        return name;
    if (folder.back() == '/')
        return folder + name;
    return folder + "/" + name;
}

} // namespace kpv
