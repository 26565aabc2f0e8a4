// Runs a piece of the centre's import and ends itself with SIGKILL, as a crash or a power
// cut would end the program, at the step the test names, so that the test can check what
// the next run finds. Exit 0 when that step never came, 2 on a wrong command line, 3 on an
// error.
//   kpv_preluare_oprita depunere <baza> <pas> (<situatie> <cod> <denumire>)...
//       files each statement in turn (DepunePreluarea, dated 05.04.2006); stops after step
//       <pas> (TPasDepunere as a number) of the last one.
//   kpv_preluare_oprita email <setari> <aplicatie> <baza> <oprire>
//       the e-mail import with the settings the test program <aplicatie> keeps in the
//       folder <setari> (its password file beside them), its final import
//       filing every tickable line and answering No to every question; <oprire> is
//       "mesaj:<k>" (before message k is read), "depunere:<pas>" (after that step of the last
//       line's filing) or "stergere" (once the deletions are owed, before their session).
#include "apps/common/Configuratoare.h"
#include "centralizer/import/TAnalizaPreluare.h"
#include "centralizer/import/TPreluarePosta.h"
#include "centralizer/mail/SetariPosta.h"
#include "core/interaction/DialogService.h"
#include "core/servicii/TServicii.h"

#include <QCoreApplication>
#include <QSettings>
#include <QString>

#include <csignal>
#include <cstdio>
#include <exception>
#include <string>
#include <vector>

namespace {

const QDate Azi(2006, 4, 5);

class TRaspundeNu final : public kpv::IDialogService {
public:
    int Ask(const std::string&, kpv::TMessageKind, unsigned) override { return kpv::ResultNo; }
};

[[noreturn]] void Opreste() {
    std::raise(SIGKILL);
    std::abort();
}

int Depunere(int Argc, char** Argv) {
    if (Argc < 7 || (Argc - 4) % 3 != 0)
        return 2;
    const std::string Baza = Argv[2];
    const auto Tinta = static_cast<kpv::TPasDepunere>(std::stoi(Argv[3]));
    for (int I = 4; I < Argc; I += 3) {
        const bool Ultima = I + 3 >= Argc;
        kpv::DepunePreluarea(Baza, {Argv[I + 1], Argv[I + 2], Argv[I], "Fara erori", Azi}, [&](kpv::TPasDepunere Pas) {
            if (Ultima && Pas == Tinta)
                Opreste();
        });
    }
    return 0;
}

int Email(int Argc, char** Argv) {
    if (Argc != 6)
        return 2;
    QSettings::setDefaultFormat(QSettings::IniFormat);
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, QString::fromLocal8Bit(Argv[2]));
    QCoreApplication::setApplicationName(QString::fromLocal8Bit(Argv[3]));
    const std::string Baza = Argv[4];
    const std::string Oprire = Argv[5];
    kpv::CableazaConfiguratoarele();

    kpv::TPreluarePosta Posta(Baza, kpv::SetariPOP3Salvate(), kpv::LimitePostaSalvate());
    if (Oprire == "stergere")
        Posta.SetOprireInainteDeStergere(Opreste);
    TRaspundeNu Nu;
    Posta.Preia(
        [&](const std::string& Text) {
            if (Oprire.rfind("mesaj:", 0) == 0 && Text.rfind("Citesc mesajul " + Oprire.substr(6) + "/", 0) == 0)
                Opreste();
        },
        {},
        [&](const std::string& Dosar,
            const kpv::TSurseFisiere& Surse) -> std::optional<std::vector<kpv::TRezultatFisierColectat>> {
            kpv::TAnalizaPreluare Analiza(Baza);
            Analiza.Analizeaza(Dosar, Surse);
            const int Linii = static_cast<int>(Analiza.Linii().size());
            for (int K = 0; K < Linii; ++K) {
                if (Oprire.rfind("depunere:", 0) == 0 && K == Linii - 1) {
                    const auto Tinta = static_cast<kpv::TPasDepunere>(std::stoi(Oprire.substr(9)));
                    Analiza.SetOprire([Tinta](kpv::TPasDepunere Pas) {
                        if (Pas == Tinta)
                            Opreste();
                    });
                }
                Analiza.PreiaLinia(K, Nu, Azi);
            }
            return Analiza.Raport();
        });
    return 0;
}

} // namespace

int main(int Argc, char** Argv) {
    QCoreApplication Aplicatie(Argc, Argv);
    QCoreApplication::setOrganizationName(QStringLiteral("kpv-test"));
    const kpv::TServicii Servicii;
    if (Argc < 2)
        return 2;
    try {
        const std::string Mod = Argv[1];
        return Mod == "depunere" ? Depunere(Argc, Argv) : Mod == "email" ? Email(Argc, Argv) : 2;
    } catch (const std::exception& Eroare) {
        std::fprintf(stderr, "%s\n", Eroare.what());
        return 3;
    }
}
