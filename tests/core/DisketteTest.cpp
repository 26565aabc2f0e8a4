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

#include "core/files/AppPaths.h"
#include "core/files/Diskette.h"
#include "core/files/FileSystem.h"
#include "support/Asteptari.h"

using namespace kpv;

namespace {

// Records every question and answers from a script (OK when the script runs out).
class FakeDialogs : public IDialogService {
public:
    struct Question {
        std::string text;
        TMessageKind kind;
        unsigned buttons;
    };

    int Ask(const std::string& text, TMessageKind kind, unsigned buttons) override {
        asked.push_back({text, kind, buttons});
        if (answers.empty())
            return ResultOk;
        const int answer = answers.front();
        answers.pop_front();
        return answer;
    }

    std::deque<int> answers;
    std::vector<Question> asked;
};

const std::string kInsert = "Introduceti o discheta in unitate.";
const std::string kNoDiskette =
    "Nu exista nici o discheta in unitate.\r\nIntroduceti o discheta in unitate si apasati \r\nbutonul \"OK\" "
    "pentru a continua.";
const std::string kDamaged =
    "Discheta din unitate este defecta sau nu este formatata. \r\nIntroduceti in unitate o discheta noua si "
    "apasati butonul \"OK\" \r\npentru a continua.";
const std::string kSuccess = "Copierea pe discheta s-a finalizat cu succes.";
const std::string kProtected = "Copierea pe discheta a esuat. Discheta este protejata la scriere sau este defecta.";
const std::string kDefective =
    "Copierea pe discheta a esuat. Discheta este defecta - inlocuiti discheta si incercati inca o data!";

class DisketteTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(QDir(Dir_.path()).mkdir("A"));
        ASSERT_TRUE(QDir(Dir_.path()).mkdir("tmp"));
        SetTempDir(Dir_.filePath("tmp").toStdString());
        QFile f(Dir_.filePath("Stat.kpv106"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArray(5000, 'k'));
    }
    void TearDown() override { SetTempDir(""); }

    std::string Source() const { return Dir_.filePath("Stat.kpv106").toStdString(); }
    std::string Destination() const { return Dir_.filePath("A/Stat.kpv106").toStdString(); }
    // A diskette message as shown: the text, then the line that names the folder.
    std::string Shown(const std::string& text) const {
        return text + "\r\nDischeta este dosarul \"" + Dir_.filePath("A").toStdString() + "\".";
    }
    bool ReadBackLeftBehind() const { return !QDir(Dir_.filePath("tmp")).isEmpty(); }

    // The diskette answers with the given states in turn, then ready.
    TDisketteAccess States(std::deque<int> states) {
        TDisketteAccess access;
        access.State = [states]() mutable {
            if (states.empty())
                return int(DisketteReady);
            const int s = states.front();
            states.pop_front();
            return s;
        };
        return access;
    }

    QByteArray Read(const std::string& path) const {
        QFile f(QString::fromStdString(path));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
    }

    QTemporaryDir Dir_;
    FakeDialogs Dialogs_;
};

} // namespace

TEST_F(DisketteTest, CopiesAndVerifies) {
    CopyFileToDiskette(Source(), Destination(), Dialogs_, States({}));
    EXPECT_EQ(Read(Destination()), Read(Source()));
    ASSERT_EQ(Dialogs_.asked.size(), 2u);
    EXPECT_EQ(Dialogs_.asked[0].text, Shown(kInsert));
    EXPECT_EQ(Dialogs_.asked[0].kind, TMessageKind::Information);
    EXPECT_EQ(Dialogs_.asked[0].buttons, unsigned(ButtonOk | ButtonCancel));
    EXPECT_EQ(Dialogs_.asked[1].text, Shown(kSuccess));
    EXPECT_EQ(Dialogs_.asked[1].buttons, unsigned(ButtonOk));
    EXPECT_FALSE(ReadBackLeftBehind());
}

TEST_F(DisketteTest, ReplacesAnOldCopy) {
    QFile old(QString::fromStdString(Destination()));
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("old statement, longer than nothing");
    old.close();
    CopyFileToDiskette(Source(), Destination(), Dialogs_, States({}));
    EXPECT_EQ(Read(Destination()), Read(Source()));
}

TEST_F(DisketteTest, WaitsForAReadyDisketteOrStopsOnCancel) {
    struct Case {
        const char* name;
        std::deque<int> states;
        std::deque<int> answers;
        std::vector<std::string> questions;
        bool copied;
    };
    const Case cases[] = {
        {"cancel at the start", {}, {ResultCancel}, {kInsert}, false},
        {"absent, then inserted", {DisketteAbsent}, {ResultOk, ResultOk}, {kInsert, kNoDiskette, kSuccess}, true},
        {"damaged, then replaced", {DisketteDamaged, DisketteAbsent}, {}, {kInsert, kDamaged, kNoDiskette, kSuccess}, true},
        {"absent, then cancel", {DisketteAbsent}, {ResultOk, ResultCancel}, {kInsert, kNoDiskette}, false},
        {"damaged, then cancel", {DisketteDamaged}, {ResultOk, ResultNo}, {kInsert, kDamaged}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QFile::remove(QString::fromStdString(Destination()));
        FakeDialogs dialogs;
        dialogs.answers = c.answers;
        CopyFileToDiskette(Source(), Destination(), dialogs, States(c.states));
        std::vector<std::string> questions;
        for (const auto& q : dialogs.asked)
            questions.push_back(q.text);
        std::vector<std::string> expected;
        for (const std::string& q : c.questions)
            expected.push_back(Shown(q));
        EXPECT_EQ(questions, expected);
        EXPECT_EQ(QFileInfo::exists(QString::fromStdString(Destination())), c.copied);
    }
}

TEST_F(DisketteTest, MissingSource) {
    const std::string Lipsa = Dir_.filePath("none.kpv106").toStdString();
    EXPECT_THROW_MESAJ(CopyFileToDiskette(Lipsa, Destination(), Dialogs_, States({})), std::runtime_error,
                       "Fisierul " + Lipsa + " nu exista!");
}

TEST_F(DisketteTest, CopyThatReadsBackDifferentFailsAndLeavesNoTemporaryFile) {
    TDisketteAccess access = States({});
    access.Copy = [this](const std::string& from, const std::string& to) {
        CopyFileRaw(from, to);
        if (to == Destination()) { // the diskette spoils one byte
            QFile f(QString::fromStdString(to));
            ASSERT_TRUE(f.open(QIODevice::ReadWrite));
            f.seek(2500);
            f.write("X");
        }
    };
    EXPECT_THROW_MESAJ(CopyFileToDiskette(Source(), Destination(), Dialogs_, access), std::runtime_error,
                       Shown(kDefective));
    EXPECT_FALSE(ReadBackLeftBehind());
}

TEST_F(DisketteTest, ShortCopyFails) {
    TDisketteAccess access = States({});
    access.Copy = [this](const std::string& from, const std::string& to) {
        CopyFileRaw(from, to);
        if (to == Destination())
            QFile::resize(QString::fromStdString(to), 100);
    };
    EXPECT_THROW(CopyFileToDiskette(Source(), Destination(), Dialogs_, access), std::runtime_error);
    EXPECT_FALSE(ReadBackLeftBehind());
}

TEST_F(DisketteTest, UnwritableDisketteIsReportedAsWriteProtected) {
    for (const bool leaveNothing : {true, false}) {
        SCOPED_TRACE(leaveNothing ? "copy refused" : "copy left no file");
        TDisketteAccess access = States({});
        access.Copy = [this, leaveNothing](const std::string& from, const std::string& to) {
            if (to != Destination())
                return CopyFileRaw(from, to);
            if (leaveNothing)
                throw TDestinationError("Nu pot crea " + to);
        };
        EXPECT_THROW_MESAJ(CopyFileToDiskette(Source(), Destination(), Dialogs_, access), std::runtime_error,
                           Shown(kProtected));
        EXPECT_FALSE(ReadBackLeftBehind());
    }
}

TEST_F(DisketteTest, OldCopyThatCannotBeDeletedEndsWithAnErrorMessage) {
    // A folder of the statement's name cannot be deleted as a file.
    ASSERT_TRUE(QDir(Dir_.filePath("A")).mkdir("Stat.kpv106"));
    CopyFileToDiskette(Source(), Destination(), Dialogs_, States({}));
    ASSERT_EQ(Dialogs_.asked.size(), 2u);
    EXPECT_EQ(Dialogs_.asked[1].text,
              Shown("Nu pot sterge fisierul " + Destination() + ". Discheta este protejata la scriere."));
    EXPECT_EQ(Dialogs_.asked[1].kind, TMessageKind::Error);
}

TEST_F(DisketteTest, StatementOpenedFromTheDisketteIsKept) {
    ASSERT_TRUE(QFile::copy(QString::fromStdString(Source()), QString::fromStdString(Destination())));
    const QByteArray before = Read(Destination());
    CopyFileToDiskette(Destination(), Destination(), Dialogs_, States({}));
    EXPECT_EQ(Read(Destination()), before);
    EXPECT_EQ(Dialogs_.asked.back().text, Shown(kSuccess));
}

// The default diskette folder "A" in the data folder swapped for a link: the copy is
// refused before anything is deleted or written, and the file in the link's target stays.
TEST_F(DisketteTest, ALinkPlantedAtTheDefaultFolderLeavesItsTargetAlone) {
    QTemporaryDir outside;
    QFile victim(outside.filePath("Stat.kpv106"));
    ASSERT_TRUE(victim.open(QIODevice::WriteOnly));
    victim.write("al altcuiva");
    victim.close();
    ASSERT_TRUE(QDir(Dir_.path()).rmdir("A"));
    ASSERT_TRUE(QFile::link(outside.path(), Dir_.filePath("A")));
    SetProgramDir(Dir_.path().toStdString()); // the data folder
    EXPECT_THROW_MESAJ(CopyFileToDiskette(Source(), Destination(), Dialogs_, States({})), std::runtime_error,
                       ::testing::HasSubstr("legatura simbolica"));
    SetProgramDir({});
    EXPECT_EQ(Read(outside.filePath("Stat.kpv106").toStdString()), "al altcuiva");
    EXPECT_EQ(QDir(outside.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::Hidden),
              QStringList{"Stat.kpv106"});
}

TEST(DisketteState, FromTheFolder) {
    QTemporaryDir dir;
    QFile plain(dir.filePath("plain"));
    ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
    plain.close();
    ASSERT_TRUE(QDir(dir.path()).mkdir("A"));
    EXPECT_EQ(DisketteState(dir.filePath("A").toStdString()), DisketteReady);
    EXPECT_EQ(DisketteState(dir.filePath("missing").toStdString()), DisketteAbsent);
    EXPECT_EQ(DisketteState(dir.filePath("plain").toStdString()), DisketteDamaged);
}

TEST(DisketteFolder, FromTheSettingOrBesideTheData) {
    QTemporaryDir dir;
    QCoreApplication::setOrganizationName("kpv-test");
    QCoreApplication::setApplicationName("DisketteTest");
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, dir.filePath("settings"));
    QSettings().setValue("diskette/path", dir.filePath("floppy/"));
    EXPECT_EQ(DisketteFolder(), dir.filePath("floppy").toStdString());
    QSettings().setValue("diskette/path", dir.path() + "//media/./floppy");
    EXPECT_EQ(DisketteFolder(), dir.filePath("media/floppy").toStdString());
    QSettings().remove("diskette/path");
    EXPECT_EQ(QFileInfo(QString::fromStdString(DisketteFolder())).fileName(), "A");
}
