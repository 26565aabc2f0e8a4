// The diskette import: collecting the statement files into a temporary folder, running the
// final import on it and removing it again.
#include "centralizer/import/TPreluareDischeta.h"
#include "centralizer/import/TPreluareFinala.h"
#include "tests/ui/MesajeDeTest.h"
#include "tests/centralizer/SituatiiDeTest.h"

#include <QPushButton>

#include <filesystem>

namespace kpv {

namespace fs = std::filesystem;

namespace {

// Gives each test an empty diskette folder "A" below Radacina_ and a message recorder. Files
// written elsewhere below Radacina_ count as outside the diskette.
class PreluareDischeta : public TRadacina {
protected:
    void SetUp() override {
        // The base set-up must run first, as the diskette's path is built from Radacina_.
        TRadacina::SetUp();
        Discheta_ = Radacina_ + "/A";
        QDir().mkpath(QString::fromStdString(Discheta_));
    }

    std::string Discheta_;
    TMesajeDeTest Mesaje_;
};

// Subfolders are searched and the extension matches in either case: a.kpv106 becomes 1.kpv106 and
// x/b.KPV106 becomes 2.kpv106, while nota.txt is passed over.
TEST_F(PreluareDischeta, CollectsRegularStatementFilesOnlyNumberedInNameOrder) {
    Scrie(Discheta_ + "/a.kpv106", "A");
    Scrie(Discheta_ + "/x/b.KPV106", "B");
    Scrie(Discheta_ + "/nota.txt", "N");
    Scrie(Radacina_ + "/afara/c.kpv106", "C");
    // Both links lead to a real statement outside the diskette. Following the file link would
    // raise the count from 2 to 3, and following the folder link as well would make it 4.
    fs::create_symlink(Radacina_ + "/afara/c.kpv106", Discheta_ + "/c.kpv106");
    fs::create_directory_symlink(Radacina_ + "/afara", Discheta_ + "/y");
    const std::string Dosar = Radacina_ + "/tmp";
    QDir().mkpath(QString::fromStdString(Dosar));

    EXPECT_EQ(ColecteazaDePeDischeta(Discheta_, Dosar, Mesaje_), 2);
    EXPECT_EQ(Citeste(Dosar + "/1.kpv106"), "A");
    EXPECT_EQ(Citeste(Dosar + "/2.kpv106"), "B");
    // The whole tree is compared, so a stray copy fails the test. The "entry" file is not part of
    // the returned count.
    EXPECT_EQ(Arbore(Dosar), (std::set<std::string>{"1.kpv106", "2.kpv106", "entry"}));
    EXPECT_TRUE(Mesaje_.Primite.empty());
}

TEST_F(PreluareDischeta, ADisketteWithoutStatementsSaysSoAndLeavesNoFolder) {
    Scrie(Discheta_ + "/nota.txt", "N");
    TPreluareDischeta Dialog(nullptr, &Mesaje_, Baza_, Discheta_);
    EXPECT_EQ(Dialog.windowTitle(), "Preluare date de pe discheta");
    bool Rulat = false;
    // The callback stands in for the final import and shows whether the dialog got that far.
    Dialog.SetPreluareFinala([&](const std::string&) { Rulat = true; });
    Dialog.RzBitBtn1()->click();
    EXPECT_FALSE(Rulat);
    EXPECT_EQ(Texte(Mesaje_),
              std::vector<std::string>{
                  "Nu am reusit sa citesc nici un fisier de pe discheta! Discheta nu contine date sau este "
                  "defecta\r\nDischeta este dosarul \"" +
                  Discheta_ + "\"."});
    EXPECT_NE(Dialog.result(), QDialog::Accepted);
    EXPECT_TRUE(Arbore(Baza_).empty());
}

// Whatever lands in the temporary folder, removing it never reaches outside.
TEST_F(PreluareDischeta, TheTemporaryFolderGoesAndLinksInItKeepTheirTargets) {
    Scrie(Discheta_ + "/a.kpv106", "A");
    Scrie(Radacina_ + "/afara/pastreaza.kpv106", "P");
    std::string Temporar;
    std::set<std::string> Vazut;
    TPreluareDischeta Dialog(nullptr, &Mesaje_, Baza_, Discheta_);
    // The callback runs inside click(), while the temporary folder still exists. It lists the
    // folder before planting the links, so Vazut holds only what the import itself put there.
    Dialog.SetPreluareFinala([&](const std::string& Dosar) {
        Temporar = Dosar;
        Vazut = Arbore(Dosar);
        fs::create_directory_symlink(Radacina_ + "/afara", Dosar + "/dosar");
        fs::create_symlink(Radacina_ + "/afara/pastreaza.kpv106", Dosar + "/fisier.kpv106");
    });
    Dialog.RzBitBtn1()->click();

    EXPECT_EQ(Dialog.result(), QDialog::Accepted);
    EXPECT_EQ(fs::path(Temporar).parent_path().string(), Baza_);
    EXPECT_EQ(Vazut, (std::set<std::string>{"1.kpv106", "entry"}));
    // Temporar itself must be gone, while the file behind both links must still read "P"; a
    // removal that followed the folder link would have deleted it.
    EXPECT_FALSE(QFileInfo::exists(QString::fromStdString(Temporar)));
    EXPECT_EQ(Citeste(Radacina_ + "/afara/pastreaza.kpv106"), "P");
    EXPECT_TRUE(Arbore(Baza_).empty());
}

TEST_F(PreluareDischeta, FromDisketteToFiledUnit) {
    ScrieSituatie(Discheta_ + "/dare.kpv106", {{"0001", "123", "Scoala"}});
    TPreluareDischeta Dialog(nullptr, &Mesaje_, Baza_, Discheta_);
    // The final import has to analyse and file the statement before this callback returns, since
    // the dialog removes Dosar afterwards. Both dialogs report to Mesaje_, so the check for no
    // messages below covers the two of them.
    Dialog.SetPreluareFinala([&](const std::string& Dosar) {
        TPreluareFinala Finala(nullptr, &Mesaje_, Baza_);
        Finala.Analizeaza(Dosar);
        Finala.RzBitBtn1()->click();
    });
    Dialog.show();
    SalveazaImagine(Dialog, QStringLiteral("preluare-discheta"));
    Dialog.RzBitBtn1()->click();
    EXPECT_EQ(Dialog.result(), QDialog::Accepted);
    EXPECT_TRUE(Mesaje_.Primite.empty());
    // Fiscal code 123 gives the folder cf123. As the set is exact, it also shows that no temporary
    // folder is left in Baza_.
    EXPECT_EQ(Arbore(Baza_), (std::set<std::string>{"cf123", "cf123/info.ui", "cf123/0001", "cf123/0001/preluare.pi",
                                                    "cf123/0001/1000.kpv106"}));
}

} // namespace

} // namespace kpv
