#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>
#include <QThread>

#include <filesystem>
#include <stdexcept>

#include "core/files/FileSystem.h"

#include <unistd.h>

using namespace kpv;
namespace fs = std::filesystem;

namespace {

// A scratch folder with helpers to make files, folders and links in it.
class ScratchFolder : public testing::Test {
protected:
    std::string Path(const QString& relative) const { return Dir_.filePath(relative).toStdString(); }

    void MakeFile(const QString& relative, const QByteArray& content = "x") {
        QDir().mkpath(QFileInfo(Dir_.filePath(relative)).absolutePath());
        QFile f(Dir_.filePath(relative));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(content);
    }

    QByteArray Read(const QString& relative) const {
        QFile f(Dir_.filePath(relative));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
    }

    void MakeLink(const QString& target, const QString& relative) {
        fs::create_symlink(target.toStdString(), Dir_.filePath(relative).toStdString());
    }

    QTemporaryDir Dir_;
};

} // namespace

using FindFilesByExtTest = ScratchFolder;

TEST_F(FindFilesByExtTest, MatchesExtensionsWithoutRegardToCaseInSortedOrder) {
    MakeFile("b.KpV106");
    MakeFile("a.kpv106");
    MakeFile("C.txt");
    MakeFile("sub/z.KPV106");
    MakeFile("sub/deeper/y.kpv106");
    MakeFile("Sub2/x.kpv106");
    MakeFile("noext");
    MakeFile("kpv106");

    const std::string root = Dir_.path().toStdString();
    const std::vector<std::string> expected = {root + "/a.kpv106", root + "/b.KpV106",
                                               root + "/sub/deeper/y.kpv106", root + "/sub/z.KPV106",
                                               root + "/Sub2/x.kpv106"};
    EXPECT_EQ(FindFilesByExt(root, {"KPV106"}), expected);
    EXPECT_EQ(FindFilesByExt(root + "/", {"kpv106"}), expected);
    EXPECT_EQ(FindFilesByExt(root, {"txt", "kpv106"}).size(), 6u);
    EXPECT_EQ(FindFilesByExt(root, {"*"}).size(), 8u);
    EXPECT_TRUE(FindFilesByExt(root, {"dbf"}).empty());
    EXPECT_TRUE(FindFilesByExt("", {"*"}).empty());
    EXPECT_TRUE(FindFilesByExt(root + "/missing", {"*"}).empty());
}

TEST_F(FindFilesByExtTest, NeverFollowsLinks) {
    QTemporaryDir outside;
    QFile f(outside.filePath("secret.kpv106"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    MakeFile("own.kpv106");
    MakeLink(outside.path(), "linked-folder");
    MakeLink(outside.filePath("secret.kpv106"), "linked.kpv106");

    const std::string root = Dir_.path().toStdString();
    EXPECT_EQ(FindFilesByExt(root, {"*"}), std::vector<std::string>{root + "/own.kpv106"});
}

using CopyFileRawTest = ScratchFolder;

TEST_F(CopyFileRawTest, CopiesEverySize) {
    for (const int size : {0, 1, 2047, 2048, 2049, 4096, 10000}) {
        SCOPED_TRACE(size);
        QByteArray content(size, '\0');
        for (int i = 0; i < size; ++i)
            content[i] = static_cast<char>(i * 7 + 3);
        MakeFile("src.bin", content);
        MakeFile("dst.bin", QByteArray(20000, 'z')); // truncated by the copy
        CopyFileRaw(Path("src.bin"), Path("dst.bin"));
        EXPECT_EQ(Read("dst.bin"), content);
    }
}

TEST_F(CopyFileRawTest, Errors) {
    MakeFile("src.bin", "abc");
    ASSERT_TRUE(QDir(Dir_.path()).mkdir("folder"));
    QFile plain(Dir_.filePath("plain"));
    ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
    plain.close();

    struct Case {
        const char* name;
        std::string source;
        std::string destination;
        std::string message;
        bool atDestination;
    };
    const Case cases[] = {
        {"missing source", Path("none.bin"), Path("d.bin"), "Nu pot deschide " + Path("none.bin"), false},
        {"source is a folder", Path("folder"), Path("d.bin"), "Nu pot deschide " + Path("folder"), false},
        {"destination below a file", Path("src.bin"), Path("plain/d.bin"), "Nu pot crea " + Path("plain/d.bin"), true},
        {"destination is a folder", Path("src.bin"), Path("folder"), "Nu pot crea " + Path("folder"), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        try {
            CopyFileRaw(c.source, c.destination);
            ADD_FAILURE() << "no error";
        } catch (const TDestinationError& e) {
            EXPECT_TRUE(c.atDestination);
            EXPECT_EQ(e.what(), c.message);
        } catch (const std::runtime_error& e) {
            EXPECT_FALSE(c.atDestination);
            EXPECT_EQ(e.what(), c.message);
        }
    }
}

TEST_F(CopyFileRawTest, NeverWritesThroughALinkAtTheDestination) {
    QTemporaryDir outside;
    QFile victim(outside.filePath("victim.txt"));
    ASSERT_TRUE(victim.open(QIODevice::WriteOnly));
    victim.write("keep me");
    victim.close();
    MakeFile("src.bin", "new content");
    MakeLink(outside.filePath("victim.txt"), "dst.bin");

    EXPECT_THROW(CopyFileRaw(Path("src.bin"), Path("dst.bin")), TDestinationError);
    ASSERT_TRUE(victim.open(QIODevice::ReadOnly));
    EXPECT_EQ(victim.readAll(), "keep me");
}

TEST_F(CopyFileRawTest, CopyOntoItselfKeepsTheFile) {
    MakeFile("same.bin", "precious");
    CopyFileRaw(Path("same.bin"), Path("same.bin"));
    EXPECT_EQ(Read("same.bin"), "precious");
    ASSERT_TRUE(QFile::link(Dir_.filePath("same.bin"), Dir_.filePath("alias.bin")));
    CopyFileRaw(Path("alias.bin"), Path("same.bin"));
    EXPECT_EQ(Read("same.bin"), "precious");
}

using DeleteTest = ScratchFolder;

TEST_F(DeleteTest, DeleteFileForced) {
    MakeFile("plain.txt");
    MakeFile("readonly.txt");
    QFile::setPermissions(Dir_.filePath("readonly.txt"), QFile::ReadOwner);
    ASSERT_TRUE(QDir(Dir_.path()).mkdir("folder"));

    EXPECT_TRUE(DeleteFileForced(Path("plain.txt")));
    EXPECT_TRUE(DeleteFileForced(Path("readonly.txt")));
    EXPECT_FALSE(QFileInfo::exists(Dir_.filePath("readonly.txt")));
    EXPECT_FALSE(DeleteFileForced(Path("plain.txt")));
    EXPECT_FALSE(DeleteFileForced(Path("folder")));
    EXPECT_TRUE(QFileInfo(Dir_.filePath("folder")).isDir());
}

TEST_F(DeleteTest, DeleteFileForcedRemovesTheLinkNotItsTarget) {
    QTemporaryDir outside;
    QFile target(outside.filePath("target.txt"));
    ASSERT_TRUE(target.open(QIODevice::WriteOnly));
    target.close();
    QFile::setPermissions(outside.filePath("target.txt"), QFile::ReadOwner);
    MakeLink(outside.filePath("target.txt"), "link.txt");

    EXPECT_TRUE(DeleteFileForced(Path("link.txt")));
    EXPECT_FALSE(QFileInfo(Dir_.filePath("link.txt")).isSymLink());
    EXPECT_TRUE(QFileInfo::exists(outside.filePath("target.txt")));
    // The target's rights were not touched through the link.
    EXPECT_EQ(QFile::permissions(outside.filePath("target.txt")) & QFile::WriteOwner, 0);
}

TEST_F(DeleteTest, DeleteFolderTreeKeepsWhatLinksPointTo) {
    QTemporaryDir outside;
    QFile keep(outside.filePath("keep.txt"));
    ASSERT_TRUE(keep.open(QIODevice::WriteOnly));
    keep.close();

    MakeFile("tree/a.txt");
    MakeFile("tree/sub/b.txt");
    MakeFile("tree/sub/deeper/c.kpv106");
    QFile::setPermissions(Dir_.filePath("tree/sub/b.txt"), QFile::ReadOwner);
    MakeLink(outside.path(), "tree/sub/link-to-outside");
    MakeLink(outside.filePath("keep.txt"), "tree/link-to-file");

    DeleteFolderTree(Path("tree"));
    EXPECT_FALSE(QFileInfo::exists(Dir_.filePath("tree")));
    EXPECT_TRUE(QFileInfo::exists(outside.filePath("keep.txt")));
}

TEST_F(DeleteTest, DeleteFolderTreeGivenALinkRemovesOnlyTheLink) {
    QTemporaryDir outside;
    QFile keep(outside.filePath("keep.txt"));
    ASSERT_TRUE(keep.open(QIODevice::WriteOnly));
    keep.close();
    MakeLink(outside.path(), "link");

    DeleteFolderTree(Path("link"));
    EXPECT_FALSE(QFileInfo(Dir_.filePath("link")).isSymLink());
    EXPECT_TRUE(QFileInfo::exists(outside.filePath("keep.txt")));
    DeleteFolderTree(Path("missing")); // silent
}

using TempFilesTest = ScratchFolder;

TEST_F(TempFilesTest, UniqueTempFileNameCountsFromOne) {
    SetTempDir(Path("tmp"));
    EXPECT_EQ(GetTempDir(), Path("tmp") + "/");
    EXPECT_TRUE(QFileInfo(Dir_.filePath("tmp")).isDir());

    EXPECT_EQ(UniqueTempFileName("test", "bin"), Path("tmp/test_1.bin"));
    MakeFile("tmp/test_1.bin");
    EXPECT_EQ(UniqueTempFileName("test", "bin"), Path("tmp/test_2.bin"));
    ASSERT_TRUE(QDir(Dir_.filePath("tmp")).mkdir("test_2.bin"));
    MakeLink("nowhere", "tmp/test_3.bin"); // a dangling link is taken too
    EXPECT_EQ(UniqueTempFileName("test", "bin"), Path("tmp/test_4.bin"));
    EXPECT_EQ(UniqueTempFileName("GenericPrint", "qrp"), Path("tmp/GenericPrint_1.qrp"));
    SetTempDir("");
}

TEST_F(TempFilesTest, TemporaryFolderIsPrivate) {
    QCoreApplication::setOrganizationName("kpv-test");
    QCoreApplication::setApplicationName("FileSystemTest");
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, Dir_.filePath("settings"));
    QSettings().setValue("paths/temp", Dir_.filePath("chosen"));
    QSettings().sync();
    EXPECT_EQ(ResolveTempDir(), Path("chosen") + "/");
    EXPECT_EQ(QFile::permissions(Dir_.filePath("chosen")) &
                  (QFile::ReadGroup | QFile::WriteGroup | QFile::ReadOther | QFile::WriteOther),
              0);

    // An existing folder that is a link, or someone else's, is passed over.
    ASSERT_TRUE(QDir().mkpath(Dir_.filePath("real")));
    ASSERT_TRUE(QFile::link(Dir_.filePath("real"), Dir_.filePath("link")));
    ASSERT_TRUE(QDir().mkpath(Dir_.filePath("foreign")));
    // Giving a folder away needs root; otherwise only the link is tried.
    const bool given = ::chown(QFile::encodeName(Dir_.filePath("foreign")).constData(), 65534, 65534) == 0;
    for (const char* refused : {"link", "foreign"}) {
        if (!given && std::string(refused) == "foreign")
            continue;
        QSettings().setValue("paths/temp", Dir_.filePath(refused));
        QSettings().sync();
        const std::string taken = ResolveTempDir();
        EXPECT_NE(taken.rfind(Dir_.path().toStdString(), 0), 0u) << refused << ": " << taken;
    }

    QSettings().remove("paths/temp");
    QSettings().sync();
    const std::string own = ResolveTempDir();
    const QFileInfo info(QString::fromStdString(own));
    EXPECT_TRUE(info.isDir());
    EXPECT_FALSE(info.isSymLink());
    EXPECT_EQ(info.permissions() & (QFile::ReadOther | QFile::WriteOther | QFile::ExeOther | QFile::ReadGroup |
                                    QFile::WriteGroup | QFile::ExeGroup),
              0);
}

TEST(RunProgram, StartsAndReportsFailure) {
    QTemporaryDir dir;
    const QString marker = dir.filePath("ran");
    const int64_t pid = RunProgram("/bin/sh", {"-c", "pwd -P > \"$0\"", marker.toStdString()});
    EXPECT_GT(pid, 0);
    for (int i = 0; i < 200 && !QFileInfo::exists(marker); ++i)
        QThread::msleep(10);
    QFile f(marker);
    QByteArray content;
    for (int i = 0; i < 200 && content.isEmpty(); ++i) {
        QThread::msleep(10);
        if (f.open(QIODevice::ReadOnly)) {
            content = f.readAll();
            f.close();
        }
    }
    // Started in the program's folder.
    EXPECT_EQ(QString::fromUtf8(content.trimmed()), QFileInfo("/bin").canonicalFilePath());

    EXPECT_THROW(RunProgram(dir.filePath("no-such-program").toStdString(), {}), std::runtime_error);
}
