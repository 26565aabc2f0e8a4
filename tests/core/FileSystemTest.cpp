/*
 * Checks the helpers that find, copy and delete files, give out temporary names and pick the
 * temporary folder, and the one that starts a program. Each file test runs in its own scratch
 * folder, into which the fixture puts files, folders and links named by relative path. In many
 * link tests the target sits in a second temporary folder, so a helper that went through the link
 * would visibly list, change or delete something outside. The temporary folder and the application
 * settings belong to the whole process, so the tests that touch them point them into the scratch
 * folder.
 */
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

#include "core/filesystem/FileSystem.h"

#include <unistd.h>

namespace kpv {

namespace fs = std::filesystem;

namespace {

// A scratch folder with helpers to make files, folders and links in it.
class FileSystem : public testing::Test {
protected:
    std::string Path(const QString& Relative) const { return Dir_.filePath(Relative).toStdString(); }

    // Makes missing parent folders first, since opening a file for writing does not create them. A
    // second call with the same name replaces the content, and the bytes reach the file when F
    // closes on return.
    void MakeFile(const QString& Relative, const QByteArray& Content = "x") {
        QDir().mkpath(QFileInfo(Dir_.filePath(Relative)).absolutePath());
        QFile F(Dir_.filePath(Relative));
        ASSERT_TRUE(F.open(QIODevice::WriteOnly));
        F.write(Content);
    }

    // The marker text keeps a file that cannot be opened apart from an empty one, which matters
    // when a copy of size 0 is compared.
    QByteArray Read(const QString& Relative) const {
        QFile F(Dir_.filePath(Relative));
        return F.open(QIODevice::ReadOnly) ? F.readAll() : QByteArray("<missing>");
    }

    void MakeLink(const QString& Target, const QString& Relative) {
        fs::create_symlink(Target.toStdString(), Dir_.filePath(Relative).toStdString());
    }

    QTemporaryDir Dir_;
};

} // namespace

TEST_F(FileSystem, FindFilesByExtMatchesExtensionsWithoutRegardToCaseInSortedOrder) {
    MakeFile("b.KpV106");
    MakeFile("a.kpv106");
    MakeFile("C.txt");
    MakeFile("sub/z.KPV106");
    MakeFile("sub/deeper/y.kpv106");
    MakeFile("Sub2/x.kpv106");
    MakeFile("noext");
    // The name equals the extension but has no dot, so only the "*" search may return it.
    MakeFile("kpv106");

    const std::string Root = Dir_.path().toStdString();
    // The order ignores case: '/' sorts before '2', so sub/ comes ahead of Sub2/, whereas plain
    // byte order would put the capital S first.
    const std::vector<std::string> Expected = {Root + "/a.kpv106", Root + "/b.KpV106", Root + "/sub/deeper/y.kpv106",
                                               Root + "/sub/z.KPV106", Root + "/Sub2/x.kpv106"};
    EXPECT_EQ(FindFilesByExt(Root, {"KPV106"}), Expected);
    EXPECT_EQ(FindFilesByExt(Root + "/", {"kpv106"}), Expected);
    // Five kpv106 files and C.txt make 6; "*" adds the two names without a dot and gives 8.
    EXPECT_EQ(FindFilesByExt(Root, {"txt", "kpv106"}).size(), 6u);
    EXPECT_EQ(FindFilesByExt(Root, {"*"}).size(), 8u);
    EXPECT_TRUE(FindFilesByExt(Root, {"dbf"}).empty());
    EXPECT_TRUE(FindFilesByExt("", {"*"}).empty());
    EXPECT_TRUE(FindFilesByExt(Root + "/missing", {"*"}).empty());
}

TEST_F(FileSystem, FindFilesByExtNeverFollowsLinks) {
    QTemporaryDir Outside;
    QFile F(Outside.filePath("secret.kpv106"));
    ASSERT_TRUE(F.open(QIODevice::WriteOnly));
    F.close();
    MakeFile("own.kpv106");
    MakeLink(Outside.path(), "linked-folder");
    MakeLink(Outside.filePath("secret.kpv106"), "linked.kpv106");

    const std::string Root = Dir_.path().toStdString();
    EXPECT_EQ(FindFilesByExt(Root, {"*"}), std::vector<std::string>{Root + "/own.kpv106"});
}

TEST_F(FileSystem, CopyFileRawCopiesEverySize) {
    // Sizes just below, at and above 2048, twice it, and one that is no multiple (10000 = 4 * 2048
    // + 1808), so that a tail lost or copied twice would show.
    for (const int size : {0, 1, 2047, 2048, 2049, 4096, 10000}) {
        SCOPED_TRACE(size);
        QByteArray Content(size, '\0');
        // The pattern runs 3, 10, 17 and so on, and repeats only after 256 bytes because 7 is odd,
        // so bytes shifted by a few places would not compare equal.
        for (int I = 0; I < size; ++I)
            Content[I] = static_cast<char>(I * 7 + 3);
        MakeFile("src.bin", Content);
        MakeFile("dst.bin", QByteArray(20000, 'z')); // truncated by the copy
        CopyFileRaw(Path("src.bin"), Path("dst.bin"));
        EXPECT_EQ(Read("dst.bin"), Content);
    }
}

TEST_F(FileSystem, CopyFileRawErrors) {
    MakeFile("src.bin", "abc");
    ASSERT_TRUE(QDir(Dir_.path()).mkdir("folder"));
    QFile Plain(Dir_.filePath("plain"));
    ASSERT_TRUE(Plain.open(QIODevice::WriteOnly));
    Plain.close();

    struct Case {
        const char* Name;
        std::string Source;
        std::string Destination;
        std::string Message;
        bool AtDestination;
    };
    // Faults of the source and of the destination differ in both message and exception type;
    // AtDestination says which handler must run.
    const Case Cases[] = {
        {"missing source", Path("none.bin"), Path("d.bin"), "Nu pot deschide " + Path("none.bin"), false},
        {"source is a folder", Path("folder"), Path("d.bin"), "Nu pot deschide " + Path("folder"), false},
        {"destination below a file", Path("src.bin"), Path("plain/d.bin"), "Nu pot crea " + Path("plain/d.bin"), true},
        {"destination is a folder", Path("src.bin"), Path("folder"), "Nu pot crea " + Path("folder"), true},
    };
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.Name);
        try {
            CopyFileRaw(C.Source, C.Destination);
            ADD_FAILURE() << "no error";
        } catch (const TDestinationError& E) {
            EXPECT_TRUE(C.AtDestination);
            EXPECT_EQ(E.what(), C.Message);
        } catch (const std::runtime_error& E) {
            EXPECT_FALSE(C.AtDestination);
            EXPECT_EQ(E.what(), C.Message);
        }
    }
}

TEST_F(FileSystem, CopyFileRawNeverWritesThroughALinkAtTheDestination) {
    QTemporaryDir Outside;
    QFile Victim(Outside.filePath("victim.txt"));
    ASSERT_TRUE(Victim.open(QIODevice::WriteOnly));
    Victim.write("keep me");
    Victim.close();
    MakeFile("src.bin", "new content");
    MakeLink(Outside.filePath("victim.txt"), "dst.bin");

    EXPECT_THROW(CopyFileRaw(Path("src.bin"), Path("dst.bin")), TDestinationError);
    // Read after the throw, because a destination opened first and refused later would already
    // have emptied the victim.
    ASSERT_TRUE(Victim.open(QIODevice::ReadOnly));
    EXPECT_EQ(Victim.readAll(), "keep me");
}

// Opening a destination for a fresh copy empties it, so the helper must notice that both names are
// one file before it does that.
TEST_F(FileSystem, CopyFileRawOntoItselfKeepsTheFile) {
    MakeFile("same.bin", "precious");
    CopyFileRaw(Path("same.bin"), Path("same.bin"));
    EXPECT_EQ(Read("same.bin"), "precious");
    // Now the two paths differ as text and only lead to the same file; comparing names would not
    // be enough.
    ASSERT_TRUE(QFile::link(Dir_.filePath("same.bin"), Dir_.filePath("alias.bin")));
    CopyFileRaw(Path("alias.bin"), Path("same.bin"));
    EXPECT_EQ(Read("same.bin"), "precious");
}

TEST_F(FileSystem, DeleteFileForced) {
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

TEST_F(FileSystem, DeleteFileForcedRemovesTheLinkNotItsTarget) {
    QTemporaryDir Outside;
    QFile Target(Outside.filePath("target.txt"));
    ASSERT_TRUE(Target.open(QIODevice::WriteOnly));
    Target.close();
    // Read-only, so that a helper that granted write rights by way of the link would leave a trace
    // on the target.
    QFile::setPermissions(Outside.filePath("target.txt"), QFile::ReadOwner);
    MakeLink(Outside.filePath("target.txt"), "link.txt");

    EXPECT_TRUE(DeleteFileForced(Path("link.txt")));
    EXPECT_FALSE(QFileInfo(Dir_.filePath("link.txt")).isSymLink());
    EXPECT_TRUE(QFileInfo::exists(Outside.filePath("target.txt")));
    // The target's rights were not touched through the link.
    EXPECT_EQ(QFile::permissions(Outside.filePath("target.txt")) & QFile::WriteOwner, 0);
}

TEST_F(FileSystem, DeleteFolderTreeKeepsWhatLinksPointTo) {
    QTemporaryDir Outside;
    QFile Keep(Outside.filePath("keep.txt"));
    ASSERT_TRUE(Keep.open(QIODevice::WriteOnly));
    Keep.close();

    MakeFile("tree/a.txt");
    MakeFile("tree/sub/b.txt");
    MakeFile("tree/sub/deeper/c.kpv106");
    QFile::setPermissions(Dir_.filePath("tree/sub/b.txt"), QFile::ReadOwner);
    MakeLink(Outside.path(), "tree/sub/link-to-outside");
    MakeLink(Outside.filePath("keep.txt"), "tree/link-to-file");

    DeleteFolderTree(Path("tree"));
    EXPECT_FALSE(QFileInfo::exists(Dir_.filePath("tree")));
    EXPECT_TRUE(QFileInfo::exists(Outside.filePath("keep.txt")));
}

TEST_F(FileSystem, DeleteFolderTreeGivenALinkRemovesOnlyTheLink) {
    QTemporaryDir Outside;
    QFile Keep(Outside.filePath("keep.txt"));
    ASSERT_TRUE(Keep.open(QIODevice::WriteOnly));
    Keep.close();
    MakeLink(Outside.path(), "link");

    // Here the link is the root of the deletion, not an entry met on the way down.
    DeleteFolderTree(Path("link"));
    EXPECT_FALSE(QFileInfo(Dir_.filePath("link")).isSymLink());
    EXPECT_TRUE(QFileInfo::exists(Outside.filePath("keep.txt")));
    DeleteFolderTree(Path("missing")); // silent
}

TEST_F(FileSystem, UniqueTempFileNameCountsFromOne) {
    SetTempDir(Path("tmp"));
    EXPECT_EQ(GetTempDir(), Path("tmp") + "/");
    EXPECT_TRUE(QFileInfo(Dir_.filePath("tmp")).isDir());

    EXPECT_EQ(UniqueTempFileName("test", "bin"), Path("tmp/test_1.bin"));
    MakeFile("tmp/test_1.bin");
    EXPECT_EQ(UniqueTempFileName("test", "bin"), Path("tmp/test_2.bin"));
    // A folder takes the name as well. That mkdir succeeds also shows that the call above only
    // proposed a name and created nothing.
    ASSERT_TRUE(QDir(Dir_.filePath("tmp")).mkdir("test_2.bin"));
    MakeLink("nowhere", "tmp/test_3.bin"); // a dangling link is taken too
    EXPECT_EQ(UniqueTempFileName("test", "bin"), Path("tmp/test_4.bin"));
    EXPECT_EQ(UniqueTempFileName("GenericPrint", "qrp"), Path("tmp/GenericPrint_1.qrp"));
    // Clears the process-wide choice, which would otherwise still name a folder deleted at the end
    // of this test.
    SetTempDir("");
}

TEST_F(FileSystem, TemporaryFolderIsPrivate) {
    // QSettings objects made without arguments use these two names, and setPath sends their file
    // to the scratch folder, so the user's own settings are not touched. This must come before the
    // first QSettings below.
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
    const bool Given = ::chown(QFile::encodeName(Dir_.filePath("foreign")).constData(), 65534, 65534) == 0;
    for (const char* refused : {"link", "foreign"}) {
        if (!Given && std::string(refused) == "foreign")
            continue;
        QSettings().setValue("paths/temp", Dir_.filePath(refused));
        QSettings().sync();
        const std::string Taken = ResolveTempDir();
        // rfind with position 0 returns 0 exactly when Taken begins with the scratch path, so
        // another result means that the refused folder was not used.
        EXPECT_NE(Taken.rfind(Dir_.path().toStdString(), 0), 0u) << refused << ": " << Taken;
    }

    // With no folder chosen, the fallback is held to the same rule: a real folder, closed to group
    // and others.
    QSettings().remove("paths/temp");
    QSettings().sync();
    const std::string Own = ResolveTempDir();
    const QFileInfo Info(QString::fromStdString(Own));
    EXPECT_TRUE(Info.isDir());
    EXPECT_FALSE(Info.isSymLink());
    EXPECT_EQ(Info.permissions() & (QFile::ReadOther | QFile::WriteOther | QFile::ExeOther | QFile::ReadGroup |
                                    QFile::WriteGroup | QFile::ExeGroup),
              0);
}

TEST(RunProgram, StartsAndReportsFailure) {
    QTemporaryDir Dir;
    const QString Marker = Dir.filePath("ran");
    // After -c and the script, sh takes the next argument as $0, so the script writes its working
    // folder into Marker; -P prints it with links resolved.
    const int64_t Pid = RunProgram("/bin/sh", {"-c", "pwd -P > \"$0\"", Marker.toStdString()});
    EXPECT_GT(Pid, 0);
    for (int I = 0; I < 200 && !QFileInfo::exists(Marker); ++I)
        QThread::msleep(10);
    QFile F(Marker);
    QByteArray Content;
    // The shell creates the file before pwd fills it, so it can exist and still be empty for a
    // moment; hence a second wait, for content, of at most 200 * 10 ms = 2 s.
    for (int I = 0; I < 200 && Content.isEmpty(); ++I) {
        QThread::msleep(10);
        if (F.open(QIODevice::ReadOnly)) {
            Content = F.readAll();
            F.close();
        }
    }
    // Started in the program's folder.
    EXPECT_EQ(QString::fromUtf8(Content.trimmed()), QFileInfo("/bin").canonicalFilePath());

    EXPECT_THROW(RunProgram(Dir.filePath("no-such-program").toStdString(), {}), std::runtime_error);
}

} // namespace kpv
