/*
 * Covers three sources of version information for TCEVersionInfo: a resource held in memory, a
 * file path, and the running program's own build values when it is default constructed. The helper
 * below serves the first, so that its cases vary only the file version.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>

#include "KpvVersion.h"
#include "core/filesystem/CEVersionInfo.h"

namespace kpv {

namespace {

// The resource ends with this function while callers read the returned object later, so Info must
// not refer back into it.
TCEVersionInfo InfoWithFileVersion(const std::string& FileVersion) {
    TVersionResource Resource;
    Resource.Strings["FileVersion"] = FileVersion;
    Resource.Strings["CompanyName"] = "Firma";
    TCEVersionInfo Info;
    Info.GetInfo(&Resource);
    return Info;
}

} // namespace

TEST(VersionInfo, SplitsFileVersionIntoFourParts) {
    struct Case {
        const char* FileVersion;
        const char* Major;
        const char* Minor;
        const char* Release;
        const char* Build;
    };
    // Both dots and commas separate parts, and whatever follows the third separator goes whole
    // into Build, as "4.5" shows. With no separator all four parts are InfoNotAvailable, but once
    // there is one, missing parts are just empty.
    const Case Cases[] = {
        {"1.0.2.17", "1", "0", "2", "17"},
        {"2,5,0,301", "2", "5", "0", "301"},
        {"1.2", "1", "2", "", ""},
        {"1.2.3.4.5", "1", "2", "3", "4.5"},
        {"7", InfoNotAvailable, InfoNotAvailable, InfoNotAvailable, InfoNotAvailable},
        {"", InfoNotAvailable, InfoNotAvailable, InfoNotAvailable, InfoNotAvailable},
    };
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.FileVersion);
        const TCEVersionInfo Info = InfoWithFileVersion(C.FileVersion);
        EXPECT_EQ(Info.FileVersion, C.FileVersion);
        EXPECT_EQ(Info.MajorVersion, C.Major);
        EXPECT_EQ(Info.MinorVersion, C.Minor);
        EXPECT_EQ(Info.Release, C.Release);
        EXPECT_EQ(Info.Build, C.Build);
    }
}

// A resource that lacks a string gives an empty text; InfoNotAvailable is for a file without any
// version information, as in the next test.
TEST(VersionInfo, MissingStringValuesAreEmpty) {
    const TCEVersionInfo Info = InfoWithFileVersion("1.0.2.17");
    EXPECT_EQ(Info.CompanyName, "Firma");
    EXPECT_EQ(Info.LegalCopyright, "");
    EXPECT_EQ(Info.Comments, "");
}

TEST(VersionInfo, AFileWithoutVersionInformationGivesInfoNotAvailable) {
    TCEVersionInfo Info;
    // The explicit std::string selects the overload for a path, since GetInfo also accepts a
    // resource pointer.
    Info.GetInfo(std::string("/no/such/program"));
    EXPECT_EQ(Info.CompanyName, InfoNotAvailable);
    EXPECT_EQ(Info.FileVersion, InfoNotAvailable);
    EXPECT_EQ(Info.MajorVersion, InfoNotAvailable);
    EXPECT_EQ(Info.Build, InfoNotAvailable);
}

TEST(VersionInfo, ProgramVersionComesFromTheBuild) {
    const TCEVersionInfo Info;
    EXPECT_EQ(Info.FileVersion, KPV_VERSION_TEXT);
    EXPECT_EQ(Info.MajorVersion, std::to_string(KPV_VERSION_MAJOR));
    // The fourth part, named Build here, is the tweak number of the build settings.
    EXPECT_EQ(Info.Build, std::to_string(KPV_VERSION_TWEAK));
    EXPECT_EQ(GetProgramVersion(), std::to_string(KPV_VERSION_MAJOR) + "." + std::to_string(KPV_VERSION_MINOR) + "." +
                                       std::to_string(KPV_VERSION_PATCH) + "." + std::to_string(KPV_VERSION_TWEAK));
}

} // namespace kpv
