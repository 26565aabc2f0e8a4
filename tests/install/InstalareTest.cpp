// The programs installed as a user gets them: cmake --install into a prefix of the test's
// own, and the Debian package cpack makes from this build. What is installed (all of it, and
// nothing else), the desktop entries, and the installed programs started offscreen from
// their entries' Exec lines, reporting where they look (KPV_REPORT_START): the user's data
// folder, the form pictures in share/lumokpv, LumoKPV beside PreluareKPV, a statement opened
// through a ".pi" file as the centre hands it over.
#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <map>
#include <set>

namespace kpv {

namespace {

const QString Build = QStringLiteral(KPV_BUILD_DIR);

// Every file the install lays out, relative to the prefix.
std::set<QString> FisiereInstalate() {
    std::set<QString> F{QStringLiteral("bin/LumoKPV"), QStringLiteral("bin/PreluareKPV"),
                        QStringLiteral("share/applications/lumokpv.desktop"),
                        QStringLiteral("share/applications/preluarekpv.desktop")};
    for (const char* Document : {"poza_01.bin", "poza_14b.bin", "poza_40b.bin", "poza_rp.bin", "poza_a30.bin",
                                 "poza_19norme.bin", "a12.bin", "ce_c_02.dxb"})
        F.insert(QStringLiteral("share/lumokpv/") + QLatin1String(Document));
    for (const char* Icon : {"lumokpv", "preluarekpv"}) {
        F.insert(QStringLiteral("share/icons/hicolor/scalable/apps/%1.svg").arg(QLatin1String(Icon)));
        for (int Latura : {16, 24, 32, 48, 64, 128, 256})
            F.insert(QStringLiteral("share/icons/hicolor/%1x%1/apps/%2.png").arg(Latura).arg(QLatin1String(Icon)));
    }
    return F;
}

// Every file below Dosar, relative to it.
std::set<QString> Arbore(const QString& Dosar) {
    std::set<QString> F;
    QDirIterator It(Dosar, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (It.hasNext())
        F.insert(QDir(Dosar).relativeFilePath(It.next()));
    return F;
}

struct TRulare {
    int Cod = -1;
    QString Iesire;
    QString Erori;
};

TRulare Ruleaza(const QString& Program, const QStringList& Argumente,
                const QProcessEnvironment& Mediu = QProcessEnvironment::systemEnvironment(),
                const QString& Dosar = {}) {
    QProcess P;
    P.setProcessEnvironment(Mediu);
    if (!Dosar.isEmpty())
        P.setWorkingDirectory(Dosar);
    P.start(Program, Argumente);
    TRulare R;
    if (!P.waitForFinished(120000)) {
        P.kill();
        P.waitForFinished();
        R.Erori = Program + QStringLiteral(" did not end: ") + P.errorString();
        return R;
    }
    R.Cod = P.exitStatus() == QProcess::NormalExit ? P.exitCode() : -1;
    R.Iesire = QString::fromLocal8Bit(P.readAllStandardOutput());
    R.Erori += QString::fromLocal8Bit(P.readAllStandardError());
    return R;
}

// The "name=value" lines of a text.
std::map<QString, QString> Valori(const QString& Text, QChar Separator = QLatin1Char('=')) {
    std::map<QString, QString> V;
    for (const QString& Linie : Text.split(QLatin1Char('\n'))) {
        const qsizetype Semn = Linie.indexOf(Separator);
        if (Semn > 0)
            V[Linie.left(Semn).trimmed()] = Linie.mid(Semn + 1).trimmed();
    }
    return V;
}

std::map<QString, QString> IntrareDesktop(const QString& Fisier) {
    QFile F(Fisier);
    EXPECT_TRUE(F.open(QIODevice::ReadOnly)) << Fisier.toStdString();
    return Valori(QString::fromUtf8(F.readAll()));
}

// The shared libraries a program names as needed (readelf -d), where the loader finds them (ldd).
QStringList BiblioteciNecesare(const QString& Program) {
    const TRulare Readelf = Ruleaza(QStringLiteral("readelf"), {QStringLiteral("-d"), Program});
    const TRulare Ldd = Ruleaza(QStringLiteral("ldd"), {Program});
    EXPECT_EQ(Readelf.Cod, 0) << Readelf.Erori.toStdString();
    EXPECT_EQ(Ldd.Cod, 0) << Ldd.Erori.toStdString();
    // "\tlibz.so.1 => /lib/x86_64-linux-gnu/libz.so.1 (0x...)", or the loader's path alone.
    std::map<QString, QString> Gasite;
    for (const QString& Linie : Ldd.Iesire.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        const QString Cale = Linie.section(QStringLiteral(" => "), -1).trimmed().section(QLatin1Char(' '), 0, 0);
        const QString Nume = Linie.contains(QStringLiteral(" => "))
                                 ? Linie.section(QStringLiteral(" => "), 0, 0).trimmed()
                                 : QFileInfo(Cale).fileName();
        Gasite[Nume] = Cale;
    }
    QStringList Cai;
    const QRegularExpression Necesara(QStringLiteral("\\(NEEDED\\).*\\[([^\\]]+)\\]"));
    for (auto It = Necesara.globalMatch(Readelf.Iesire); It.hasNext();) {
        const QString Nume = It.next().captured(1);
        const auto Gasita = Gasite.find(Nume);
        EXPECT_NE(Gasita, Gasite.end()) << Nume.toStdString();
        if (Gasita != Gasite.end())
            Cai << Gasita->second;
    }
    EXPECT_FALSE(Cai.isEmpty());
    return Cai;
}

// The Debian package that installed a file (dpkg-query -S), looked up under /lib and /usr/lib
// alike (the one is a link to the other, the package names either).
QString PachetulFisierului(const QString& Cale) {
    QStringList Variante{Cale, QFileInfo(Cale).canonicalFilePath()};
    for (const QString& V : QStringList(Variante)) {
        if (V.startsWith(QLatin1String("/usr/lib/")))
            Variante << V.mid(4);
        else if (V.startsWith(QLatin1String("/lib/")))
            Variante << QStringLiteral("/usr") + V;
    }
    for (const QString& V : Variante) {
        const TRulare R = Ruleaza(QStringLiteral("dpkg-query"), {QStringLiteral("-S"), V});
        if (R.Cod == 0)
            return R.Iesire.section(QLatin1Char(':'), 0, 0).trimmed(); // "libc6:amd64: /lib/..."
    }
    ADD_FAILURE() << "no package holds " << Cale.toStdString();
    return {};
}

class Instalare : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(Dir_.isValid());
        Prefix_ = Dir_.filePath(QStringLiteral("prefix"));
        const TRulare R = Ruleaza(QStringLiteral(KPV_CMAKE),
                                  {QStringLiteral("--install"), Build, QStringLiteral("--prefix"), Prefix_});
        ASSERT_EQ(R.Cod, 0) << R.Iesire.toStdString() << R.Erori.toStdString();
        Date_ = Dir_.filePath(QStringLiteral("date"));
        for (const char* D : {"acasa", "setari", "date", "cache", "run"})
            ASSERT_TRUE(QDir().mkpath(Dir_.filePath(QLatin1String(D))));
        QFile::setPermissions(Dir_.filePath(QStringLiteral("run")),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

    // A user's session of its own, offscreen; the program quits as soon as it has started
    // and reports where it looks.
    QProcessEnvironment Mediu() const {
        QProcessEnvironment M = QProcessEnvironment::systemEnvironment();
        for (const char* Nume :
             {"DISPLAY", "WAYLAND_DISPLAY", "SESSION_MANAGER", "DBUS_SESSION_BUS_ADDRESS", "KPV_REPORT_FIRST_PAINT"})
            M.remove(QLatin1String(Nume));
        M.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        M.insert(QStringLiteral("KPV_QUIT_AFTER_MS"), QStringLiteral("0"));
        M.insert(QStringLiteral("KPV_REPORT_START"), QStringLiteral("1"));
        M.insert(QStringLiteral("HOME"), Dir_.filePath(QStringLiteral("acasa")));
        M.insert(QStringLiteral("XDG_CONFIG_HOME"), Dir_.filePath(QStringLiteral("setari")));
        M.insert(QStringLiteral("XDG_DATA_HOME"), Date_);
        M.insert(QStringLiteral("XDG_CACHE_HOME"), Dir_.filePath(QStringLiteral("cache")));
        M.insert(QStringLiteral("XDG_RUNTIME_DIR"), Dir_.filePath(QStringLiteral("run")));
        return M;
    }

    // The program a desktop entry's Exec line names, found in the prefix's bin folder.
    QString ProgramDinIntrare(const char* Intrare) const {
        const auto Chei = IntrareDesktop(Prefix_ + QStringLiteral("/share/applications/") + QLatin1String(Intrare) +
                                         QStringLiteral(".desktop"));
        const QString Exec = Chei.count(QStringLiteral("Exec")) ? Chei.at(QStringLiteral("Exec")) : QString();
        return QStandardPaths::findExecutable(Exec.section(QLatin1Char(' '), 0, 0), {Prefix_ + QStringLiteral("/bin")});
    }

    // A program run to its end (in its own folder, as the centre starts LumoKPV); its report.
    std::map<QString, QString> Porneste(const QString& Program, const QStringList& Argumente = {}) {
        const TRulare R = Ruleaza(Program, Argumente, Mediu(), QFileInfo(Program).path());
        EXPECT_EQ(R.Cod, 0) << Program.toStdString() << ": " << R.Erori.toStdString();
        return Valori(R.Iesire);
    }

    QTemporaryDir Dir_;
    QString Prefix_;
    QString Date_;
};

} // namespace

TEST_F(Instalare, LaysOutTheProgramsTheirDocumentsDesktopEntriesAndIconsAndNothingElse) {
    EXPECT_EQ(Arbore(Prefix_), FisiereInstalate());
    for (const char* Program : {"LumoKPV", "PreluareKPV"})
        EXPECT_TRUE(QFileInfo(Prefix_ + QStringLiteral("/bin/") + QLatin1String(Program)).isExecutable());

    for (const char* Intrare : {"lumokpv", "preluarekpv"}) {
        SCOPED_TRACE(Intrare);
        const QString Fisier =
            Prefix_ + QStringLiteral("/share/applications/") + QLatin1String(Intrare) + QStringLiteral(".desktop");
        const TRulare Validare = Ruleaza(QStringLiteral("desktop-file-validate"), {Fisier});
        EXPECT_EQ(Validare.Cod, 0) << Validare.Erori.toStdString();
        EXPECT_EQ(Validare.Iesire.trimmed(), QString()); // no warning, no hint
        const auto Chei = IntrareDesktop(Fisier);
        EXPECT_EQ(Chei.at(QStringLiteral("Type")), QStringLiteral("Application"));
        EXPECT_EQ(Chei.at(QStringLiteral("Name")).toLower(), QLatin1String(Intrare));
        EXPECT_FALSE(Chei.at(QStringLiteral("Comment")).isEmpty());
        EXPECT_EQ(Chei.at(QStringLiteral("Icon")), QLatin1String(Intrare));
        EXPECT_EQ(QFileInfo(ProgramDinIntrare(Intrare)).fileName().toLower(), QLatin1String(Intrare));
    }
}

TEST_F(Instalare, LumoKPVKeepsItsStatementInTheUsersDataFolderAndFindsItsDocumentsInShare) {
    auto Raport = Porneste(ProgramDinIntrare("lumokpv"));
    // Not the program's folder, though this user may write there.
    EXPECT_TRUE(Raport[QStringLiteral("data")].startsWith(Date_ + QLatin1Char('/'))) << Raport["data"].toStdString();
    EXPECT_EQ(Raport[QStringLiteral("statement")], Raport[QStringLiteral("data")] + QStringLiteral("/KPVDB.kpv106"));
    EXPECT_EQ(Raport[QStringLiteral("units")], QStringLiteral("0"));
    EXPECT_TRUE(QFileInfo::exists(Raport[QStringLiteral("statement")])); // saved there on leaving
    for (const char* Document : {"poza_01.bin", "ce_c_02.dxb"})
        EXPECT_EQ(Raport[QLatin1String(Document)],
                  Prefix_ + QStringLiteral("/share/lumokpv/") + QLatin1String(Document));
    EXPECT_EQ(Arbore(Prefix_), FisiereInstalate());
}

TEST_F(Instalare, PreluareKPVFindsTheInstalledLumoKPVWhichOpensTheStatementItIsHanded) {
    auto Centru = Porneste(ProgramDinIntrare("preluarekpv"));
    EXPECT_TRUE(Centru[QStringLiteral("data")].startsWith(Date_ + QLatin1Char('/'))) << Centru["data"].toStdString();
    const QString Lumo = Centru[QStringLiteral("lumokpv")];
    ASSERT_EQ(Lumo, Prefix_ + QStringLiteral("/bin/LumoKPV"));

    // An import as the centre files it: the statement and its parameter file.
    const QString Import = Dir_.filePath(QStringLiteral("centru/cf1234567/0001"));
    ASSERT_TRUE(QDir().mkpath(Import));
    const QString Situatie = Import + QStringLiteral("/1000.kpv106");
    ASSERT_TRUE(QFile::copy(QStringLiteral(KPV_TEST_DATA_DIR "/bankfile/reader/valid-doua-unitati.bin"), Situatie));
    QFile::setPermissions(Situatie, QFile::ReadOwner | QFile::WriteOwner);
    const QString Parametri = Import + QStringLiteral("/preluare.pi");
    {
        QFile Pi(Parametri);
        ASSERT_TRUE(Pi.open(QIODevice::WriteOnly));
        Pi.write(QStringLiteral("fisier=%1\r\n").arg(Situatie).toLocal8Bit());
    }
    auto Raport = Porneste(Lumo, {Parametri});
    EXPECT_EQ(Raport[QStringLiteral("statement")], Situatie);
    EXPECT_EQ(Raport[QStringLiteral("units")], QStringLiteral("2"));
    EXPECT_EQ(Raport[QStringLiteral("poza_01.bin")], Prefix_ + QStringLiteral("/share/lumokpv/poza_01.bin"));
    EXPECT_EQ(Arbore(Prefix_), FisiereInstalate());
}

// The package cpack makes from this build: the installed files under /usr, and a dependency
// on the package of every library the programs link and of the platform plugin they load.
TEST(PachetDebian, HoldsTheInstalledFilesUnderUsrAndDependsOnTheLibrariesTheProgramsLink) {
    QTemporaryDir Dir;
    ASSERT_TRUE(Dir.isValid());
    const TRulare Cpack = Ruleaza(
        QStringLiteral(KPV_CPACK),
        {QStringLiteral("--config"), Build + QStringLiteral("/CPackConfig.cmake"), QStringLiteral("-B"), Dir.path()});
    ASSERT_EQ(Cpack.Cod, 0) << Cpack.Iesire.toStdString() << Cpack.Erori.toStdString();
    const QStringList Pachete = QDir(Dir.path()).entryList({QStringLiteral("*.deb")}, QDir::Files);
    ASSERT_EQ(Pachete.size(), 1) << Cpack.Iesire.toStdString();
    const QString Deb = Dir.filePath(Pachete.first());

    // "-rwxr-xr-x root/root 123 2006-01-01 00:00 ./usr/bin/LumoKPV", a line per entry.
    const TRulare Continut = Ruleaza(QStringLiteral("dpkg-deb"), {QStringLiteral("-c"), Deb});
    ASSERT_EQ(Continut.Cod, 0) << Continut.Erori.toStdString();
    std::set<QString> Fisiere;
    for (const QString& Linie : Continut.Iesire.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        const QString Cale = Linie.section(QLatin1Char(' '), -1);
        EXPECT_TRUE(Cale == QLatin1String("./") || Cale.startsWith(QLatin1String("./usr/"))) << Linie.toStdString();
        if (Linie.startsWith(QLatin1Char('-')))
            Fisiere.insert(Cale.mid(6));
    }
    EXPECT_EQ(Fisiere, FisiereInstalate());

    const TRulare Info = Ruleaza(QStringLiteral("dpkg-deb"), {QStringLiteral("-I"), Deb});
    ASSERT_EQ(Info.Cod, 0) << Info.Erori.toStdString();
    auto Control = Valori(Info.Iesire, QLatin1Char(':'));
    EXPECT_EQ(Control[QStringLiteral("Package")], QStringLiteral("lumokpv"));
    std::set<QString> Depinde;
    for (const QString& Conditie : Control[QStringLiteral("Depends")].split(QRegularExpression(QStringLiteral("[,|]"))))
        Depinde.insert(Conditie.trimmed().section(QLatin1Char(' '), 0, 0));
    std::set<QString> Biblioteci;
    for (const char* Program : {"LumoKPV", "PreluareKPV"})
        for (const QString& Biblioteca : BiblioteciNecesare(Build + QStringLiteral("/bin/") + QLatin1String(Program)))
            Biblioteci.insert(Biblioteca);
    for (const QString& Biblioteca : Biblioteci)
        EXPECT_TRUE(Depinde.count(PachetulFisierului(Biblioteca)))
            << Biblioteca.toStdString() << " in " << Control["Depends"].toStdString();
    // The platform plugin the programs load on a desktop.
    EXPECT_TRUE(Depinde.count(
        PachetulFisierului(QLibraryInfo::path(QLibraryInfo::PluginsPath) + QStringLiteral("/platforms/libqxcb.so"))))
        << Control["Depends"].toStdString();
    for (const QString& Pachet : Depinde)
        EXPECT_FALSE(Pachet.endsWith(QLatin1String("-dev"))) << Pachet.toStdString();
}

} // namespace kpv
