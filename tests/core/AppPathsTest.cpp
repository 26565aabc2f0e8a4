#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>

#include "core/filesystem/AppPaths.h"

namespace kpv {

namespace {

// A program folder of its own (prefix/bin, writable), with the settings kept beside it and
// "paths/data" naming the user's data folder.
class AppPaths : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(Dir_.isValid());
        QCoreApplication::setOrganizationName("kpv-test");
        QCoreApplication::setApplicationName("AppPathsTest");
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, Dir_.filePath("setari"));
        QSettings().setValue("paths/data", Dir_.filePath("date"));
        QSettings().sync();
        ASSERT_TRUE(QDir().mkpath(Dir_.filePath("prefix/bin")));
        SetProgramDir(Path("prefix/bin"));
    }
    void TearDown() override { SetProgramDir(""); }

    std::string Path(const QString& Relative) const { return Dir_.filePath(Relative).toStdString(); }
    void MakeFile(const QString& Relative) {
        QDir().mkpath(QFileInfo(Dir_.filePath(Relative)).absolutePath());
        QFile F(Dir_.filePath(Relative));
        ASSERT_TRUE(F.open(QIODevice::WriteOnly));
        F.write("x");
    }

    QTemporaryDir Dir_;
};

} // namespace

TEST_F(AppPaths, ABuildsProgramFolderIsTheDataFolderWhileItIsWritable) {
    EXPECT_EQ(DataDir(), Path("prefix/bin"));
    EXPECT_EQ(ShippedDirs(), std::vector<std::string>{Path("prefix/bin")});
    EXPECT_EQ(ShippedFile("poza_01.bin"), Path("prefix/bin/poza_01.bin"));
}

// Under any prefix: the install lays out share/lumokpv beside bin.
TEST_F(AppPaths, AnInstalledProgramKeepsItsDataInTheUsersFolderAndFindsItsDocumentsInShare) {
    MakeFile("prefix/share/lumokpv/poza_01.bin");
    EXPECT_EQ(InstalledDataDir(), Path("prefix/share/lumokpv"));
    EXPECT_EQ(DataDir(), Path("date")); // though the program's folder is writable
    EXPECT_EQ(ShippedDirs(), (std::vector<std::string>{Path("prefix/bin"), Path("prefix/share/lumokpv")}));
    EXPECT_EQ(ShippedFile("poza_01.bin"), Path("prefix/share/lumokpv/poza_01.bin"));
    EXPECT_EQ(ShippedFile("a12.bin"), Path("prefix/bin/a12.bin")); // found nowhere

    // A document put beside the program is taken first.
    MakeFile("prefix/bin/poza_01.bin");
    EXPECT_EQ(ShippedFile("poza_01.bin"), Path("prefix/bin/poza_01.bin"));
}

} // namespace kpv
