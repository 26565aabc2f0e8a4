/*
 * Fills a set of version texts for the running program from values built in code, not read out of
 * the file. The constructor asks for the running program's path, and the text overload of GetInfo
 * hands a resource to the pointer overload only when the given name equals that path. Any other
 * name ends with every text set to the not-available marker. The four number parts are cut from
 * FileVersion, so that text must be filled before the split.
 */
#include "core/files/CEVersionInfo.h"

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

std::string ValueOf(const TVersionResource& resource, const std::string& key) {
    // A key the resource lacks gives an empty text, which differs from the not-available marker
    // used when there is no resource at all.
    const auto it = resource.Strings.find(key);
    return it == resource.Strings.end() ? std::string() : it->second;
}

} // namespace

TVersionResource TVersionResource::ProgramResource() {
    TVersionResource resource;
    const std::string fileName =
        QFileInfo(QString::fromStdString(RunningProgramPath())).fileName().toStdString();
    // baseName stops at the first dot, so a file called "app.x.exe" gives "app".
    const std::string programName = QFileInfo(QString::fromStdString(fileName)).baseName().toStdString();
    resource.Strings = {
        {"FileDescription", programName},
        {"FileVersion", KPV_VERSION_TEXT},
        {"InternalName", programName},
        {"OriginalFilename", fileName},
        {"ProductName", programName},
        {"ProductVersion", KPV_VERSION_TEXT},
    };
    return resource;
}

TCEVersionInfo::TCEVersionInfo() {
    GetInfo(RunningProgramPath());
}

void TCEVersionInfo::GetInfo(const std::string& fileName) {
    const std::string running = RunningProgramPath();
    if (!fileName.empty() && fileName == running) {
        const TVersionResource resource = TVersionResource::ProgramResource();
        GetInfo(&resource);
    } else {
        GetInfo(nullptr);
    }
}

void TCEVersionInfo::GetInfo(const TVersionResource* resource) {
    std::string* const strings[] = {&CompanyName,      &FileDescription, &FileVersion, &Internalname,
                                    &LegalCopyright,   &LegalTrademarks, &OriginalFilename,
                                    &ProductName,      &ProductVersion,  &Comments};
    std::string* const parts[] = {&MajorVersion, &MinorVersion, &Release, &Build};

    if (resource == nullptr) {
        for (std::string* s : strings)
            *s = kInfoNotAvailable;
        for (std::string* s : parts)
            *s = kInfoNotAvailable;
        return;
    }

    // Paired by position with the strings array above: a key added, removed or moved here needs
    // the same change there, or values land in the wrong fields.
    static const char* const keys[] = {"CompanyName",      "FileDescription", "FileVersion",
                                       "InternalName",     "LegalCopyright",  "LegalTrademarks",
                                       "OriginalFilename", "ProductName",     "ProductVersion",
                                       "Comments"};
    for (std::size_t i = 0; i < std::size(keys); ++i)
        *strings[i] = ValueOf(*resource, keys[i]);

    // A dot wins over a comma when both occur; with neither, the number parts are marked as not
    // available.
    const char separator = FileVersion.find('.') != std::string::npos   ? '.'
                           : FileVersion.find(',') != std::string::npos ? ','
                                                                        : '\0';
    if (separator == '\0') {
        for (std::string* s : parts)
            *s = kInfoNotAvailable;
        return;
    }
    std::string rest = FileVersion;
    // Each pass cuts one part off the front and the remainder becomes Build: "1.2.3.4.5" gives 1,
    // 2, 3 and "4.5". With "1.2" the second pass takes "2" and clears the rest, so Release and
    // Build end up empty.
    for (int i = 0; i < 3; ++i) {
        const std::size_t at = rest.find(separator);
        if (at == std::string::npos) {
            *parts[i] = rest;
            rest.clear();
        } else {
            *parts[i] = rest.substr(0, at);
            rest.erase(0, at + 1);
        }
    }
    Build = rest;
}

std::string GetProgramVersion() {
    const TCEVersionInfo info;
    return info.MajorVersion + "." + info.MinorVersion + "." + info.Release + "." + info.Build;
}

} // namespace kpv
