// Which shared libraries each program needs, as its executable records them (readelf -d).
// PreluareKPV links every library of its link line as needed, so a print library brought
// in by the centre's libraries shows here even when nothing calls it.
#include <gtest/gtest.h>

#include <QProcess>
#include <QRegularExpression>
#include <QStringList>

namespace kpv {

namespace {

QStringList Necesare(const QString& Program) {
    QProcess Readelf;
    Readelf.start(QStringLiteral("readelf"), {QStringLiteral("-d"), Program});
    EXPECT_TRUE(Readelf.waitForFinished(30000));
    EXPECT_EQ(Readelf.exitCode(), 0) << Readelf.readAllStandardError().toStdString();
    QStringList Biblioteci;
    const QRegularExpression Linie(QStringLiteral("\\(NEEDED\\).*\\[([^\\]]+)\\]"));
    for (auto It = Linie.globalMatch(QString::fromLocal8Bit(Readelf.readAllStandardOutput())); It.hasNext();)
        Biblioteci << It.next().captured(1);
    return Biblioteci;
}

bool Contine(const QStringList& Biblioteci, const char* Nume) {
    for (const QString& B : Biblioteci)
        if (B.startsWith(QLatin1String(Nume)))
            return true;
    return false;
}

TEST(BibliotecileProgramelor, TheCentreNeedsNoPrintLibrary) {
    const QStringList Centru = Necesare(QStringLiteral(KPV_PRELUAREKPV));
    ASSERT_TRUE(Contine(Centru, "libQt6Widgets")) << Centru.join(' ').toStdString();
    EXPECT_FALSE(Contine(Centru, "libQt6PrintSupport")) << Centru.join(' ').toStdString();
    // The statement program prints: the same reading finds the library there.
    EXPECT_TRUE(Contine(Necesare(QStringLiteral(KPV_LUMOKPV)), "libQt6PrintSupport"));
}

} // namespace

} // namespace kpv
