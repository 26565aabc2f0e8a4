// An opened folder: nothing is made, replaced or deleted through a link planted at a
// component below the base or at a name in the folder; and the program's file helpers,
// which work through it, under the data and temporary folders.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <algorithm>
#include <string>

#include <sys/stat.h>
#include <unistd.h>

#include "core/filesystem/AppPaths.h"
#include "core/filesystem/FileSystem.h"
#include "core/filesystem/TDosarDeschis.h"
#include "support/Asteptari.h"

namespace kpv {

using TTip = TDosarDeschis::TTip;
using TCreare = TDosarDeschis::TCreare;

namespace {

// Each test gets two fresh temporary folders: one to work in, with a base folder inside, and a
// foreign one holding a single file. Links planted in the first point into the second, so anything
// done through a link shows up there. Both are deleted with the fixture.
class DosarDeschis : public testing::Test {
protected:
    // A fatal failure here keeps the test body from running, so no test works on a path that was
    // never made.
    void SetUp() override {
        ASSERT_TRUE(Radacina_.isValid());
        ASSERT_TRUE(Strain_.isValid());
        Scrie(Strain_.filePath("victima.txt"), "al altcuiva");
        QDir().mkpath(Radacina_.filePath("baza"));
    }
    std::string Cale(const QString& Relativ) const { return Radacina_.filePath(Relativ).toStdString(); }
    // Makes the parent folders first, so a test can write deep paths in one call. It returns void
    // because ASSERT_TRUE needs that.
    static void Scrie(const QString& Cale, const QByteArray& Date) {
        QDir().mkpath(QFileInfo(Cale).path());
        QFile F(Cale);
        ASSERT_TRUE(F.open(QIODevice::WriteOnly | QIODevice::Truncate));
        F.write(Date);
    }
    // A file that cannot be opened gives "<lipsa>", which keeps it distinct from an empty one.
    static QByteArray Citeste(const QString& Cale) {
        QFile F(Cale);
        return F.open(QIODevice::ReadOnly) ? F.readAll() : QByteArray("<lipsa>");
    }
    // The parent folder has to exist already and the name has to be free, otherwise the link is
    // not made and the test fails.
    void Legatura(const QString& Tinta, const QString& Relativ) {
        ASSERT_TRUE(QFile::link(Tinta, Radacina_.filePath(Relativ))) << Relativ.toStdString();
    }
    // The folder outside holds exactly what it held at the start.
    void StrainulNeatins() const {
        // Hidden entries are listed too, so a stray temporary file with a dot name would also be
        // noticed.
        EXPECT_EQ(QDir(Strain_.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
                  QStringList{"victima.txt"});
        EXPECT_EQ(Citeste(Strain_.filePath("victima.txt")), "al altcuiva");
    }

    QTemporaryDir Radacina_;
    QTemporaryDir Strain_;
};

TEST_F(DosarDeschis, ALinkAtAComponentIsRefusedEvenWhenMissingFoldersAreMade) {
    Legatura(Strain_.path(), "baza/legat");
    // Run with and without making folders, since creation is another way in which a link could be
    // followed.
    for (const TCreare Creare : {TCreare::Nu, TCreare::Da}) {
        // The link as last component, the link in the middle of the path, and a path that reaches
        // it through "..".
        for (const char* Relativ : {"legat", "legat/sub", "nou/../legat"}) {
            EXPECT_THROW_MESAJ(TDosarDeschis(Cale("baza"), Relativ, Creare), EroareDosar,
                               ::testing::HasSubstr("nu poate fi folosit"));
        }
    }
    StrainulNeatins();
    EXPECT_FALSE(QFileInfo::exists(Radacina_.filePath("baza/nou"))) << "a \"..\" is refused before anything is made";

    // An ordinary file in the place of a folder is refused as well.
    Scrie(Radacina_.filePath("baza/fisier"), "x");
    EXPECT_THROW(TDosarDeschis(Cale("baza"), "fisier"), EroareDosar);
    // Both missing levels are made; with mode 0700 the group and others get nothing, which is what
    // EstePrivat then confirms.
    const TDosarDeschis Nou(Cale("baza"), "a/b", TCreare::Da, 0700);
    EXPECT_EQ(Nou.Cale(), Cale("baza/a/b"));
    EXPECT_TRUE(Nou.EstePrivat());
}

TEST_F(DosarDeschis, ALinkAtANameIsDeletedOrReplacedItselfNeverItsTarget) {
    // The slash added here must not survive in Cale().
    const TDosarDeschis Baza(Cale("baza") + "/");
    EXPECT_EQ(Baza.Cale(), Cale("baza"));
    Legatura(Strain_.filePath("victima.txt"), "baza/a.txt");
    Legatura(Strain_.filePath("victima.txt"), "baza/b.txt");
    Legatura(Strain_.filePath("victima.txt"), "baza/c.txt");
    Legatura(Strain_.path(), "baza/d");
    EXPECT_EQ(Baza.Tip("a.txt"), TTip::Legatura);
    EXPECT_EQ(Baza.Tip("d"), TTip::Legatura);

    EXPECT_TRUE(Baza.StergeFisier("a.txt"));
    EXPECT_EQ(Baza.Tip("a.txt"), TTip::Lipsa);
    // Writing puts a regular file in the place of the link, while creating and reading, tried on
    // c.txt below, refuse a name that is a link.
    Baza.ScrieFisier("b.txt", "nou");
    EXPECT_EQ(Baza.Tip("b.txt"), TTip::Fisier);
    EXPECT_EQ(Citeste(Radacina_.filePath("baza/b.txt")), "nou");
    EXPECT_THROW(Baza.CreeazaFisier("c.txt"), EroareDosar);
    EXPECT_THROW(Baza.CitesteFisier("c.txt"), EroareDosar);
    Baza.StergeArbore("d");
    EXPECT_EQ(Baza.Tip("d"), TTip::Lipsa);
    StrainulNeatins();

    // Names that leave the folder are refused.
    EXPECT_FALSE(Baza.StergeFisier("../baza/b.txt"));
    EXPECT_THROW(Baza.ScrieFisier("..", "x"), EroareDosar);
    EXPECT_EQ(Baza.Tip("b.txt"), TTip::Fisier);
}

TEST_F(DosarDeschis, AWholeFileReplacesTheOldOneKeepingItsRights) {
    const TDosarDeschis Baza(Cale("baza"));
    Baza.ScrieFisier("f.txt", "vechi");
    // Rights set by hand, so keeping them cannot be confused with the rights a new file gets by
    // default.
    ASSERT_EQ(::chmod(Cale("baza/f.txt").c_str(), 0640), 0);
    struct stat Inainte {};
    ASSERT_EQ(::stat(Cale("baza/f.txt").c_str(), &Inainte), 0);
    Baza.ScrieFisier("f.txt", "nou si mai lung");
    struct stat Dupa {};
    ASSERT_EQ(::stat(Cale("baza/f.txt").c_str(), &Dupa), 0);
    EXPECT_EQ(Baza.CitesteFisier("f.txt"), "nou si mai lung");
    // The mask drops the file type bits and keeps the permission bits.
    EXPECT_EQ(Dupa.st_mode & 07777, 0640u);
    EXPECT_NE(Dupa.st_ino, Inainte.st_ino) << "written beside it, then put in its place";
    const std::vector<std::string> Intrari = Baza.Intrari();
    EXPECT_EQ(Intrari, std::vector<std::string>{"f.txt"}) << "no fresh file left behind";

    // Dropped before it is put in place, the new file goes and the old one stays.
    {
        // Leaving the block without putting the file in place must discard it. The 9 is the length
        // of "abandonat".
        TInlocuire Nou(Baza, "f.txt");
        Nou.Scrie("abandonat", 9);
    }
    EXPECT_EQ(Baza.CitesteFisier("f.txt"), "nou si mai lung");
    EXPECT_EQ(Baza.Intrari(), std::vector<std::string>{"f.txt"});
}

TEST_F(DosarDeschis, ATreeIsDeletedWithoutFollowingItsLinks) {
    Scrie(Radacina_.filePath("baza/arbore/a.txt"), "a");
    Scrie(Radacina_.filePath("baza/arbore/sub/b.txt"), "b");
    // One link leads to a folder and sits a level deeper, the other leads to a file, so both kinds
    // are met during the descent.
    Legatura(Strain_.path(), "baza/arbore/sub/dosar-strain");
    Legatura(Strain_.filePath("victima.txt"), "baza/arbore/fisier-strain");
    TDosarDeschis(Cale("baza")).StergeArbore("arbore");
    EXPECT_FALSE(QFileInfo::exists(Radacina_.filePath("baza/arbore")));
    StrainulNeatins();
}

TEST_F(DosarDeschis, PrivateMeansThisUsersAndNoOneElses) {
    const TDosarDeschis Baza(Cale("baza"));
    // Sets a known starting state, since the rights mkpath gives depend on the umask of the user
    // running the tests.
    ASSERT_EQ(::chmod(Cale("baza").c_str(), 0755), 0);
    EXPECT_FALSE(Baza.EstePrivat());
    Baza.FaPrivat();
    EXPECT_TRUE(Baza.EstePrivat());
    EXPECT_EQ(QFileInfo(Radacina_.filePath("baza")).permissions() &
                  (QFile::ReadGroup | QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther),
              0);
}

// Below the data folder and the temporary folder every component is opened without
// following a link; elsewhere the folder is the user's choice, links included.
TEST_F(DosarDeschis, TheProgramsFoldersFollowNoLinkBelowThem) {
    SetProgramDir(Cale("date"));
    // The link under "temp" needs that folder to exist, and this test makes just "date", so
    // SetTempDir is relied on to make the other.
    SetTempDir(Cale("temp"));
    QDir().mkpath(Radacina_.filePath("date"));
    Legatura(Strain_.path(), "date/DateCentralizare");
    Legatura(Strain_.path(), "temp/UpdateLumoKPV200601");
    Legatura(Strain_.path(), "ales");

    // The paths need not exist, and doubled or trailing slashes do not matter. "date-alt" starts
    // with the same letters as "date" but is another folder, so whole components have to be
    // compared.
    EXPECT_TRUE(InDosareleProgramului(Cale("date/x")));
    EXPECT_TRUE(InDosareleProgramului(Cale("temp//y/")));
    EXPECT_FALSE(InDosareleProgramului(Cale("ales/x")));
    EXPECT_FALSE(InDosareleProgramului(Cale("date-alt/x")));

    // Spellings with "//" and "/." must not get round the check.
    for (const char* Dosar :
         {"date/DateCentralizare", "date/DateCentralizare/cf1", "temp/UpdateLumoKPV200601", "date//DateCentralizare/."})
        EXPECT_THROW(DeschideDosar(Cale(Dosar), TCreare::Da), EroareDosar) << Dosar;
    // "ales" is outside both program folders, so its link is followed and the foreign file is
    // seen.
    EXPECT_EQ(DeschideDosar(Cale("ales")).Tip("victima.txt"), TTip::Fisier);

    // The file helpers work through such a folder: nothing happens through the link.
    EXPECT_FALSE(DeleteFileForced(Cale("date/DateCentralizare/victima.txt")));
    // Gives no result to check here; the look at the foreign folder below tells whether it deleted
    // anything.
    DeleteFolderTree(Cale("temp/UpdateLumoKPV200601/victima.txt"));
    Scrie(Radacina_.filePath("sursa.txt"), "sursa");
    EXPECT_THROW(CopyFileRaw(Cale("sursa.txt"), Cale("date/DateCentralizare/victima.txt")), TDestinationError);
    StrainulNeatins();

    EXPECT_EQ(DeschideDosar(Cale("date/nou//sub"), TCreare::Da).Cale(), Cale("date/nou/sub"));
    // These settings outlive the fixture, so they are cleared before the folders they name
    // disappear; later tests would otherwise inherit them.
    SetProgramDir({});
    SetTempDir({});
}

// The kept temporary folder is looked at on every use: swapped for a link, it is given up.
TEST_F(DosarDeschis, TheTemporaryFolderSwappedForALinkIsGivenUp) {
    SetTempDir(Cale("temp"));
    EXPECT_EQ(GetTempDir(), Cale("temp") + "/");
    // The real folder is moved away first to free its name for the link.
    ASSERT_TRUE(QDir().rename(Radacina_.filePath("temp"), Radacina_.filePath("temp-vechi")));
    Legatura(Strain_.path(), "temp");
    const std::string Nou = GetTempDir();
    EXPECT_NE(Nou, Cale("temp") + "/");
    EXPECT_FALSE(QFileInfo(QString::fromStdString(Nou)).isSymLink());
    // rfind with position 0 can match just at the start, so this checks that the new name begins
    // with the new folder.
    EXPECT_EQ(UniqueTempFileName("test", "bin").rfind(Nou, 0), 0u);
    SetTempDir({});
    StrainulNeatins();
}

} // namespace

} // namespace kpv
