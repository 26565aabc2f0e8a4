/*
 * Fills version properties for the running program from a record built out of compiled-in values.
 * The constructor passes the running executable's path to GetInfo by file name, which either
 * builds that record or passes on nullptr, and GetInfo by record does the actual filling. Without
 * a QCoreApplication the path is empty, so all the properties read InfoNotAvailable.
 */
#include "core/filesystem/CEVersionInfo.h"

#include <QCoreApplication>
#include <QFileInfo>

#include "KpvVersion.h"

namespace kpv {

namespace {

std::string RunningProgramPath() {
    if (QCoreApplication::instance() == nullptr)
        return {};
    return QCoreApplication::applicationFilePath().toStdString();
}

std::string ValueOf(const TVersionResource& Resource, const std::string& Key) {
    const auto It = Resource.Strings.find(Key);
    return It == Resource.Strings.end() ? std::string() : It->second;
}

} // namespace

TVersionResource TVersionResource::ProgramResource() {
    TVersionResource Resource;
    const std::string FileName = QFileInfo(QString::fromStdString(RunningProgramPath())).fileName().toStdString();
    // baseName stops at the first dot, so "prog.x.exe" gives "prog".
    const std::string ProgramName = QFileInfo(QString::fromStdString(FileName)).baseName().toStdString();
    Resource.Strings = {
        {"FileDescription", ProgramName}, {"FileVersion", KPV_VERSION_TEXT}, {"InternalName", ProgramName},
        {"OriginalFilename", FileName},   {"ProductName", ProgramName},      {"ProductVersion", KPV_VERSION_TEXT},
    };
    return Resource;
}

TCEVersionInfo::TCEVersionInfo() { GetInfo(RunningProgramPath()); }

void TCEVersionInfo::GetInfo(const std::string& FileName) {
    const std::string Running = RunningProgramPath();
    // The paths are compared as text, so another spelling of the running program's path counts as
    // another file. The empty test matters because Running is empty too when there is no
    // application object.
    if (!FileName.empty() && FileName == Running) {
        const TVersionResource Resource = TVersionResource::ProgramResource();
        GetInfo(&Resource);
    } else {
        GetInfo(nullptr);
    }
}

void TCEVersionInfo::GetInfo(const TVersionResource* Resource) {
    // Strings and Keys are matched by position: both need the same length and order, or values
    // land in the wrong property. Properties whose key is not in the record become empty, not
    // InfoNotAvailable.
    std::string* const Strings[] = {&CompanyName,     &FileDescription,  &FileVersion, &Internalname,   &LegalCopyright,
                                    &LegalTrademarks, &OriginalFilename, &ProductName, &ProductVersion, &Comments};
    std::string* const Parts[] = {&MajorVersion, &MinorVersion, &Release, &Build};

    if (Resource == nullptr) {
        for (std::string* s : Strings)
            *s = InfoNotAvailable;
        for (std::string* s : Parts)
            *s = InfoNotAvailable;
        return;
    }

    static const char* const Keys[] = {"CompanyName",    "FileDescription", "FileVersion",      "InternalName",
                                       "LegalCopyright", "LegalTrademarks", "OriginalFilename", "ProductName",
                                       "ProductVersion", "Comments"};
    for (std::size_t I = 0; I < std::size(Keys); ++I)
        *Strings[I] = ValueOf(*Resource, Keys[I]);

    // A dot wins over a comma: "1,2.3" is split at the dot.
    const char Separator = FileVersion.find('.') != std::string::npos   ? '.'
                           : FileVersion.find(',') != std::string::npos ? ','
                                                                        : '\0';
    if (Separator == '\0') {
        for (std::string* s : Parts)
            *s = InfoNotAvailable;
        return;
    }
    std::string Rest = FileVersion;
    for (int I = 0; I < 3; ++I) {
        const std::size_t At = Rest.find(Separator);
        if (At == std::string::npos) {
            *Parts[I] = Rest;
            Rest.clear();
        } else {
            *Parts[I] = Rest.substr(0, At);
            Rest.erase(0, At + 1);
        }
    }
    Build = Rest;
}

std::string GetProgramVersion() {
    const TCEVersionInfo Info;
    return Info.MajorVersion + "." + Info.MinorVersion + "." + Info.Release + "." + Info.Build;
}

} // namespace kpv
