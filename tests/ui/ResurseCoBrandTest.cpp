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

using kpv::CreeazaResurseCoBrand;
using kpv::CreeazaResurseCoBrandTORVA;
using kpv::FabricaEditie;
using kpv::TResurseCoBrand;

namespace {

class ResurseCoBrand : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(Dir_.isValid());
        Setari_ = std::make_unique<QSettings>(Dir_.filePath(QStringLiteral("setari.ini")),
                                              QSettings::IniFormat);
    }

    std::string Scrie(const std::string& relativ, const std::string& continut) const {
        const QString cale = Dir_.filePath(QString::fromStdString(relativ));
        QDir().mkpath(QFileInfo(cale).absolutePath());
        QFile f(cale);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(continut.data(), static_cast<qint64>(continut.size()));
        return cale.toStdString();
    }

    std::unique_ptr<TResurseCoBrand> Creeaza(const std::vector<std::string>& argumente,
                                            const std::vector<FabricaEditie>& editii = {
                                                &CreeazaResurseCoBrandTORVA}) {
        return CreeazaResurseCoBrand(argumente, editii, *Setari_);
    }

    QTemporaryDir Dir_;
    std::unique_ptr<QSettings> Setari_;
};

} // namespace

TEST_F(ResurseCoBrand, TheEditionWithoutArgumentsIsSingleFileWithoutMailOrUnitList) {
    const auto profil = Creeaza({});
    EXPECT_TRUE(profil->ListaCodFiscal.empty());
    EXPECT_EQ(profil->NumeFisierImplicit, "KPVDB");
    EXPECT_TRUE(profil->LimitatFisier);
    EXPECT_EQ(profil->EMAIL, "");
    EXPECT_TRUE(profil->EfectivLimitat);
    EXPECT_TRUE(profil->BazaUpdate.starts_with("http"));
    EXPECT_TRUE(profil->BazaUpdate.ends_with("/Fisiere/LumoKPV200601TORVA/"));
}

TEST_F(ResurseCoBrand, AnArgumentHoldingFisierLiftsSingleFileMode) {
    struct Caz {
        std::vector<std::string> argumente;
        bool limitat;
    };
    const std::vector<Caz> cazuri{
        {{"-x", "alt"}, true},
        {{"FISIER"}, false},
        {{"-x", "/home/Fisiere/a.txt"}, false},
        {{"fis ier"}, true},
    };
    for (const auto& caz : cazuri) {
        const auto profil = Creeaza(caz.argumente);
        EXPECT_EQ(profil->LimitatFisier, caz.limitat) << caz.argumente.back();
        EXPECT_EQ(profil->NumeFisierImplicit, "KPVDB");
    }
}

TEST_F(ResurseCoBrand, AParameterFileMakesItsStatementTheDefaultEvenWithoutAnEdition) {
    const std::string baza = Scrie("Fisiere/cf1/0001/1000.kpv106", "x");
    const std::string pi = Scrie("Fisiere/cf1/0001/preluare.pi", "fisier=" + baza + "\r\n");

    const auto profil = Creeaza({pi});
    EXPECT_EQ(profil->NumeFisierImplicit, baza);
    EXPECT_FALSE(profil->LimitatFisier); // the path holds the folder "Fisiere"
    EXPECT_EQ(profil->EMAIL, "");

    // The centre's build has no edition of its own.
    EXPECT_EQ(Creeaza({pi}, {})->NumeFisierImplicit, baza);
}

TEST_F(ResurseCoBrand, AParameterFileWhoseStatementIsGoneIsIgnored) {
    const std::string pi = Scrie("a/preluare.pi", "fisier=/nu/exista/1000.kpv106\r\n");
    const auto profil = Creeaza({pi});
    EXPECT_EQ(profil->NumeFisierImplicit, "KPVDB");
    EXPECT_TRUE(profil->LimitatFisier);
}

TEST_F(ResurseCoBrand, ABuildMustHoldExactlyOneEdition) {
    EXPECT_EQ(MesajulErorii([&] { Creeaza({}, {}); }), "NO BRAND!");
    EXPECT_EQ(MesajulErorii([&] { Creeaza({}, {&CreeazaResurseCoBrandTORVA, &CreeazaResurseCoBrandTORVA}); }),
              "DUAL BRAND!");
}

TEST_F(ResurseCoBrand, SettingsReplaceTheCompiledInAddresses) {
    Setari_->setValue(QStringLiteral("profil/email"), QStringLiteral("centru@primarie.example"));
    Setari_->setValue(QStringLiteral("profil/bazaUpdate"), QStringLiteral("http://127.0.0.1:8080/u/"));
    const auto profil = Creeaza({});
    EXPECT_EQ(profil->EMAIL, "centru@primarie.example");
    EXPECT_EQ(profil->BazaUpdate, "http://127.0.0.1:8080/u/");
    EXPECT_EQ(profil->NumeFisierImplicit, "KPVDB");
}

TEST(GetResurseCoBrand, IsBuiltOnceAndKept) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QSettings::setDefaultFormat(QSettings::IniFormat);
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, dir.path());
    kpv::InregistreazaEditia(&CreeazaResurseCoBrandTORVA);

    TResurseCoBrand& primul = kpv::GetResurseCoBrand();
    primul.LimitatFisier = false;
    TResurseCoBrand& alDoilea = kpv::GetResurseCoBrand();
    EXPECT_EQ(&primul, &alDoilea);
    EXPECT_FALSE(alDoilea.LimitatFisier);
    EXPECT_EQ(alDoilea.NumeFisierImplicit, "KPVDB");
}
