/*
 * Exercises copying a statement file to a diskette that is really a folder. FakeDialogs answers
 * the message boxes from a script, while TDisketteAccess lets a test dictate the drive's states
 * and replace the copy step. A run asks for the diskette, waits until it is ready, removes an old
 * copy, writes the new one and reads it back through the temp folder to compare. A cancel ends it
 * quietly, an old copy that cannot be deleted ends in an error dialog, and a failed copy throws.
 * Separate tests cover how a folder's state and the diskette folder itself are determined.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>

#include <deque>
#include <filesystem>
#include <stdexcept>

#include "core/filesystem/AppPaths.h"
#include "core/filesystem/Diskette.h"
#include "core/filesystem/FileSystem.h"
#include "support/Asteptari.h"

namespace kpv {

namespace {

// Records every question and answers from a script (OK when the script runs out).
class FakeDialogs : public IDialogService {
public:
    struct Question {
        std::string Text;
        TMessageKind Kind;
        unsigned Buttons;
    };

    // The question is recorded before an answer is picked, so a dialog that gets cancelled still
    // appears in Asked. With Answers holding OK and Cancel, a third question would be answered OK
    // again.
    int Ask(const std::string& Text, TMessageKind Kind, unsigned Buttons) override {
        Asked.push_back({Text, Kind, Buttons});
        if (Answers.empty())
            return ResultOk;
        const int Answer = Answers.front();
        Answers.pop_front();
        return Answer;
    }

    std::deque<int> Answers;
    std::vector<Question> Asked;
};

// The texts are compared exactly, including the spaces before some of the line breaks, so tidying
// them here breaks the tests.
const std::string Insert = "Introduceti o discheta in unitate.";
const std::string NoDiskette =
    "Nu exista nici o discheta in unitate.\r\nIntroduceti o discheta in unitate si apasati \r\nbutonul \"OK\" "
    "pentru a continua.";
const std::string Damaged =
    "Discheta din unitate este defecta sau nu este formatata. \r\nIntroduceti in unitate o discheta noua si "
    "apasati butonul \"OK\" \r\npentru a continua.";
const std::string Success = "Copierea pe discheta s-a finalizat cu succes.";
const std::string Protected = "Copierea pe discheta a esuat. Discheta este protejata la scriere sau este defecta.";
const std::string Defective =
    "Copierea pe discheta a esuat. Discheta este defecta - inlocuiti discheta si incercati inca o data!";

// Each test gets its own temporary directory, in which A plays the diskette, tmp receives the
// read-back file and Stat.kpv106 is the statement to copy.
class Diskette : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(QDir(Dir_.path()).mkdir("A"));
        ASSERT_TRUE(QDir(Dir_.path()).mkdir("tmp"));
        SetTempDir(Dir_.filePath("tmp").toStdString());
        // The file object goes out of scope at the end of SetUp, which closes it and flushes the
        // 5000 bytes before a test reads them.
        QFile F(Dir_.filePath("Stat.kpv106"));
        ASSERT_TRUE(F.open(QIODevice::WriteOnly));
        F.write(QByteArray(5000, 'k'));
    }
    // The temp folder setting outlives the fixture, so without this reset later tests would be
    // pointed at a directory that has been deleted.
    void TearDown() override { SetTempDir(""); }

    std::string Source() const { return Dir_.filePath("Stat.kpv106").toStdString(); }
    std::string Destination() const { return Dir_.filePath("A/Stat.kpv106").toStdString(); }
    // A diskette message as shown: the text, then the line that names the folder.
    std::string Shown(const std::string& Text) const {
        return Text + "\r\nDischeta este dosarul \"" + Dir_.filePath("A").toStdString() + "\".";
    }
    // tmp starts out empty and the fixture puts nothing in it, so any entry found there was left
    // by the copy.
    bool ReadBackLeftBehind() const { return !QDir(Dir_.filePath("tmp")).isEmpty(); }

    // The diskette answers with the given states in turn, then ready.
    TDisketteAccess States(std::deque<int> Stari) {
        TDisketteAccess Access;
        // The lambda owns its copy of the queue and is mutable so that it can pop from it, giving
        // one state per call. The int cast makes both returns the same type, which the deduced
        // return type requires.
        Access.State = [Stari]() mutable {
            if (Stari.empty())
                return int(DisketteReady);
            const int S = Stari.front();
            Stari.pop_front();
            return S;
        };
        return Access;
    }

    QByteArray Read(const std::string& Path) const {
        QFile F(QString::fromStdString(Path));
        // The marker keeps a missing file from comparing equal to an empty one.
        return F.open(QIODevice::ReadOnly) ? F.readAll() : QByteArray("<missing>");
    }

    QTemporaryDir Dir_;
    FakeDialogs Dialogs_;
};

} // namespace

TEST_F(Diskette, CopiesAndVerifies) {
    CopyFileToDiskette(Source(), Destination(), Dialogs_, States({}));
    EXPECT_EQ(Read(Destination()), Read(Source()));
    // The empty script answers OK throughout, so exactly two dialogs appear: the request, which
    // can be cancelled, and the success message, which offers only OK.
    ASSERT_EQ(Dialogs_.Asked.size(), 2u);
    EXPECT_EQ(Dialogs_.Asked[0].Text, Shown(Insert));
    EXPECT_EQ(Dialogs_.Asked[0].Kind, TMessageKind::Information);
    EXPECT_EQ(Dialogs_.Asked[0].Buttons, unsigned(ButtonOk | ButtonCancel));
    EXPECT_EQ(Dialogs_.Asked[1].Text, Shown(Success));
    EXPECT_EQ(Dialogs_.Asked[1].Buttons, unsigned(ButtonOk));
    EXPECT_FALSE(ReadBackLeftBehind());
}

TEST_F(Diskette, ReplacesAnOldCopy) {
    QFile Old(QString::fromStdString(Destination()));
    ASSERT_TRUE(Old.open(QIODevice::WriteOnly));
    Old.write("old statement, longer than nothing");
    // Closing flushes the old text and releases the file, which on Windows could otherwise not be
    // deleted.
    Old.close();
    CopyFileToDiskette(Source(), Destination(), Dialogs_, States({}));
    EXPECT_EQ(Read(Destination()), Read(Source()));
}

// States and answers are consumed side by side. In "damaged, then replaced" the drive reports
// damaged, then absent, then ready, and the empty script answers OK each time, so the questions
// are Insert, Damaged, NoDiskette and Success. ResultNo ends the wait just as ResultCancel does.
TEST_F(Diskette, WaitsForAReadyDisketteOrStopsOnCancel) {
    struct Case {
        const char* Name;
        std::deque<int> States;
        std::deque<int> Answers;
        std::vector<std::string> Questions;
        bool Copied;
    };
    const Case Cases[] = {
        {"cancel at the start", {}, {ResultCancel}, {Insert}, false},
        {"absent, then inserted", {DisketteAbsent}, {ResultOk, ResultOk}, {Insert, NoDiskette, Success}, true},
        {"damaged, then replaced", {DisketteDamaged, DisketteAbsent}, {}, {Insert, Damaged, NoDiskette, Success}, true},
        {"absent, then cancel", {DisketteAbsent}, {ResultOk, ResultCancel}, {Insert, NoDiskette}, false},
        {"damaged, then cancel", {DisketteDamaged}, {ResultOk, ResultNo}, {Insert, Damaged}, false},
    };
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.Name);
        // The cases share one folder, so a copy left by an earlier case would make a cancelled one
        // look as if it had copied.
        QFile::remove(QString::fromStdString(Destination()));
        FakeDialogs Dialogs;
        Dialogs.Answers = C.Answers;
        CopyFileToDiskette(Source(), Destination(), Dialogs, States(C.States));
        std::vector<std::string> Asked;
        for (const auto& Q : Dialogs.Asked)
            Asked.push_back(Q.Text);
        std::vector<std::string> Expected;
        for (const std::string& Q : C.Questions)
            Expected.push_back(Shown(Q));
        EXPECT_EQ(Asked, Expected);
        EXPECT_EQ(QFileInfo::exists(QString::fromStdString(Destination())), C.Copied);
    }
}

// This message names the source file and, unlike the diskette messages, carries no line about the
// folder.
TEST_F(Diskette, MissingSource) {
    const std::string Lipsa = Dir_.filePath("none.kpv106").toStdString();
    EXPECT_THROW_MESAJ(CopyFileToDiskette(Lipsa, Destination(), Dialogs_, States({})), std::runtime_error,
                       "Fisierul " + Lipsa + " nu exista!");
}

TEST_F(Diskette, CopyThatReadsBackDifferentFailsAndLeavesNoTemporaryFile) {
    TDisketteAccess Access = States({});
    // The hook also serves the read-back copy, so it spoils only what is written to the
    // destination. One "k" at offset 2500 becomes "X" while the size stays 5000, so comparing
    // sizes alone would not notice. ASSERT_TRUE compiles here because the lambda returns void.
    Access.Copy = [this](const std::string& From, const std::string& To) {
        CopyFileRaw(From, To);
        if (To == Destination()) { // the diskette spoils one byte
            QFile F(QString::fromStdString(To));
            ASSERT_TRUE(F.open(QIODevice::ReadWrite));
            F.seek(2500);
            F.write("X");
        }
    };
    EXPECT_THROW_MESAJ(CopyFileToDiskette(Source(), Destination(), Dialogs_, Access), std::runtime_error,
                       Shown(Defective));
    EXPECT_FALSE(ReadBackLeftBehind());
}

TEST_F(Diskette, ShortCopyFails) {
    TDisketteAccess Access = States({});
    Access.Copy = [this](const std::string& From, const std::string& To) {
        CopyFileRaw(From, To);
        // Cuts the written file from 5000 bytes to 100 while the copy step itself reports no
        // problem.
        if (To == Destination())
            QFile::resize(QString::fromStdString(To), 100);
    };
    EXPECT_THROW(CopyFileToDiskette(Source(), Destination(), Dialogs_, Access), std::runtime_error);
    EXPECT_FALSE(ReadBackLeftBehind());
}

TEST_F(Diskette, UnwritableDisketteIsReportedAsWriteProtected) {
    for (const bool leaveNothing : {true, false}) {
        SCOPED_TRACE(leaveNothing ? "copy refused" : "copy left no file");
        TDisketteAccess Access = States({});
        // Two ways to fail give the same message: the copy throws TDestinationError, or it returns
        // normally without having created the file. Other destinations are copied as usual.
        Access.Copy = [this, leaveNothing](const std::string& From, const std::string& To) {
            if (To != Destination())
                return CopyFileRaw(From, To);
            if (leaveNothing)
                throw TDestinationError("Nu pot crea " + To);
        };
        EXPECT_THROW_MESAJ(CopyFileToDiskette(Source(), Destination(), Dialogs_, Access), std::runtime_error,
                           Shown(Protected));
        EXPECT_FALSE(ReadBackLeftBehind());
    }
}

TEST_F(Diskette, OldCopyThatCannotBeDeletedEndsWithAnErrorMessage) {
    // A folder of the statement's name cannot be deleted as a file.
    ASSERT_TRUE(QDir(Dir_.filePath("A")).mkdir("Stat.kpv106"));
    // No exception is expected here: the failure arrives as the second dialog, of kind Error, in
    // place of the success message.
    CopyFileToDiskette(Source(), Destination(), Dialogs_, States({}));
    ASSERT_EQ(Dialogs_.Asked.size(), 2u);
    EXPECT_EQ(Dialogs_.Asked[1].Text,
              Shown("Nu pot sterge fisierul " + Destination() + ". Discheta este protejata la scriere."));
    EXPECT_EQ(Dialogs_.Asked[1].Kind, TMessageKind::Error);
}

// Source and destination are the same file here, so deleting the "old copy" first would destroy
// the only one. The contents must stay unchanged and success is still reported.
TEST_F(Diskette, StatementOpenedFromTheDisketteIsKept) {
    ASSERT_TRUE(QFile::copy(QString::fromStdString(Source()), QString::fromStdString(Destination())));
    const QByteArray Before = Read(Destination());
    CopyFileToDiskette(Destination(), Destination(), Dialogs_, States({}));
    EXPECT_EQ(Read(Destination()), Before);
    EXPECT_EQ(Dialogs_.Asked.back().Text, Shown(Success));
}

// The default diskette folder "A" in the data folder swapped for a link: the copy is
// refused before anything is deleted or written, and the file in the link's target stays.
TEST_F(Diskette, ALinkPlantedAtTheDefaultFolderLeavesItsTargetAlone) {
    QTemporaryDir Outside;
    QFile Victim(Outside.filePath("Stat.kpv106"));
    ASSERT_TRUE(Victim.open(QIODevice::WriteOnly));
    Victim.write("al altcuiva");
    Victim.close();
    // The link needs the name A, so the folder has to go first; rmdir works because it is still
    // empty.
    ASSERT_TRUE(QDir(Dir_.path()).rmdir("A"));
    ASSERT_TRUE(QFile::link(Outside.path(), Dir_.filePath("A")));
    // Makes the test directory the data folder, so that A inside it counts as the default diskette
    // folder. The check that follows is an EXPECT, so the reset after it runs even when the check
    // fails and the setting does not leak into other tests.
    SetProgramDir(Dir_.path().toStdString()); // the data folder
    EXPECT_THROW_MESAJ(CopyFileToDiskette(Source(), Destination(), Dialogs_, States({})), std::runtime_error,
                       ::testing::HasSubstr("legatura simbolica"));
    SetProgramDir({});
    EXPECT_EQ(Read(Outside.filePath("Stat.kpv106").toStdString()), "al altcuiva");
    // Hidden entries are listed too, so a dot file written through the link would also be noticed.
    EXPECT_EQ(QDir(Outside.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::Hidden),
              QStringList{"Stat.kpv106"});
}

TEST(DisketteState, FromTheFolder) {
    QTemporaryDir Dir;
    QFile Plain(Dir.filePath("plain"));
    // Opening for writing creates the file on disk. A path that exists but is not a folder counts
    // as damaged, whereas a path that does not exist counts as absent.
    ASSERT_TRUE(Plain.open(QIODevice::WriteOnly));
    Plain.close();
    ASSERT_TRUE(QDir(Dir.path()).mkdir("A"));
    EXPECT_EQ(DisketteState(Dir.filePath("A").toStdString()), DisketteReady);
    EXPECT_EQ(DisketteState(Dir.filePath("missing").toStdString()), DisketteAbsent);
    EXPECT_EQ(DisketteState(Dir.filePath("plain").toStdString()), DisketteDamaged);
}

TEST(DisketteFolder, FromTheSettingOrBesideTheData) {
    QTemporaryDir Dir;
    QCoreApplication::setOrganizationName("kpv-test");
    QCoreApplication::setApplicationName("DisketteTest");
    // Keeps file-based settings inside the temporary directory. It has to come before the first
    // QSettings object, because the path applies only to objects created afterwards.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, Dir.filePath("settings"));
    QSettings().setValue("diskette/path", Dir.filePath("floppy/"));
    EXPECT_EQ(DisketteFolder(), Dir.filePath("floppy").toStdString());
    // The stored path is normalised: the doubled slash and the "." step disappear, as the trailing
    // slash did in the check before.
    QSettings().setValue("diskette/path", Dir.path() + "//media/./floppy");
    EXPECT_EQ(DisketteFolder(), Dir.filePath("media/floppy").toStdString());
    QSettings().remove("diskette/path");
    // Without the setting the folder falls back to one named A. Its parent depends on the data
    // folder, so only the last part of the path is compared.
    EXPECT_EQ(QFileInfo(QString::fromStdString(DisketteFolder())).fileName(), "A");
}

} // namespace kpv
