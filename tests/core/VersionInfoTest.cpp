#include <gtest/gtest.h>

#include <QCoreApplication>

#include "KpvVersion.h"
#include "core/files/CEVersionInfo.h"

namespace kpv {

namespace {

TCEVersionInfo InfoWithFileVersion(const std::string& fileVersion) {
    TVersionResource resource;
    resource.Strings["FileVersion"] = fileVersion;
    resource.Strings["CompanyName"] = "Firma";
    TCEVersionInfo info;
    info.GetInfo(&resource);
    return info;
}

} // namespace

TEST(VersionInfo, SplitsFileVersionIntoFourParts) {
    struct Case {
        const char* fileVersion;
        const char* major;
        const char* minor;
        const char* release;
        const char* build;
    };
    const Case cases[] = {
        {"1.0.2.17", "1", "0", "2", "17"},
        {"2,5,0,301", "2", "5", "0", "301"},
        {"1.2", "1", "2", "", ""},
        {"1.2.3.4.5", "1", "2", "3", "4.5"},
        {"7", kInfoNotAvailable, kInfoNotAvailable, kInfoNotAvailable, kInfoNotAvailable},
        {"", kInfoNotAvailable, kInfoNotAvailable, kInfoNotAvailable, kInfoNotAvailable},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fileVersion);
        const TCEVersionInfo info = InfoWithFileVersion(c.fileVersion);
        EXPECT_EQ(info.FileVersion, c.fileVersion);
        EXPECT_EQ(info.MajorVersion, c.major);
        EXPECT_EQ(info.MinorVersion, c.minor);
        EXPECT_EQ(info.Release, c.release);
        EXPECT_EQ(info.Build, c.build);
    }
}

TEST(VersionInfo, MissingStringValuesAreEmpty) {
    const TCEVersionInfo info = InfoWithFileVersion("1.0.2.17");
    EXPECT_EQ(info.CompanyName, "Firma");
    EXPECT_EQ(info.LegalCopyright, "");
    EXPECT_EQ(info.Comments, "");
}

TEST(VersionInfo, AFileWithoutVersionInformationGivesInfoNotAvailable) {
    TCEVersionInfo info;
    info.GetInfo(std::string("/no/such/program"));
    EXPECT_EQ(info.CompanyName, kInfoNotAvailable);
    EXPECT_EQ(info.FileVersion, kInfoNotAvailable);
    EXPECT_EQ(info.MajorVersion, kInfoNotAvailable);
    EXPECT_EQ(info.Build, kInfoNotAvailable);
}

TEST(VersionInfo, ProgramVersionComesFromTheBuild) {
    const TCEVersionInfo info;
    EXPECT_EQ(info.FileVersion, KPV_VERSION_TEXT);
    EXPECT_EQ(info.MajorVersion, std::to_string(KPV_VERSION_MAJOR));
    EXPECT_EQ(info.Build, std::to_string(KPV_VERSION_TWEAK));
    EXPECT_EQ(GetProgramVersion(), std::to_string(KPV_VERSION_MAJOR) + "." +
                                       std::to_string(KPV_VERSION_MINOR) + "." +
                                       std::to_string(KPV_VERSION_PATCH) + "." +
                                       std::to_string(KPV_VERSION_TWEAK));
}

} // namespace kpv
