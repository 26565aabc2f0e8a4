// The centre's road for 30 and for 300 schools: their transmissions read from a local POP3
// server (dovecot, started as the centre's tests start it), split, checked and filed, the
// filed messages deleted, then the consolidated statement built and saved, with the
// program's own wait window up where the program shows it. The limit is the CPU time the
// road takes in this process, the fair floor of all that work: the wall time above it is
// waiting (on the server, the disk, the window). For 30 schools the window's own waits
// (its half second before the work, its painting of texts) are taken off the wall time:
// they are what the program is made to do, and at that size they are most of the road.
#include "bench/support/ActivitatiBuget.h"
#include "bench/support/BenchPairs.h"
#include "centralizer/consolidate/TCentralizare.h"
#include "centralizer/import/TAnalizaPreluare.h"
#include "centralizer/import/TPreluarePosta.h"
#include "centralizer/mail/TPostaCentru.h"
#include "centralizer/register/DosarCentralizare.h"
#include "centralizer/register/TInfoPreluari.h"
#include "core/bank/TBancaDeDate.h"
#include "core/bank/TUnitate.h"
#include "core/interaction/DialogService.h"
#include "core/interaction/IAsteptatiPutin.h"
#include "net/Zlib.h"
#include "tests/centralizer/MesajeMIME.h"
#include "tests/centralizer/ServerPOP3.h"
#include "ui/wait/TAsteptatiPutin.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <sys/resource.h>

#include <cstdio>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace kpv {

namespace {

double SecundeCPU() {
    rusage R{};
    getrusage(RUSAGE_SELF, &R);
    return static_cast<double>(R.ru_utime.tv_sec + R.ru_stime.tv_sec) +
           static_cast<double>(R.ru_utime.tv_usec + R.ru_stime.tv_usec) / 1e6;
}

class TRaspundeNu final : public IDialogService {
public:
    int Ask(const std::string&, TMessageKind, unsigned) override { return ResultNo; }
};

// A school's statement: one unit of both configurators (two budget activities a source), a
// value in every stored cell, its own fiscal code and a value of its own.
class TScoli {
public:
    TScoli() {
        auto Unitate = std::make_unique<TUnitate>(&Banca_);
        Unitate->SetCod("0001");
        Unitate->Configuratii().GasesteSauCreeaza(NumeConfigurareCF).Valori = PrimeleActivitatiPeSursa(2);
        Unitate_ = &Banca_.Unitati().Adauga(std::move(Unitate));
        Banca_.AplicaConfiguratoarele();
        std::int64_t K = 0;
        for (const TTabelDate& T : Unitate_->Tabele())
            for (TLinieDate& L : T.Linii())
                for (int C = 0; C < std::min(T.NumarColoane(), L.NumarSloturi()); ++C)
                    if (L.EsteStocata(C) && !L.Celula(C)->EsteReadOnly()) {
                        L.Celula(C)->SetValoare(++K * 10000 + 17);
                        Variabila_ = L.Celula(C).get();
                    }
    }

    std::string Situatie(int Scoala, const std::string& Cale) {
        Unitate_->CodFiscal = std::to_string(1000 + Scoala);
        Unitate_->Denumire = "Scoala nr. " + std::to_string(Scoala);
        Variabila_->SetValoare(Scoala * 10000);
        Banca_.SalveazaInFisier(Cale);
        QFile::remove(QString::fromStdString(Cale + "2"));
        QFile F(QString::fromStdString(Cale));
        F.open(QIODevice::ReadOnly);
        return F.readAll().toStdString();
    }

private:
    TBancaDeDate Banca_;
    TUnitate* Unitate_ = nullptr;
    ICelulaDate* Variabila_ = nullptr;
};

struct TTimp {
    double Zid = 0;
    double Cpu = 0;
    // Of the wall time, the wait window's own waits.
    double Fereastra = 0;
};

// The road for Scoli schools on a fresh mailbox and data folder; the statements are made
// without the wait window, the road runs with it.
TTimp Drum(int Scoli, TScoli& Generator) {
    TServerPOP3 Server;
    const std::string Parola = "Parola-de-proba-1";
    if (const std::string Eroare = Server.Porneste(Parola); !Eroare.empty())
        throw std::runtime_error("serverul POP3 nu porneste: " + Eroare);
    QTemporaryDir Dir;
    const std::string Baza = Dir.filePath(QStringLiteral("DateCentralizare")).toStdString();
    for (int S = 1; S <= Scoli; ++S) {
        const std::string Cod = std::to_string(1000 + S);
        const std::string Octeti = Generator.Situatie(S, Dir.filePath(QStringLiteral("s.kpv106")).toStdString());
        const QByteArray Z = ComprimaZlib(QByteArray::fromStdString(Octeti));
        Server.Livreaza("m" + Cod, MesajMIME("scoala" + Cod + "@unitati.test", SubiectTransmisie,
                                             {{"KPVDB.kpv106.z", Z.toStdString()}}));
        QDir().mkpath(QString::fromStdString(Baza + "/cf" + Cod));
        ScrieInfoUnitate(Baza + "/cf" + Cod, Cod, "Scoala nr. " + std::to_string(S));
    }
    TSetariPOP3 Setari;
    Setari.Gazda = "127.0.0.1";
    Setari.Port = Server.Port();
    Setari.Utilizator = TServerPOP3::Utilizator;
    Setari.Parola = Parola;
    Setari.FisierCA = Server.FisierCA();

    TRaspundeNu Nu;
    InstaleazaAsteptatiPutin();
    QElapsedTimer Ceas;
    const qint64 Fereastra0 = AsteptatiPutinWindow().NanosecundeInAsteptare();
    const double Cpu0 = SecundeCPU();
    Ceas.start();
    TPreluarePosta Posta(Baza, Setari, TLimitePosta{});
    const TRezultatPreluarePosta Rezultat =
        Posta.Preia([](const std::string&) { QCoreApplication::processEvents(); }, {},
                    [&](const std::string& Dosar,
                        const TSurseFisiere& Surse) -> std::optional<std::vector<TRezultatFisierColectat>> {
                        TAnalizaPreluare Analiza(Baza);
                        Analiza.Analizeaza(Dosar, Surse);
                        for (int K = 0; K < static_cast<int>(Analiza.Linii().size()); ++K)
                            Analiza.PreiaLinia(K, Nu, QDate(2006, 4, 5));
                        return Analiza.Raport();
                    });
    TInfoPreluari Registru(Baza);
    Registru.Reincarca();
    const std::vector<TFisierDeCentralizat> Fisiere = FisiereDeCentralizat(Registru);
    const std::unique_ptr<TBancaDeDate> Centralizare =
        ConstruiesteCentralizarea(Fisiere, [](int) { QCoreApplication::processEvents(); });
    SalveazaCentralizarea(*Centralizare, Baza);
    TTimp Timp{static_cast<double>(Ceas.nsecsElapsed()) / 1e9, SecundeCPU() - Cpu0,
               static_cast<double>(AsteptatiPutinWindow().NanosecundeInAsteptare() - Fereastra0) / 1e9};
    SetAsteptatiPutin(nullptr);

    if (Rezultat.Sterse != Scoli || static_cast<int>(Fisiere.size()) != Scoli || !Server.Mesaje().empty())
        throw std::runtime_error("drumul nu a preluat, sters si centralizat fiecare scoala");
    return Timp;
}

} // namespace

} // namespace kpv

int main(int Argc, char** Argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication App(Argc, Argv);
    kpv::CableazaConfiguratoarele();
    kpv::SetAsteptatiPutin(nullptr);
    kpv::TScoli Scoli;
    try {
        kpv::Drum(5, Scoli); // warms the caches, the server's binaries among them
        for (const int N : {30, 300}) {
            const kpv::TTimp T = kpv::Drum(N, Scoli);
            std::printf("# %d schools: %.1f s on the wall, %.1f s of CPU, %.1f s in the wait window's waits\n", N,
                        T.Zid, T.Cpu, T.Fereastra);
            if (N == 300)
                kpv::printLine("centre_road_300_wall_vs_cpu", T.Zid, T.Cpu, 1.5);
            else
                kpv::printLine("centre_road_30_beyond_window_waits", T.Zid - T.Fereastra, T.Cpu, 1.5);
        }
    } catch (const std::exception& Eroare) {
        std::fprintf(stderr, "%s\n", Eroare.what());
        return 1;
    }
    return 0;
}
