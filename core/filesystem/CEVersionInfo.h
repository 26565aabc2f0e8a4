#pragma once
// The program's version information.
//
// The version record is compiled in from the build's project version (KpvVersion.h);
// GetInfo fills the properties from it for the running program's executable, and gives
// "<info not available>" for any other file, which carries no version record here.
#include <map>
#include <string>

namespace kpv {

inline constexpr const char* InfoNotAvailable = "<info not available>";

// A version record: the string values by key ("FileVersion", "CompanyName", ...).
struct TVersionResource {
    std::map<std::string, std::string> Strings;

    // The running program's record, built from the project version.
    static TVersionResource ProgramResource();
};

class TCEVersionInfo {
public:
    // Reads the running program's version information.
    TCEVersionInfo();

    // Fills the properties from the version information of fileName.
    void GetInfo(const std::string& FileName);
    // Fills the properties from a version record; nullptr means the file has none.
    void GetInfo(const TVersionResource* Resource);

    std::string CompanyName;
    std::string FileDescription;
    std::string FileVersion;
    std::string Internalname;
    std::string LegalCopyright;
    std::string LegalTrademarks;
    std::string OriginalFilename;
    std::string ProductName;
    std::string ProductVersion;
    std::string Comments;

    // FileVersion split at "." (or "," when it holds no "."); "<info not available>"
    // for all four when it holds neither.
    std::string MajorVersion;
    std::string MinorVersion;
    std::string Release;
    std::string Build;
};

// "<MajorVersion>.<MinorVersion>.<Release>.<Build>" of the running program.
std::string GetProgramVersion();

} // namespace kpv
