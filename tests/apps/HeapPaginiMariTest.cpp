// Both programs take their heap in 2 MB pages where the system grants them on request.
#include "apps/common/HeapPaginiMari.h"
#include "core/bank/TMemorieTabele.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QThread>

#include <optional>
#include <string>

namespace {

// Checks how the glibc tunable for a heap in large pages is added to a GLIBC_TUNABLES value, then
// that both real programs come to run with it. The first test feeds a table of current values and
// system settings to the function that composes the new value. The second asks the same function
// what to expect on the machine it runs on, starts each program with the variable removed, and
// polls /proc until the process shows the expected name and environment.
TEST(HeapPaginiMari, TheTunableIsAddedOnlyWhereTheSystemGrantsLargePagesOnRequest) {
    struct TCaz {
        const char* Nume;
        const char* Actuale;
        const char* Setare;
        // Holds no value where the variable is to be left as it is, so "nothing to add" stays
        // distinct from an empty string.
        std::optional<std::string> Asteptate;
    };
    const TCaz Cazuri[] = {
        {"on request, none set", nullptr, "always [madvise] never\n", "glibc.malloc.hugetlb=1"},
        {"on request, empty", "", "always [madvise] never\n", "glibc.malloc.hugetlb=1"},
        {"on request, others kept", "glibc.malloc.tcache_count=7", "always [madvise] never\n",
         "glibc.malloc.tcache_count=7:glibc.malloc.hugetlb=1"},
        {"already said, whatever its value", "glibc.malloc.hugetlb=0", "always [madvise] never\n", std::nullopt},
        {"granted to every region anyway", nullptr, "[always] madvise never\n", std::nullopt},
        {"never granted", nullptr, "always madvise [never]\n", std::nullopt},
        {"no such setting", nullptr, "", std::nullopt},
    };
    for (const TCaz& Caz : Cazuri)
        EXPECT_EQ(kpv::TunabileCuHeapInPaginiMari(Caz.Actuale, Caz.Setare), Caz.Asteptate) << Caz.Nume;
}

// A file that cannot be opened, as when the process is already gone, reads as empty, so the
// callers' comparisons fail instead of stopping the test.
QByteArray CitesteProc(qint64 Pid, const char* Ce) {
    QFile F(QStringLiteral("/proc/%1/%2").arg(Pid).arg(QLatin1String(Ce)));
    return F.open(QIODevice::ReadOnly) ? F.readAll() : QByteArray();
}

// Started without the tunable, each program runs with it where the system asks for it, in
// the same process, under its own name and with its own arguments.
TEST(HeapPaginiMari, BothProgramsRunWithItUnderTheirOwnName) {
    const auto Asteptate = kpv::TunabileCuHeapInPaginiMari(nullptr, kpv::TMemorieTabele::SetarePaginiMari());

    for (const char* Program : {KPV_LUMOKPV, KPV_PRELUAREKPV}) {
        SCOPED_TRACE(Program);
        const QString Nume = QFileInfo(QString::fromLatin1(Program)).fileName();
        QProcess P;
        QProcessEnvironment Mediu = QProcessEnvironment::systemEnvironment();
        // A value inherited from the shell that runs the tests would satisfy the check without the
        // program having done anything.
        Mediu.remove(QStringLiteral("GLIBC_TUNABLES"));
        Mediu.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        Mediu.insert(QStringLiteral("KPV_QUIT_AFTER_MS"), QStringLiteral("1500"));
        P.setProcessEnvironment(Mediu);
        P.start(QString::fromLatin1(Program), {});
        ASSERT_TRUE(P.waitForStarted(10000));
        // The closing NUL is part of what is searched, so a longer value with the same beginning,
        // such as one ending in "=10" instead of "=1", does not match.
        const QByteArray Cauta = "GLIBC_TUNABLES=" + QByteArray::fromStdString(Asteptate.value_or("")) + '\0';
        bool Gasit = false;
        QElapsedTimer Ceas;
        Ceas.start();
        // Until the program runs its own image again (its command line is read back only then).
        while (!Gasit && Ceas.elapsed() < 3000 && P.state() == QProcess::Running) {
            const QByteArray Env = '\0' + CitesteProc(P.processId(), "environ");
            // Right after the start /proc may still describe the process before its final image,
            // hence the repeated reading of both name and environment. The kernel ends "comm" with
            // a newline, which is trimmed, and cuts it to 15 characters, so a longer program name
            // would never match here.
            Gasit = CitesteProc(P.processId(), "comm").trimmed() == Nume.toLatin1() &&
                    (Asteptate ? Env.contains(Cauta) : !Env.contains("\0GLIBC_TUNABLES="));
            if (!Gasit)
                QThread::msleep(20);
        }
        EXPECT_TRUE(Gasit) << "environment: " << CitesteProc(P.processId(), "environ").replace('\0', ' ').toStdString();
        EXPECT_EQ(CitesteProc(P.processId(), "cmdline"), QByteArray(Program) + '\0');
        // Nothing here closes the program: it has to end by itself, with code 0, within the 20
        // seconds.
        EXPECT_TRUE(P.waitForFinished(20000));
        EXPECT_EQ(P.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(P.exitCode(), 0);
    }
}

} // namespace
