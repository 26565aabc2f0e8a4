// LumoKPV and PreluareKPV as a user runs them: the real programs on a display of their own
// (Xvfb, on a display number found free) under a window manager (openbox), both started and
// stopped here, driven only with X input events (xdotool keys, and clicks on no grid).
// Results are read from the statement files the programs save, with the statement reader;
// screenshots of every step go to build/test-output/e2e/<test> for a person to look at.
//
// The road: a fresh program folder; a unit added with the keyboard; the trial balance from
// the menu; "300,60" and "-50" typed into two amount cells; the checks and the rounding from
// the menus; the trial balance printed from its preview with the keys (Ctrl+P) through the
// print dialog into a PDF file; Enter in the balance sheet's picture question and in the
// classification picker; closed through the window manager; started again to find the
// values; the statement copied to the diskette folder; the centre imports it from there and
// opens the unit in LumoKPV.
//
// Typing as fast as a paste and as slowly as a person, through the autosave's wait window:
// every amount lands in its own row.
#include "tests/support/ConfiguratoareProgram.h"
#include "config/balance/TListaConturiBalanta.h"
#include "core/bank/SursaConfiguratoare.h"
#include "core/bank/TBancaDeDate.h"
#include "core/bank/TLinieDate.h"
#include "core/bank/TTabelDate.h"
#include "core/bank/TUnitate.h"
#include "core/cells/Currency.h"
#include "core/checks/TValideazaFormule.h"
#include "support/Golden.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace kpv {

namespace {

const QString Bin = QStringLiteral(KPV_BIN_DIR);
const QString Poze = QStringLiteral(KPV_TEST_OUTPUT_DIR "/e2e");
const QString FereastraLumo = QStringLiteral("^Dare de seama Trim 1 - 2006");
const QString FereastraCentru = QStringLiteral("^Preluare situatii pentru KPV$");

void Asteapta(int Milisecunde) { QThread::msleep(static_cast<unsigned long>(Milisecunde)); }

// A display number is taken while its lock file names a live process. The lock and socket
// of a server that was killed stay behind and would use up the numbers run after run: they
// are removed, as the server itself removes a stale lock.
bool DisplayLiber(int Numar) {
    const QString Blocare = QStringLiteral("/tmp/.X%1-lock").arg(Numar);
    const QString Soclu = QStringLiteral("/tmp/.X11-unix/X%1").arg(Numar);
    if (!QFileInfo::exists(Blocare))
        return !QFileInfo::exists(Soclu);
    QFile Fisier(Blocare);
    if (!Fisier.open(QIODevice::ReadOnly))
        return false;
    bool Citit = false;
    const qint64 Pid = QString::fromLatin1(Fisier.readAll()).trimmed().toLongLong(&Citit);
    Fisier.close();
    if (!Citit || Pid <= 0 || ::kill(static_cast<pid_t>(Pid), 0) == 0 || errno != ESRCH)
        return false;
    QFile::remove(Soclu);
    return QFile::remove(Blocare);
}

// A display of its own with a window manager, and the programs and tools run on it.
class TBirou {
public:
    ~TBirou() { Opreste(); }

    // Starts Xvfb on the first free display number from 91 up, then openbox; false (with the
    // reason in Eroare) when either cannot start.
    bool Porneste(const QString& Acasa) {
        Mediu_ = QProcessEnvironment::systemEnvironment();
        for (const char* Nume : {"QT_QPA_PLATFORM", "QT_QPA_PLATFORMTHEME", "WAYLAND_DISPLAY", "KPV_QUIT_AFTER_MS",
                                 "SESSION_MANAGER", "DBUS_SESSION_BUS_ADDRESS"})
            Mediu_.remove(QString::fromLatin1(Nume));
        Mediu_.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        Mediu_.insert(QStringLiteral("HOME"), Acasa + QStringLiteral("/acasa"));
        Mediu_.insert(QStringLiteral("XDG_CONFIG_HOME"), Acasa + QStringLiteral("/setari"));
        Mediu_.insert(QStringLiteral("XDG_DATA_HOME"), Acasa + QStringLiteral("/date"));
        Mediu_.insert(QStringLiteral("XDG_CACHE_HOME"), Acasa + QStringLiteral("/cache"));
        Mediu_.insert(QStringLiteral("XDG_RUNTIME_DIR"), Acasa + QStringLiteral("/run"));
        Mediu_.insert(QStringLiteral("LANG"), QStringLiteral("C.UTF-8"));
        for (const char* D : {"/acasa/Documents", "/setari", "/date", "/cache", "/run"})
            QDir().mkpath(Acasa + QString::fromLatin1(D));
        QFile::setPermissions(Acasa + QStringLiteral("/run"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

        for (int Numar = 91; Numar < 140 && !Xvfb_; ++Numar) {
            if (!DisplayLiber(Numar))
                continue;
            auto Server = std::make_unique<QProcess>();
            Server->setProcessChannelMode(QProcess::MergedChannels);
            Server->start(QStringLiteral("Xvfb"),
                          {QStringLiteral(":%1").arg(Numar), QStringLiteral("-screen"), QStringLiteral("0"),
                           QStringLiteral("1280x1024x24"), QStringLiteral("-nolisten"), QStringLiteral("tcp")});
            if (!Server->waitForStarted(10000)) {
                Eroare = QStringLiteral("Xvfb cannot start: ") + Server->errorString();
                return false;
            }
            QElapsedTimer Ceas;
            Ceas.start();
            while (Ceas.elapsed() < 15000 && Server->state() == QProcess::Running &&
                   !QFileInfo::exists(QStringLiteral("/tmp/.X11-unix/X%1").arg(Numar)))
                Server->waitForFinished(100);
            if (Server->state() != QProcess::Running) {
                Eroare =
                    QStringLiteral("Xvfb :%1 stopped: %2").arg(Numar).arg(QString::fromLocal8Bit(Server->readAll()));
                continue; // taken by someone in the meantime: the next number
            }
            Display = QStringLiteral(":%1").arg(Numar);
            Xvfb_ = std::move(Server);
        }
        if (!Xvfb_) {
            if (Eroare.isEmpty())
                Eroare = QStringLiteral("no free display number for Xvfb");
            return false;
        }
        Mediu_.insert(QStringLiteral("DISPLAY"), Display);

        Openbox_ = std::make_unique<QProcess>();
        Openbox_->setProcessEnvironment(Mediu_);
        Openbox_->setProcessChannelMode(QProcess::MergedChannels);
        Openbox_->start(QStringLiteral("openbox"), {QStringLiteral("--sm-disable")});
        if (!Openbox_->waitForStarted(10000)) {
            Eroare = QStringLiteral("openbox cannot start: ") + Openbox_->errorString();
            return false;
        }
        // A cold first start, its libraries and fonts read from disk, can take many seconds.
        QElapsedTimer Ceas;
        Ceas.start();
        while (Ceas.elapsed() < 60000) {
            if (Openbox_->state() != QProcess::Running) {
                Eroare = QStringLiteral("openbox stopped: ") + QString::fromLocal8Bit(Openbox_->readAll());
                return false;
            }
            if (Ruleaza(QStringLiteral("wmctrl"), {QStringLiteral("-m")}).contains(QLatin1String("Openbox")))
                return true;
            Asteapta(100);
        }
        Eroare = QStringLiteral("openbox did not take the display");
        return false;
    }

    void Opreste() {
        for (qint64 Pid : Programe())
            ::kill(static_cast<pid_t>(Pid), SIGKILL);
        // Terminated, not killed, so that the server takes its lock and socket away.
        for (auto* P : {&Openbox_, &Xvfb_})
            if (*P) {
                (*P)->terminate();
                if (!(*P)->waitForFinished(5000)) {
                    (*P)->kill();
                    (*P)->waitForFinished(5000);
                }
                P->reset();
            }
    }

    // Output of a tool run on the display (empty when it fails or takes over Limita ms).
    QString Ruleaza(const QString& Program, const QStringList& Argumente, int* Cod = nullptr, int Limita = 20000) {
        QProcess P;
        P.setProcessEnvironment(Mediu_);
        P.start(Program, Argumente);
        const bool Gata = P.waitForFinished(Limita);
        if (Cod)
            *Cod = Gata && P.exitStatus() == QProcess::NormalExit ? P.exitCode() : -1;
        return QString::fromLocal8Bit(P.readAllStandardOutput()).trimmed();
    }

    // A program of the folder started on the display, in that folder.
    std::unique_ptr<QProcess> Lanseaza(const QString& Dosar, const QString& Program,
                                       const QStringList& Argumente = {}) {
        auto P = std::make_unique<QProcess>();
        P->setProcessEnvironment(Mediu_);
        P->setWorkingDirectory(Dosar);
        P->setProcessChannelMode(QProcess::ForwardedChannels);
        P->start(Dosar + QLatin1Char('/') + Program, Argumente);
        EXPECT_TRUE(P->waitForStarted(10000)) << Program.toStdString();
        Dosar_ = Dosar;
        return P;
    }

    // Keys, one after the other, as a user presses them (Pauza milliseconds between two).
    void Taste(const QStringList& Taste, int Pauza = 120) {
        int Cod = -1;
        Ruleaza(QStringLiteral("xdotool"),
                QStringList{QStringLiteral("key"), QStringLiteral("--delay"), QString::number(Pauza)} + Taste, &Cod,
                20000 + static_cast<int>(Taste.size()) * Pauza);
        EXPECT_EQ(Cod, 0) << "xdotool key " << Taste.join(QLatin1Char(' ')).left(80).toStdString();
        Asteapta(150);
    }
    void Scrie(const QString& Text) {
        Ruleaza(QStringLiteral("xdotool"),
                {QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("110"), Text});
        Asteapta(150);
    }

    QString FereastraActiva() {
        return Ruleaza(QStringLiteral("xdotool"), {QStringLiteral("getactivewindow"), QStringLiteral("getwindowname")});
    }

    // Waits until the active window's title matches Titlu; false after Milisecunde.
    bool AsteaptaActiva(const QString& Titlu, int Milisecunde = 30000) {
        const QRegularExpression Model(Titlu);
        QElapsedTimer Ceas;
        Ceas.start();
        while (Ceas.elapsed() < Milisecunde) {
            if (Model.match(FereastraActiva()).hasMatch()) {
                Asteapta(300); // the window draws itself and takes the keyboard
                return true;
            }
            Asteapta(100);
        }
        ADD_FAILURE() << "no active window \"" << Titlu.toStdString() << "\"; active: \""
                      << FereastraActiva().toStdString() << "\"";
        return false;
    }

    // The visible window whose title matches Titlu, or empty after Milisecunde.
    QString AsteaptaFereastra(const QString& Titlu, int Milisecunde = 30000) {
        QElapsedTimer Ceas;
        Ceas.start();
        while (Ceas.elapsed() < Milisecunde) {
            const QString Id =
                Ruleaza(QStringLiteral("xdotool"),
                        {QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--name"), Titlu})
                    .section(QLatin1Char('\n'), 0, 0);
            if (!Id.isEmpty())
                return Id;
            Asteapta(100);
        }
        ADD_FAILURE() << "no window \"" << Titlu.toStdString() << "\"";
        return {};
    }

    // Clicks at (X, Y) inside the window, as a user does.
    void Clic(const QString& Fereastra, int X, int Y) {
        Ruleaza(QStringLiteral("xdotool"),
                {QStringLiteral("mousemove"), QStringLiteral("--window"), Fereastra, QString::number(X),
                 QString::number(Y), QStringLiteral("click"), QStringLiteral("1")});
        Asteapta(200);
    }

    // Closes the window with that title through the window manager (its close button).
    void InchideDinManager(const QString& Titlu) {
        const QString Id = AsteaptaFereastra(Titlu);
        Ruleaza(QStringLiteral("wmctrl"), {QStringLiteral("-i"), QStringLiteral("-c"), Id});
    }

    void Poza(const QString& Nume) {
        QDir().mkpath(DosarPoze);
        int Cod = -1;
        Ruleaza(QStringLiteral("import"),
                {QStringLiteral("-window"), QStringLiteral("root"),
                 DosarPoze + QLatin1Char('/') + Nume + QStringLiteral(".png")},
                &Cod);
        EXPECT_EQ(Cod, 0) << "screenshot " << Nume.toStdString();
    }

    // Programs of the test's program folder still running (LumoKPV started by the centre).
    QList<qint64> Programe() const {
        QList<qint64> Pid;
        if (Dosar_.isEmpty())
            return Pid;
        const QString Radacina = QFileInfo(Dosar_).canonicalFilePath();
        for (const QString& Nume : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
            bool Numar = false;
            const qint64 Id = Nume.toLongLong(&Numar);
            const QString Exe = QFileInfo(QStringLiteral("/proc/%1/exe").arg(Nume)).symLinkTarget();
            if (Numar && !Radacina.isEmpty() && Exe.startsWith(Radacina + QLatin1Char('/')))
                Pid << Id;
        }
        return Pid;
    }

    QString Display;
    QString Eroare;
    // The test's own folder of screenshots.
    QString DosarPoze = Poze;

private:
    QProcessEnvironment Mediu_;
    std::unique_ptr<QProcess> Xvfb_;
    std::unique_ptr<QProcess> Openbox_;
    QString Dosar_;
};

// The amounts of the trial balance as the statement file holds them.
struct TSume {
    Currency Sid100 = 0; // 100, opening balance, debit
    Currency Sic101 = 0; // 101, opening balance, credit
    std::string Unitate;
    std::string CodFiscal;
    bool ActivitateBuget02 = false; // a table of the local budget's expenses (source 02)
};

TSume CitesteSituatia(const QString& Fisier) {
    TBancaDeDate Banca;
    Banca.IncarcaDinFisier(Fisier.toStdString());
    TSume S;
    if (Banca.Unitati().Count() != 1)
        throw std::runtime_error("units in the statement: " + std::to_string(Banca.Unitati().Count()));
    const TUnitate& U = Banca.Unitati().Unitate(0);
    S.Unitate = U.Denumire;
    S.CodFiscal = U.CodFiscal;
    const TTabelDate* Balanta = U.Tabele().Cauta("BALANTA");
    if (!Balanta)
        throw std::runtime_error("no trial balance");
    auto Suma = [&](const char* Rand, const char* Coloana) {
        const TLinieDate* L = Balanta->Linii().Cauta(Rand);
        const int C = Balanta->IndexColoana(Coloana);
        if (!L || C < 0)
            throw std::runtime_error(std::string("no cell ") + Rand + "/" + Coloana);
        return L->CelulaPtr(C)->Valoare();
    };
    S.Sid100 = Suma("100", "SID");
    S.Sic101 = Suma("101", "SIC");
    for (const TTabelDate& Tabel : U.Tabele())
        S.ActivitateBuget02 = S.ActivitateBuget02 || Tabel.Id().rfind("CH/02/", 0) == 0;
    return S;
}

// A statement of one unit in the program folder, as LumoKPV writes it: the program opens it
// at start and, having its name, saves it on its own every 51 stored edits.
void ScrieSituatiaCuOUnitate(const QString& Fisier) {
    TBancaDeDate Banca;
    auto U = std::make_unique<TUnitate>(&Banca);
    U->SetCod("0001");
    U->Denumire = "Scoala Exemplu";
    U->CodFiscal = "7654321";
    Banca.Unitati().Adauga(std::move(U));
    Banca.AplicaConfiguratoarele();
    Banca.SalveazaInFisier(Fisier.toStdString());
}

// The trial balance's rows in screen order (the chart of accounts), each with whether its
// opening balance is keyed in (a total is computed and takes no key).
std::vector<std::pair<std::string, bool>> RandurileBalantei(const QString& Fisier) {
    TBancaDeDate Banca;
    Banca.IncarcaDinFisier(Fisier.toStdString());
    const TTabelDate* Balanta = Banca.Unitati().Unitate(0).Tabele().Cauta("BALANTA");
    if (!Balanta)
        throw std::runtime_error("no trial balance");
    const int Sid = Balanta->IndexColoana("SID");
    std::vector<std::pair<std::string, bool>> Randuri;
    for (const TContBalanta& Cont : ConturiBalanta()) {
        const TLinieDate* L = Balanta->Linii().Cauta(Cont.Simbol);
        Randuri.emplace_back(Cont.Simbol, L != nullptr && L->EsteStocata(Sid));
    }
    return Randuri;
}

// The keys that type Numar entries down a column from the current row, an amount and Enter
// on each row that takes one, Down after it; the rows typed on and their amounts go to Puse.
QStringList TasteSume(const std::vector<std::pair<std::string, bool>>& Randuri, std::size_t DeLa, int Numar, int Baza,
                      std::vector<std::pair<std::string, Currency>>& Puse) {
    QStringList Taste;
    for (std::size_t R = DeLa; R < Randuri.size() && static_cast<int>(Puse.size()) < Numar; ++R) {
        if (Randuri[R].second) {
            const int Index = static_cast<int>(Puse.size());
            // Signs and lengths change from one to the next: a lost or moved key shows.
            const int Suma = (Index % 2 == 0 ? -1 : 1) * (Baza + Index * 7);
            Puse.emplace_back(Randuri[R].first, Bani::DinUnitati(Suma));
            for (const QChar C : QString::number(Suma))
                Taste << (C == QLatin1Char('-') ? QStringLiteral("minus") : QString(C));
            Taste << QStringLiteral("Return");
        }
        Taste << QStringLiteral("Down");
    }
    return Taste;
}

class DesktopRoad : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(Temp_.isValid());
        Program_ = Temp_.path() + QStringLiteral("/program");
        ASSERT_TRUE(QDir().mkpath(Program_));
        // A fresh program folder: the two programs and the documents shipped beside them.
        for (const QString& Nume : QDir(Bin).entryList({QStringLiteral("LumoKPV"), QStringLiteral("PreluareKPV"),
                                                        QStringLiteral("*.bin"), QStringLiteral("*.dxb")},
                                                       QDir::Files)) {
            ASSERT_TRUE(QFile::copy(Bin + QLatin1Char('/') + Nume, Program_ + QLatin1Char('/') + Nume))
                << Nume.toStdString();
            QFile::setPermissions(Program_ + QLatin1Char('/') + Nume,
                                  QFileInfo(Bin + QLatin1Char('/') + Nume).permissions());
        }
        for (const char* Necesar : {"LumoKPV", "PreluareKPV", "poza_01.bin", "ce_c_02.dxb"})
            ASSERT_TRUE(QFileInfo::exists(Program_ + QLatin1Char('/') + QString::fromLatin1(Necesar))) << Necesar;
        Birou_.DosarPoze = Poze + QLatin1Char('/') +
                           QString::fromLatin1(testing::UnitTest::GetInstance()->current_test_info()->name());
        QDir(Birou_.DosarPoze).removeRecursively();
        ASSERT_TRUE(Birou_.Porneste(Temp_.path())) << Birou_.Eroare.toStdString();
        InstaleazaConfiguratoareleProgramelor();
    }
    void TearDown() override {
        Birou_.Opreste();
        SeteazaSursaConfiguratoare({});
    }

    // LumoKPV started in the program folder, its window up.
    std::unique_ptr<QProcess> PornesteLumo(const char* Poza) {
        auto P = Birou_.Lanseaza(Program_, QStringLiteral("LumoKPV"));
        Birou_.AsteaptaActiva(FereastraLumo);
        Birou_.Poza(QString::fromLatin1(Poza));
        return P;
    }

    // The unit's menu (after Fisier and Configurare), its n-th command.
    void MeniuUnitate(int Pozitie) {
        QStringList Taste{QStringLiteral("alt+f"), QStringLiteral("Right"), QStringLiteral("Right")};
        for (int I = 0; I < Pozitie; ++I)
            Taste << QStringLiteral("Down");
        Taste << QStringLiteral("Return");
        Birou_.Taste(Taste);
    }

    // Enter, and only keys, in the picture question and in the classification picker: the
    // balance sheet's print asks "Format "poza"", whose Enter prints the ordinary table (its
    // print dialog is left with Escape); "Adauga activitate buget" takes the local budget
    // with Down and the leaf typed into its list with Enter, and says that it added it.
    void DialoguriCuEnter() {
        MeniuUnitate(6); // "Cod 01 - Bilant"
        Asteapta(1000);
        Birou_.Taste({QStringLiteral("shift+Tab"), QStringLiteral("shift+Tab"), QStringLiteral("space")});
        Birou_.Taste({QStringLiteral("Down"), QStringLiteral("Return")});
        ASSERT_TRUE(Birou_.AsteaptaActiva(QStringLiteral("^Format \"poza\"$")));
        Birou_.Poza(QStringLiteral("e2e_09b_format_poza"));
        Birou_.Taste({QStringLiteral("Return")});
        ASSERT_TRUE(Birou_.AsteaptaActiva(QStringLiteral("^Printare si export de date$")));
        Birou_.Taste({QStringLiteral("Escape")});
        ASSERT_TRUE(Birou_.AsteaptaActiva(FereastraLumo));

        MeniuUnitate(10); // "Adauga activitate buget"
        ASSERT_TRUE(Birou_.AsteaptaActiva(QStringLiteral("^Adauga clasificatie functionala$")));
        Birou_.Taste({QStringLiteral("Down"), QStringLiteral("Tab")});
        Birou_.Scrie(QStringLiteral("65.02.03.01"));
        Birou_.Poza(QStringLiteral("e2e_09c_clasificatie"));
        Birou_.Taste({QStringLiteral("Return")});
        // "Am adaugat clasificatia functionala specificata".
        EXPECT_EQ(RaspundeLaMesaje(FereastraLumo, QStringLiteral("e2e_09d_clasificatie_adaugata")), 1);
    }

    // Closes LumoKPV through the window manager and waits for it to end.
    void InchideLumo(QProcess& P, const char* Poza) {
        Birou_.InchideDinManager(FereastraLumo);
        EXPECT_TRUE(P.waitForFinished(30000)) << Poza;
        EXPECT_EQ(P.exitStatus(), QProcess::NormalExit) << Poza;
        EXPECT_EQ(P.exitCode(), 0) << Poza;
    }

    // Answers every message box that comes up with Enter, a picture of each, until the main
    // window has the keyboard again.
    int RaspundeLaMesaje(const QString& Principala, const QString& Poza) {
        int Mesaje = 0;
        QElapsedTimer Ceas;
        Ceas.start();
        const QRegularExpression Model(Principala);
        static const QRegularExpression Lucru(
            QStringLiteral("^(Rotunjire valori cu conservarea corelatiilor|AsteptatiPutin)$"));
        while (Ceas.elapsed() < 30000) {
            const QString Activa = Birou_.FereastraActiva();
            if (Model.match(Activa).hasMatch()) {
                Asteapta(700);
                if (Model.match(Birou_.FereastraActiva()).hasMatch())
                    return Mesaje;
                continue;
            }
            // No window, or the progress window of work still running (the rounding's): a
            // user waits for it; a key now would be held and land on the next message.
            if (Activa.isEmpty() || Lucru.match(Activa).hasMatch()) {
                Asteapta(100);
                continue;
            }
            Asteapta(300);
            Birou_.Poza(QStringLiteral("%1_%2").arg(Poza).arg(++Mesaje));
            Birou_.Taste({QStringLiteral("Return")});
            Asteapta(400);
        }
        ADD_FAILURE() << "the messages did not end; active: " << Birou_.FereastraActiva().toStdString();
        return Mesaje;
    }

    QTemporaryDir Temp_;
    QString Program_;
    TBirou Birou_;
};

TEST_F(DesktopRoad, AUnitsStatementFromTheKeyboardToTheCentre) {
    const QString Situatie = Program_ + QStringLiteral("/KPVDB.kpv106");
    const QString Pdf = Temp_.path() + QStringLiteral("/acasa/Documents/balanta");

    // ---- first run: a unit, two amounts, the checks, the rounding, a PDF ------------------
    {
        auto Lumo = PornesteLumo("e2e_01_start");
        // "Configurare / Adauga unitate", the unit dialog filled from the keyboard.
        Birou_.Taste({QStringLiteral("alt+c"), QStringLiteral("Return")});
        ASSERT_TRUE(Birou_.AsteaptaActiva(QStringLiteral("^Unitate$")));
        Birou_.Scrie(QStringLiteral("Scoala Exemplu"));
        Birou_.Taste({QStringLiteral("Tab")});
        Birou_.Scrie(QStringLiteral("7654321"));
        Birou_.Taste({QStringLiteral("Tab"), QStringLiteral("Tab")});
        Birou_.Scrie(QStringLiteral("Primaria Exemplu"));
        Birou_.Poza(QStringLiteral("e2e_02_unitate"));
        Birou_.Taste({QStringLiteral("Return")});
        ASSERT_TRUE(Birou_.AsteaptaActiva(FereastraLumo));

        // The trial balance from the unit's menu: the keyboard is on its first amount cell.
        MeniuUnitate(5);
        Asteapta(1500);
        Birou_.Poza(QStringLiteral("e2e_03_balanta"));
        Birou_.Scrie(QStringLiteral("300,60"));
        Birou_.Taste({QStringLiteral("Return")});
        Asteapta(500);
        Birou_.Taste({QStringLiteral("Down"), QStringLiteral("Right"), QStringLiteral("minus"), QStringLiteral("5"),
                      QStringLiteral("0"), QStringLiteral("Return")});
        Asteapta(500);
        Birou_.Poza(QStringLiteral("e2e_04_sume"));

        // "Verifica bilant": the checks run one after the other; Ok runs those left and
        // closes the window.
        MeniuUnitate(0);
        ASSERT_TRUE(Birou_.AsteaptaActiva(QStringLiteral("^Valideaza bilant$")));
        Asteapta(2000);
        Birou_.Poza(QStringLiteral("e2e_05_verificare"));
        Birou_.Taste({QStringLiteral("Return")});
        ASSERT_TRUE(Birou_.AsteaptaActiva(FereastraLumo));

        // "Rotunjeste valorile": the question, then the report of the rounding.
        MeniuUnitate(3);
        EXPECT_EQ(RaspundeLaMesaje(FereastraLumo, QStringLiteral("e2e_06_rotunjire")), 2);

        // "Tipareste / Tipareste toate liniile", the grid print dialog, the preview, its print
        // dialog with the PDF file chosen, the file's name.
        Birou_.Taste({QStringLiteral("shift+Tab"), QStringLiteral("shift+Tab"), QStringLiteral("space")});
        Birou_.Taste({QStringLiteral("Down"), QStringLiteral("Return")});
        ASSERT_TRUE(Birou_.AsteaptaActiva(QStringLiteral("^Printare si export de date$")));
        Birou_.Taste({QStringLiteral("Return")});
        ASSERT_TRUE(Birou_.AsteaptaActiva(QStringLiteral("^Vizualizare raport$")));
        Birou_.Poza(QStringLiteral("e2e_07_previzualizare"));
        Birou_.Taste({QStringLiteral("ctrl+p")}); // "Tipareste"
        ASSERT_TRUE(Birou_.AsteaptaActiva(QStringLiteral("^Imprimare raport$")));
        Birou_.Poza(QStringLiteral("e2e_08_imprimare"));
        Birou_.Taste({QStringLiteral("Return")});
        ASSERT_TRUE(Birou_.AsteaptaActiva(QStringLiteral("^Tiparire in fisier PDF$")));
        Birou_.Taste({QStringLiteral("ctrl+a")});
        Birou_.Scrie(Pdf);
        Birou_.Poza(QStringLiteral("e2e_09_fisier_pdf"));
        Birou_.Taste({QStringLiteral("Return")});
        ASSERT_TRUE(Birou_.AsteaptaActiva(QStringLiteral("^Vizualizare raport$")));
        Birou_.Taste({QStringLiteral("Escape")});
        ASSERT_TRUE(Birou_.AsteaptaActiva(FereastraLumo));

        DialoguriCuEnter();
        InchideLumo(*Lumo, "first close");
    }
    ASSERT_TRUE(QFileInfo::exists(Situatie));
    const TSume Salvate = CitesteSituatia(Situatie);
    EXPECT_EQ(Salvate.Unitate, "Scoala Exemplu");
    EXPECT_EQ(Salvate.CodFiscal, "7654321");
    // Rounded to whole units.
    EXPECT_EQ(Salvate.Sid100, Bani::DinUnitati(301));
    EXPECT_EQ(Salvate.Sic101, Bani::DinUnitati(-50));
    EXPECT_TRUE(Salvate.ActivitateBuget02) << "the budget activity chosen with Enter";

    ASSERT_TRUE(QFileInfo::exists(Pdf + QStringLiteral(".pdf")));
    int Cod = -1;
    const QString Info = Birou_.Ruleaza(QStringLiteral("pdfinfo"), {Pdf + QStringLiteral(".pdf")}, &Cod);
    EXPECT_EQ(Cod, 0);
    EXPECT_TRUE(Info.contains(QStringLiteral("Raport grafic"))) << Info.toStdString();
    const QString Text = Birou_.Ruleaza(QStringLiteral("pdftotext"),
                                        {QStringLiteral("-layout"), Pdf + QStringLiteral(".pdf"), QStringLiteral("-")});
    EXPECT_TRUE(Text.contains(QStringLiteral("BALANTA SINTETICA")));
    EXPECT_TRUE(Text.contains(QStringLiteral("Fondul activelor fixe necorporale")));

    // ---- second run: the values are there; the statement goes to the diskette folder -----
    QDir().mkpath(Program_ + QStringLiteral("/A"));
    {
        auto Lumo = PornesteLumo("e2e_10_repornire");
        MeniuUnitate(5);
        Asteapta(1500);
        Birou_.Poza(QStringLiteral("e2e_11_balanta_regasita"));
        // "Fisier / Copiaza pe discheta": the correlation warning, the diskette, the success.
        Birou_.Taste({QStringLiteral("alt+f"), QStringLiteral("Return")});
        EXPECT_GE(RaspundeLaMesaje(FereastraLumo, QStringLiteral("e2e_12_discheta")), 2);
        InchideLumo(*Lumo, "second close");
    }
    EXPECT_EQ(CitesteSituatia(Situatie).Sid100, Bani::DinUnitati(301));
    const QString PeDischeta = Program_ + QStringLiteral("/A/KPVDB.kpv106");
    ASSERT_TRUE(QFileInfo::exists(PeDischeta));
    EXPECT_EQ(CitesteSituatia(PeDischeta).Sic101, Bani::DinUnitati(-50));

    // ---- the centre: import from the diskette folder, open the unit in LumoKPV -------------
    {
        auto Centru = Birou_.Lanseaza(Program_, QStringLiteral("PreluareKPV"));
        ASSERT_TRUE(Birou_.AsteaptaActiva(FereastraCentru));
        Birou_.Poza(QStringLiteral("e2e_13_centru"));
        Birou_.Taste({QStringLiteral("space")}); // "Preia de pe DISCHETA"
        ASSERT_TRUE(Birou_.AsteaptaActiva(QStringLiteral("^Preluare date de pe discheta$")));
        Birou_.Poza(QStringLiteral("e2e_13b_discheta_centru"));
        Birou_.Taste({QStringLiteral("space")}); // "Preia discheta"
        ASSERT_TRUE(Birou_.AsteaptaActiva(QStringLiteral("^Preluare finala$")));
        Birou_.Poza(QStringLiteral("e2e_14_preluare_finala"));
        Birou_.Taste({QStringLiteral("Return")});
        ASSERT_TRUE(Birou_.AsteaptaActiva(FereastraCentru));
        // The register's tree, its first unit selected by the first Down, "Deschide unitatea selectata".
        Birou_.Taste({QStringLiteral("Tab"), QStringLiteral("Tab"), QStringLiteral("Tab"), QStringLiteral("Tab"),
                      QStringLiteral("Down")});
        Birou_.Poza(QStringLiteral("e2e_15_registru"));
        Birou_.Taste({QStringLiteral("Tab"), QStringLiteral("space")});
        ASSERT_TRUE(Birou_.AsteaptaActiva(QStringLiteral("cf7654321.*\\.kpv106$")));
        Birou_.Poza(QStringLiteral("e2e_16_unitate_din_centru"));
        Birou_.InchideDinManager(QStringLiteral("cf7654321.*\\.kpv106$"));
        ASSERT_TRUE(Birou_.AsteaptaActiva(FereastraCentru));
        Birou_.InchideDinManager(FereastraCentru);
        EXPECT_TRUE(Centru->waitForFinished(30000));
        EXPECT_EQ(Centru->exitCode(), 0);
    }
    const QString Import = Program_ + QStringLiteral("/DateCentralizare/cf7654321/0001");
    ASSERT_TRUE(QFileInfo::exists(Import + QStringLiteral("/preluare.pi")));
    const QStringList Statements = QDir(Import).entryList({QStringLiteral("*.kpv106")});
    ASSERT_EQ(Statements.size(), 1);
    const TSume Centru = CitesteSituatia(Import + QLatin1Char('/') + Statements.first());
    EXPECT_EQ(Centru.Sid100, Bani::DinUnitati(301));
    EXPECT_EQ(Centru.Sic101, Bani::DinUnitati(-50));
    EXPECT_TRUE(Birou_.Programe().isEmpty()) << "a program was left running";
}

// Sixty amounts typed at a person's pace (100 ms a key) with the autosave's wait window
// coming up among them, then thirty signed amounts at the pace of a paste (10 ms a key):
// each is in its own row of the statement file the program saves.
TEST_F(DesktopRoad, AmountsTypedFastOrThroughAnAutosaveLandInTheirRows) {
    const QString Situatie = Program_ + QStringLiteral("/KPVDB.kpv106");
    ScrieSituatiaCuOUnitate(Situatie);
    const auto Randuri = RandurileBalantei(Situatie);
    ASSERT_GT(Randuri.size(), 150u);

    std::vector<std::pair<std::string, Currency>> Incete, Repezi;
    {
        auto Lumo = PornesteLumo("e2e_20_sume_start");
        // The trial balance: the keyboard is on the opening balance of the first account.
        MeniuUnitate(5);
        Asteapta(1500);
        const QStringList PasOm = TasteSume(Randuri, 0, 60, 31, Incete);
        ASSERT_EQ(Incete.size(), 60u);
        Birou_.Taste(PasOm, 100);
        Asteapta(1000);
        Birou_.Poza(QStringLiteral("e2e_21_sume_incete"));
        EXPECT_FALSE(QDir(Program_ + QStringLiteral("/10minute")).entryList({QStringLiteral("*.kpv106")}).isEmpty())
            << "the autosave ran among the amounts";

        // Back to the first row, the credit column, and amounts as fast as a paste.
        QStringList Inapoi;
        for (int R = 0; R < 100; ++R)
            Inapoi << QStringLiteral("Up");
        Inapoi << QStringLiteral("Right");
        Birou_.Taste(Inapoi, 10);
        Birou_.Taste(TasteSume(Randuri, 0, 30, 104, Repezi), 10);
        ASSERT_EQ(Repezi.size(), 30u);
        Asteapta(1000);
        Birou_.Poza(QStringLiteral("e2e_22_sume_repezi"));
        InchideLumo(*Lumo, "close after the amounts");
    }

    TBancaDeDate Banca;
    Banca.IncarcaDinFisier(Situatie.toStdString());
    const TTabelDate* Balanta = Banca.Unitati().Unitate(0).Tabele().Cauta("BALANTA");
    ASSERT_NE(Balanta, nullptr);
    const auto Verifica = [&](const std::vector<std::pair<std::string, Currency>>& Puse, const char* Coloana) {
        const int C = Balanta->IndexColoana(Coloana);
        for (const auto& [Cont, Suma] : Puse) {
            const TLinieDate* L = Balanta->Linii().Cauta(Cont);
            ASSERT_NE(L, nullptr) << Cont;
            EXPECT_EQ(L->Valoare(C), Suma) << Cont << "/" << Coloana;
        }
    };
    Verifica(Incete, "SID");
    Verifica(Repezi, "SIC");
}

// The stored statement of tests/data, opened as the centre opens one, through a parameter
// file: the window names the statement, the first unit's menu runs its checks on the values
// the file holds (the parameter file gets their count), and closing writes the file back
// byte for byte.
TEST_F(DesktopRoad, AStoredStatementOpensChecksItsUnitAndIsSavedUnchanged) {
    const QString Dosar = Temp_.path() + QStringLiteral("/situatie");
    ASSERT_TRUE(QDir().mkpath(Dosar));
    const QString Situatie = Dosar + QStringLiteral("/situatie.kpv106");
    const QString Parametri = Dosar + QStringLiteral("/situatie.pi");
    const std::string Stocata = KPV_TEST_DATA_DIR "/statement/situatie.kpv106";
    ASSERT_TRUE(QFile::copy(QString::fromStdString(Stocata), Situatie));
    {
        QFile Pi(Parametri);
        ASSERT_TRUE(Pi.open(QIODevice::WriteOnly));
        Pi.write("fisier=" + Situatie.toUtf8() + "\n");
    }
    // The failing checks of the first unit, as the engine counts them.
    int Erori = 0;
    {
        TBancaDeDate Banca;
        Banca.IncarcaDinFisier(Stocata);
        Banca.SetUnitateCurenta(&Banca.Unitati().Unitate(0));
        TValideazaFormule Validare(&Banca);
        Validare.VerificaToate();
        Erori = Validare.NumarErori();
    }
    ASSERT_GT(Erori, 0);

    const QString Fereastra = QRegularExpression::escape(Situatie) + QLatin1Char('$');
    auto Lumo = Birou_.Lanseaza(Program_, QStringLiteral("LumoKPV"), {Parametri});
    ASSERT_TRUE(Birou_.AsteaptaActiva(Fereastra));
    Birou_.Poza(QStringLiteral("e2e_stocata_01_deschisa"));
    // The first unit's menu, "Verifica bilant"; Ok runs the checks left and closes.
    MeniuUnitate(0);
    ASSERT_TRUE(Birou_.AsteaptaActiva(QStringLiteral("^Valideaza bilant$")));
    Asteapta(2000);
    Birou_.Poza(QStringLiteral("e2e_stocata_02_verificare"));
    Birou_.Taste({QStringLiteral("Return")});
    ASSERT_TRUE(Birou_.AsteaptaActiva(Fereastra));
    {
        QFile Pi(Parametri);
        ASSERT_TRUE(Pi.open(QIODevice::ReadOnly));
        const QString Text = QString::fromUtf8(Pi.readAll());
        EXPECT_TRUE(Text.contains(QStringLiteral("info=Exista %1 corelatii cu eroare").arg(Erori)))
            << Text.toStdString();
    }

    Birou_.InchideDinManager(Fereastra);
    EXPECT_TRUE(Lumo->waitForFinished(30000));
    EXPECT_EQ(Lumo->exitCode(), 0);
    EXPECT_EQ(golden::DiferentaOcteti(golden::CitesteFisier(Stocata), golden::CitesteFisier(Situatie.toStdString())),
              "")
        << "LumoKPV did not write back the statement it opened";
    EXPECT_TRUE(Birou_.Programe().isEmpty()) << "a program was left running";
}

} // namespace

} // namespace kpv
