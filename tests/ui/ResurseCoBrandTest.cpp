/*
 * Checks how a profile is put together from the command-line arguments, a list of edition
 * factories and a settings store. The fixture's tests build each profile through Creeaza, which
 * hands over an ini file in a temporary folder; files named in arguments are written to the same
 * folder by Scrie beforehand. The last test leaves the fixture aside and goes through the
 * process-wide registration and getter, so its order of calls matters.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

#include <string>
#include <vector>

#include "support/Asteptari.h"
#include "ui/profile/TResurseCoBrand.h"
#include "ui/profile/TResurseCoBrandTORVA.h"

namespace kpv {

namespace {

class ResurseCoBrand : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(Dir_.isValid());
        Setari_ = std::make_unique<QSettings>(Dir_.filePath(QStringLiteral("setari.ini")), QSettings::IniFormat);
    }

    // Returns the full path, ready to be used as an argument or inside another file. The parent
    // folders are made first because QFile::open does not create them, and F closes on return, so
    // the caller finds the content written.
    std::string Scrie(const std::string& Relativ, const std::string& Continut) const {
        const QString Cale = Dir_.filePath(QString::fromStdString(Relativ));
        QDir().mkpath(QFileInfo(Cale).absolutePath());
        QFile F(Cale);
        EXPECT_TRUE(F.open(QIODevice::WriteOnly));
        F.write(Continut.data(), static_cast<qint64>(Continut.size()));
        return Cale.toStdString();
    }

    std::unique_ptr<TResurseCoBrand> Creeaza(const std::vector<std::string>& Argumente,
                                             const std::vector<FabricaEditie>& Editii = {&CreeazaResurseCoBrandTORVA}) {
        return CreeazaResurseCoBrand(Argumente, Editii, *Setari_);
    }

    // Declared before Setari_, so it goes last: QSettings writes its pending changes when
    // destroyed, and the folder must still be there.
    QTemporaryDir Dir_;
    std::unique_ptr<QSettings> Setari_;
};

} // namespace

TEST_F(ResurseCoBrand, TheEditionWithoutArgumentsIsSingleFileWithoutMailOrUnitList) {
    const auto Profil = Creeaza({});
    EXPECT_TRUE(Profil->ListaCodFiscal.empty());
    EXPECT_EQ(Profil->NumeFisierImplicit, "KPVDB");
    EXPECT_TRUE(Profil->LimitatFisier);
    EXPECT_EQ(Profil->EMAIL, "");
    EXPECT_TRUE(Profil->EfectivLimitat);
    EXPECT_TRUE(Profil->BazaUpdate.starts_with("http"));
    EXPECT_TRUE(Profil->BazaUpdate.ends_with("/Fisiere/LumoKPV200601TORVA/"));
}

TEST_F(ResurseCoBrand, AnArgumentHoldingFisierLiftsSingleFileMode) {
    struct Caz {
        std::vector<std::string> Argumente;
        bool Limitat;
    };
    // The word counts in capitals and in the middle of a path ("/home/Fisiere/a.txt"), in
    // whichever argument it stands; a space inside it ("fis ier") breaks the match.
    const std::vector<Caz> Cazuri{
        {{"-x", "alt"}, true},
        {{"FISIER"}, false},
        {{"-x", "/home/Fisiere/a.txt"}, false},
        {{"fis ier"}, true},
    };
    for (const auto& C : Cazuri) {
        const auto Profil = Creeaza(C.Argumente);
        EXPECT_EQ(Profil->LimitatFisier, C.Limitat) << C.Argumente.back();
        EXPECT_EQ(Profil->NumeFisierImplicit, "KPVDB");
    }
}

TEST_F(ResurseCoBrand, AParameterFileMakesItsStatementTheDefaultEvenWithoutAnEdition) {
    // The statement has to exist on disk for the parameter file to count, so it is written first,
    // whatever its content.
    const std::string Baza = Scrie("Fisiere/cf1/0001/1000.kpv106", "x");
    const std::string Pi = Scrie("Fisiere/cf1/0001/preluare.pi", "fisier=" + Baza + "\r\n");

    const auto Profil = Creeaza({Pi});
    EXPECT_EQ(Profil->NumeFisierImplicit, Baza);
    EXPECT_FALSE(Profil->LimitatFisier); // the path holds the folder "Fisiere"
    EXPECT_EQ(Profil->EMAIL, "");

    // The centre's build has no edition of its own.
    EXPECT_EQ(Creeaza({Pi}, {})->NumeFisierImplicit, Baza);
}

TEST_F(ResurseCoBrand, AParameterFileWhoseStatementIsGoneIsIgnored) {
    // The folder is plain "a" so that the argument itself does not hold "fisier". The word inside
    // the file does not lift single-file mode, which is why LimitatFisier stays true below.
    const std::string Pi = Scrie("a/preluare.pi", "fisier=/nu/exista/1000.kpv106\r\n");
    const auto Profil = Creeaza({Pi});
    EXPECT_EQ(Profil->NumeFisierImplicit, "KPVDB");
    EXPECT_TRUE(Profil->LimitatFisier);
}

TEST_F(ResurseCoBrand, ABuildMustHoldExactlyOneEdition) {
    // An empty list is an error here because no argument names a parameter file; with one, the
    // same empty list gives a profile.
    EXPECT_EQ(MesajulErorii([&] { Creeaza({}, {}); }), "NO BRAND!");
    // The same factory twice is already too many: entries are counted, not different editions.
    EXPECT_EQ(MesajulErorii([&] {
                  Creeaza({}, {&CreeazaResurseCoBrandTORVA, &CreeazaResurseCoBrandTORVA});
              }),
              "DUAL BRAND!");
}

TEST_F(ResurseCoBrand, SettingsReplaceTheCompiledInAddresses) {
    Setari_->setValue(QStringLiteral("profil/email"), QStringLiteral("centru@primarie.example"));
    Setari_->setValue(QStringLiteral("profil/bazaUpdate"), QStringLiteral("http://127.0.0.1:8080/u/"));
    const auto Profil = Creeaza({});
    EXPECT_EQ(Profil->EMAIL, "centru@primarie.example");
    EXPECT_EQ(Profil->BazaUpdate, "http://127.0.0.1:8080/u/");
    EXPECT_EQ(Profil->NumeFisierImplicit, "KPVDB");
}

TEST(GetResurseCoBrand, IsBuiltOnceAndKept) {
    QTemporaryDir Dir;
    ASSERT_TRUE(Dir.isValid());
    // Format and path come before the first GetResurseCoBrand, since QSettings objects that
    // already exist do not follow a later setPath.
    QSettings::setDefaultFormat(QSettings::IniFormat);
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, Dir.path());
    kpv::InregistreazaEditia(&CreeazaResurseCoBrandTORVA);

    // The edition starts with LimitatFisier true, so the false written through Primul can be read
    // through AlDoilea only if both are the same kept object.
    TResurseCoBrand& Primul = kpv::GetResurseCoBrand();
    Primul.LimitatFisier = false;
    TResurseCoBrand& AlDoilea = kpv::GetResurseCoBrand();
    EXPECT_EQ(&Primul, &AlDoilea);
    EXPECT_FALSE(AlDoilea.LimitatFisier);
    EXPECT_EQ(AlDoilea.NumeFisierImplicit, "KPVDB");
}

} // namespace kpv
