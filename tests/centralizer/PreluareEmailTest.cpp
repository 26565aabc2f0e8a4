// The e-mail import against a real POP3 server (dovecot on a loopback port, STLS with its
// own certificate), through a relay that stalls, cuts or hides UIDL. The mailbox holds
// MIME messages built with GMime. A server that cannot start fails the test.
#include "centralizer/import/TPreluareEmail.h"
#include "centralizer/import/TPreluareFinala.h"
#include "centralizer/mail/SetariPosta.h"
#include "centralizer/mail/TPostaCentru.h"
#include "centralizer/register/DosarCentralizare.h"
#include "centralizer/dialogs/TMesajeRefuzate.h"
#include "centralizer/dialogs/TSetariPosta.h"
#include "core/filesystem/FileSystem.h"
#include "core/filesystem/TFisierParola.h"
#include "core/params/TFisierParametri.h"
#include "net/Zlib.h"
#include "tests/centralizer/MesajeMIME.h"
#include "tests/centralizer/ServerPOP3.h"
#include "tests/centralizer/SituatiiDeTest.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProcess>
#include <QPushButton>
#include <QRandomGenerator>

#include <zlib.h>

#include <algorithm>
#include <regex>

namespace kpv {

namespace {

const std::string Parola = "Parola-Secreta-7731";

std::string Comprima(const std::string& Date) {
    uLongf Marime = compressBound(static_cast<uLong>(Date.size()));
    std::string Iesire(Marime, '\0');
    compress2(reinterpret_cast<Bytef*>(Iesire.data()), &Marime, reinterpret_cast<const Bytef*>(Date.data()),
              static_cast<uLong>(Date.size()), 9);
    Iesire.resize(Marime);
    return Iesire;
}

// The counters of the server's logout lines, summed: "top", "retr", "del".
int Numara(const std::string& Jurnal, const std::string& Ce) {
    const std::regex Model(Ce + "=(\\d+)/");
    int Total = 0;
    for (auto It = std::sregex_iterator(Jurnal.begin(), Jurnal.end(), Model); It != std::sregex_iterator(); ++It)
        Total += std::stoi((*It)[1]);
    return Total;
}

class PreluareEmail : public TRadacina {
protected:
    void SetUp() override {
        TRadacina::SetUp();
        const std::string Eroare = Server_.Porneste(Parola);
        ASSERT_EQ(Eroare, "") << "serverul POP3 de test nu porneste";
        Releu_ = std::make_unique<TReleu>(Server_.Port());
        QSettings S;
        S.setValue(QStringLiteral("pop3/host"), QStringLiteral("127.0.0.1"));
        S.setValue(QStringLiteral("pop3/port"), Releu_->Port());
        S.setValue(QStringLiteral("pop3/user"), QString::fromLatin1(TServerPOP3::Utilizator));
        S.setValue(QStringLiteral("pop3/caFile"), QString::fromStdString(Server_.FisierCA()));
        FisierParolaPOP3().Scrie(Parola);
    }
    void TearDown() override {
        Releu_.reset();
        Server_.Opreste();
        TRadacina::TearDown();
    }

    // A statement of one unit, as its bytes.
    std::string Situatie(const std::string& CodFiscal, const std::string& Denumire) {
        const std::string Cale = Radacina_ + "/situatie-" + CodFiscal + ".kpv106";
        ScrieSituatie(Cale, {{"0001", CodFiscal, Denumire}});
        return Citeste(Cale);
    }
    static std::string Transmisie(const std::string& De, const std::string& Subiect, const std::string& Situatie) {
        return MesajMIME(De, Subiect, {{"dare.kpv106.z", Comprima(Situatie)}});
    }

    // A fresh dialog with the final import answered by Finala; the list of refused
    // messages, when shown, is recorded (and pictured) instead.
    std::unique_ptr<TPreluareEmail> Dialog(TPreluareEmail::TPreluareFinalaFn Finala) {
        auto D = std::make_unique<TPreluareEmail>(nullptr, &Mesaje_, Baza_);
        D->SetPreluareFinala(std::move(Finala));
        D->SetArataDialog([this](QDialog& Dialog) {
            auto* Lista = qobject_cast<TMesajeRefuzate*>(&Dialog);
            if (!Lista)
                return Dialog.exec();
            Refuzate_.emplace_back();
            for (int I = 0; I < Lista->Lista()->count(); ++I)
                Refuzate_.back().push_back(Lista->Lista()->item(I)->text().toStdString());
            Lista->show();
            SalveazaImagine(*Lista, QStringLiteral("mesaje-refuzate"));
            return int(QDialog::Accepted);
        });
        return D;
    }

    // The final import run for real and closed with "Ok" (lines as they start); records what
    // it was given.
    TPreluareEmail::TPreluareFinalaFn FinalaOk(const std::function<void()>& Inainte = {}) {
        return [this, Inainte](const std::string& Dosar, const TSurseFisiere& Surse) {
            ++Finale_;
            Colectate_ = Arbore(Dosar);
            for (const std::string& F : Colectate_)
                ContinutColectat_[F] = Citeste(Dosar + "/" + F);
            TPreluareFinala Finala(nullptr, &Mesaje_, Baza_);
            Finala.Analizeaza(Dosar, Surse);
            Linii_.clear();
            for (int I = 0; I < Finala.CK()->count(); ++I)
                Linii_.emplace_back(Finala.CK()->item(I)->text().toStdString(),
                                    Finala.CK()->item(I)->checkState() == Qt::Checked);
            if (Inainte)
                Inainte();
            Finala.RzBitBtn1()->click();
            return Finala.Raport();
        };
    }
    TPreluareEmail::TPreluareFinalaFn FinalaRenunt() {
        return [this](const std::string& Dosar, const TSurseFisiere& Surse) {
            ++Finale_;
            TPreluareFinala Finala(nullptr, &Mesaje_, Baza_);
            Finala.Analizeaza(Dosar, Surse);
            Finala.RzBitBtn2()->click();
            return Finala.Raport();
        };
    }

    void UnitateCuDosar(const std::string& CodFiscal, const std::string& Denumire) {
        QDir().mkpath(QString::fromStdString(InBaza("cf" + CodFiscal)));
        ScrieInfoUnitate(InBaza("cf" + CodFiscal), CodFiscal, Denumire);
    }

    // Nothing of an import's temporary folders stays in the data folder.
    bool FaraDosareTemporare() const {
        for (const std::string& E : Arbore(Baza_))
            if (E.rfind("eMail_", 0) == 0)
                return false;
        return true;
    }

    TServerPOP3 Server_;
    std::unique_ptr<TReleu> Releu_;
    TMesajeDeTest Mesaje_;
    int Finale_ = 0;
    std::set<std::string> Colectate_;
    std::map<std::string, std::string> ContinutColectat_;
    std::vector<std::pair<std::string, bool>> Linii_;
    std::vector<std::vector<std::string>> Refuzate_; // each list of refused messages shown
};

// The mailbox of the import's edge cases. Only the transmissions with one sound attachment
// give files; the other subject is never fetched whole; the oversized message is not
// fetched; the damaged and the inflating-too-far attachments cost only their message. The
// refused transmissions are named (number, sender, subject, why) in one list shown once.
TEST_F(PreluareEmail, CollectsTheTransmissionsFilesThemAndDeletesOnlyWhatWasFiled) {
    QSettings().setValue(QStringLiteral("import/maxStatementBytes"), 1 << 20);
    QSettings().setValue(QStringLiteral("import/maxMessageBytes"), 400 * 1024);
    UnitateCuDosar("111", "Scoala 1");
    const std::string Buna = Situatie("111", "Scoala 1");
    const std::string Inainte = Situatie("222", "Gradinita");
    std::string Stricat = Comprima(Buna);
    Stricat[Stricat.size() / 2] ^= 0x55;
    std::string Aleator(600 * 1024, '\0');
    for (char& C : Aleator)
        C = static_cast<char>(QRandomGenerator::global()->generate());

    Server_.Livreaza("m1", MesajMIME("altcineva@x.test", "Factura", {{"f.kpv106.z", Comprima(Buna)}}));
    Server_.Livreaza("m2", Transmisie("=?utf-8?q?Scoal=C4=83?= <scoala@unitate.test>",
                                      "  lumokpv - TRANSMISIE baza de date catre centru ", Buna));
    Server_.Livreaza("m3", Transmisie("gradinita@unitate.test", "[Fwd: raport]", Inainte));
    Server_.Livreaza("m4", MesajMIME("doi@unitate.test", SubiectTransmisie,
                                     {{"a.kpv106.z", Comprima(Buna)}, {"b.kpv106.z", Comprima(Buna)}}));
    Server_.Livreaza("m5", MesajMIME("niciunul@unitate.test", SubiectTransmisie, {}));
    Server_.Livreaza("m6", MesajMIME("stricat@unitate.test", SubiectTransmisie, {{"s.kpv106.z", Stricat}}));
    Server_.Livreaza("m7", MesajMIME("bomba@unitate.test", SubiectTransmisie,
                                     {{"b.kpv106.z", Comprima(std::string(100u << 20, '\0'))}}));
    Server_.Livreaza("m8", MesajMIME("mare@unitate.test", SubiectTransmisie, {{"m.kpv106.z", Aleator}}));
    const std::set<std::string> Toate{"m1", "m2", "m3", "m4", "m5", "m6", "m7", "m8"};

    auto D = Dialog({});
    QString Stare;
    D->SetPreluareFinala([&, Ok = FinalaOk()](const std::string& Dosar, const TSurseFisiere& Surse) {
        Stare = D->Mesaj()->text();
        SalveazaImagine(*D, QStringLiteral("preluare-email-citire"));
        // While the exchange runs, neither button nor closing does anything.
        D->RzBitBtn1()->click();
        D->RzBitBtn2()->click();
        D->close();
        EXPECT_TRUE(D->isVisible() && D->InLucru());
        return Ok(Dosar, Surse);
    });
    D->show();
    D->RzBitBtn1()->click();

    EXPECT_EQ(D->result(), QDialog::Accepted);
    EXPECT_EQ(Stare, "[ Citesc mesajul 8/8 ]");
    EXPECT_EQ(Finale_, 1);
    EXPECT_EQ(Colectate_, (std::set<std::string>{"1.kpv106", "2.kpv106", "entry.z"}));
    EXPECT_EQ(ContinutColectat_["1.kpv106"], Buna);
    EXPECT_EQ(ContinutColectat_["2.kpv106"], Inainte);
    ASSERT_EQ(Linii_.size(), 2u);
    EXPECT_EQ(Linii_[0], std::make_pair(std::string("111 - Scoala 1 - fara erori din corelatii - de la "
                                                    "scoala@unitate.test, mesajul 2"),
                                        true));
    EXPECT_EQ(Linii_[1], std::make_pair(std::string("222 - Gradinita - fara erori din corelatii - de la "
                                                    "gradinita@unitate.test, mesajul 3"),
                                        false));

    // No box per message: the refused ones come in one list.
    EXPECT_EQ(Texte(Mesaje_), std::vector<std::string>{});
    const std::string Subiect = std::string(", subiectul \"") + SubiectTransmisie + "\": ";
    ASSERT_EQ(Refuzate_.size(), 1u);
    EXPECT_EQ(
        Refuzate_[0],
        (std::vector<std::string>{
            "Mesajul 4 de la doi@unitate.test" + Subiect + "are 2 atasamente in loc de unul",
            "Mesajul 5 de la niciunul@unitate.test" + Subiect + "nu are atasament",
            "Mesajul 6 de la stricat@unitate.test" + Subiect + "Atasamentul este deteriorat",
            "Mesajul 7 de la bomba@unitate.test" + Subiect + "Atasamentul depaseste 1048576 octeti dupa dezarhivare",
            "Mesajul 8 de la mare@unitate.test" + Subiect + "Mesajul depaseste 409600 octeti si nu a fost citit",
        }));

    // Filed: m2 only (m3's unit was left unticked). The rest stay.
    std::set<std::string> Raman = Toate;
    Raman.erase("m2");
    EXPECT_EQ(Server_.Mesaje(), Raman);
    EXPECT_TRUE(FaraDosareTemporare());
    EXPECT_TRUE(QFileInfo::exists(QString::fromStdString(InBaza("cf111/0001/1000.kpv106"))));

    const std::string Jurnal = Server_.Jurnal();
    EXPECT_EQ(Numara(Jurnal, "top"), 8);
    EXPECT_EQ(Numara(Jurnal, "retr"), 6) << Jurnal; // m2..m7: neither m1 (subject) nor m8 (size)
    EXPECT_EQ(Numara(Jurnal, "del"), 1) << Jurnal;
    EXPECT_NE(Jurnal.find("Login: user=<centru>"), std::string::npos);
    for (std::size_t P = Jurnal.find("Login: user="); P != std::string::npos; P = Jurnal.find("Login: user=", P + 1))
        EXPECT_NE(Jurnal.substr(P, Jurnal.find('\n', P) - P).find(", TLS"), std::string::npos)
            << Jurnal.substr(P, Jurnal.find('\n', P) - P);
    EXPECT_EQ(Releu_->Conexiuni(), 2); // the fetch, then the deletion
}

TEST_F(PreluareEmail, RenuntLeavesEveryMessageAndAnEmptyMailboxSaysSo) {
    Server_.Livreaza("m1", Transmisie("scoala@unitate.test", SubiectTransmisie, Situatie("111", "Scoala")));
    auto D = Dialog(FinalaRenunt());
    D->RzBitBtn1()->click();
    EXPECT_EQ(Finale_, 1);
    EXPECT_EQ(D->result(), QDialog::Accepted);
    EXPECT_EQ(Server_.Mesaje(), std::set<std::string>{"m1"});
    EXPECT_EQ(Numara(Server_.Jurnal(), "del"), 0);
    EXPECT_EQ(Releu_->Conexiuni(), 1);
    EXPECT_TRUE(Mesaje_.Primite.empty());

    Server_.Sterge("m1");
    auto Gol = Dialog(FinalaOk());
    Gol->show();
    Gol->RzBitBtn1()->click();
    SalveazaImagine(*Gol, QStringLiteral("preluare-email"));
    EXPECT_EQ(Finale_, 1);
    EXPECT_EQ(Texte(Mesaje_),
              std::vector<std::string>{"Nu am identificat nici o baza de date noua transmisa prin eMail!"});
    EXPECT_NE(Gol->result(), QDialog::Accepted);
    EXPECT_TRUE(FaraDosareTemporare());
}

// The deletion session is cut off: the filed message stays, waits in the list, is not
// collected again, and the next import deletes it.
TEST_F(PreluareEmail, AFailedDeletionIsMadeGoodByTheNextImport) {
    UnitateCuDosar("111", "Scoala");
    Server_.Livreaza("m1", Transmisie("scoala@unitate.test", SubiectTransmisie, Situatie("111", "Scoala")));
    Releu_->Seteaza(2, TReleu::TMod::Refuza);
    auto D = Dialog(FinalaOk());
    D->RzBitBtn1()->click();
    EXPECT_EQ(D->result(), QDialog::Accepted);
    ASSERT_EQ(Mesaje_.Primite.size(), 1u);
    EXPECT_NE(Mesaje_.Primite[0].Text.find("Mesajele preluate vor fi sterse la urmatoarea preluare prin eMail."),
              std::string::npos);
    EXPECT_EQ(Server_.Mesaje(), std::set<std::string>{"m1"});
    const TListaDeSters Lista(Baza_, SetariPOP3Salvate());
    EXPECT_EQ(Lista.Citeste().size(), 1u);

    Mesaje_.Primite.clear();
    Server_.Livreaza("m2", Transmisie("scoala@unitate.test", "Alt subiect", Situatie("111", "Scoala")));
    auto Urmatorul = Dialog(FinalaOk());
    Urmatorul->RzBitBtn1()->click();
    EXPECT_EQ(Finale_, 1); // m1 is not collected again
    EXPECT_EQ(Texte(Mesaje_),
              std::vector<std::string>{"Nu am identificat nici o baza de date noua transmisa prin eMail!"});
    EXPECT_EQ(Server_.Mesaje(), std::set<std::string>{"m2"});
    EXPECT_TRUE(Lista.Citeste().empty());
    EXPECT_FALSE(QFileInfo::exists(QString::fromStdString(Lista.Cale())));
}

// The server drops the connection when it gets QUIT (a relay in front of it closes both
// ends there): DELE never took effect, so the filed message stays owed, the dialog says the
// deletion waits, and the next import deletes it before collecting anything.
TEST_F(PreluareEmail, AServerThatDropsTheConnectionAtQuitLeavesTheDeletionsOwed) {
    QSettings().setValue(QStringLiteral("pop3/allowPlainLogin"), true); // the relay reads plain text
    UnitateCuDosar("111", "Scoala");
    Server_.Livreaza("m1", Transmisie("scoala@unitate.test", SubiectTransmisie, Situatie("111", "Scoala")));
    Releu_->Seteaza(2, TReleu::TMod::TaieLaQuit);
    auto D = Dialog(FinalaOk());
    D->RzBitBtn1()->click();
    EXPECT_EQ(D->result(), QDialog::Accepted);
    const std::vector<std::string> Comenzi = Releu_->Comenzi();
    EXPECT_NE(std::find(Comenzi.begin(), Comenzi.end(), "DELE"), Comenzi.end());
    EXPECT_EQ(Comenzi.back(), "QUIT");
    ASSERT_EQ(Mesaje_.Primite.size(), 1u);
    EXPECT_NE(Mesaje_.Primite[0].Text.find("QUIT"), std::string::npos) << Mesaje_.Primite[0].Text;
    EXPECT_NE(Mesaje_.Primite[0].Text.find(MesajStergereAmanata), std::string::npos);
    EXPECT_EQ(Server_.Mesaje(), std::set<std::string>{"m1"});
    const TListaDeSters Lista(Baza_, SetariPOP3Salvate());
    EXPECT_EQ(Lista.Citeste().size(), 1u);

    Mesaje_.Primite.clear();
    auto Urmatorul = Dialog(FinalaOk());
    Urmatorul->RzBitBtn1()->click();
    EXPECT_EQ(Finale_, 1); // not collected again
    EXPECT_EQ(Texte(Mesaje_), std::vector<std::string>{MesajEmailGol});
    EXPECT_EQ(Server_.Mesaje(), std::set<std::string>{});
    EXPECT_TRUE(Lista.Citeste().empty());
}

// QUIT's answer is the server's own line; a session that reconnected after a DELE (the
// deletions sent on the lost connection never took effect) is not accepted.
TEST_F(PreluareEmail, TheSessionsEndGivesTheServersAnswer) {
    Server_.Livreaza("m1", MesajMIME("a@x.test", "Unu", {}));
    Server_.Livreaza("m2", MesajMIME("b@x.test", "Doi", {}));
    {
        TClientPOP3 Client(SetariPOP3Salvate());
        ASSERT_EQ(Client.Lista().size(), 2u);
        Client.Sterge(1);
        const TRaspunsPOP3 Raspuns = Client.Incheie();
        EXPECT_TRUE(Raspuns.Acceptat);
        EXPECT_EQ(Raspuns.Text.rfind("+OK", 0), 0u) << Raspuns.Text;
        EXPECT_THROW(Client.Lista(), EroarePOP3);
    }
    EXPECT_EQ(Server_.Mesaje(), std::set<std::string>{"m2"});

    // The relay cuts the connection once the DELE's answer has passed; libcurl opens a
    // second one for QUIT by itself, whose "+OK" commits nothing of the first.
    QSettings().setValue(QStringLiteral("pop3/allowPlainLogin"), true); // the relay reads plain text
    Releu_->SetModToate(TReleu::TMod::TaieDupaDele);
    TClientPOP3 Client(SetariPOP3Salvate());
    ASSERT_EQ(Client.Lista().size(), 1u);
    Client.Sterge(1);
    ASSERT_TRUE(Releu_->AsteaptaInchise(2));
    const TRaspunsPOP3 Raspuns = Client.Incheie();
    EXPECT_FALSE(Raspuns.Acceptat);
    EXPECT_EQ(Raspuns.Text, "conexiunea cu serverul s-a intrerupt dupa ce mesajele au fost marcate pentru stergere");
    EXPECT_EQ(Releu_->Conexiuni(), 3);
    EXPECT_EQ(Server_.Mesaje(), std::set<std::string>{"m2"});
}

// The e-mail import killed while it reads the mailbox, while it files the last unit, and
// once the deletions are owed: the next import leaves no "eMail_" folder, files each unit
// once, deletes every filed message and owes nothing.
TEST_F(PreluareEmail, AnImportKilledAtAnyStageIsMadeGoodByTheNextOne) {
    const std::vector<std::string> Coduri{"111", "222", "333"};
    std::map<std::string, std::string> Situatii;
    for (const std::string& Cod : Coduri)
        Situatii[Cod] = Situatie(Cod, "Scoala " + Cod);
    struct TCaz {
        std::string Oprire;
        bool Temporar;        // the "eMail_" folder is left behind
        int Intrebari;        // units found already filed by the next import
        std::size_t Datorate; // deletions owed
    } const Cazuri[] = {
        {"mesaj:2", true, 0, 0},
        {"depunere:" + std::to_string(static_cast<int>(TPasDepunere::ParametriScrisi)), true, 2, 0},
        {"depunere:" + std::to_string(static_cast<int>(TPasDepunere::ParametriLaLoc)), true, 3, 0},
        {"stergere", true, 0, 3},
    };
    int Runda = 0;
    for (const TCaz& Caz : Cazuri) {
        const std::string& Oprire = Caz.Oprire;
        ++Runda;
        SCOPED_TRACE(Oprire);
        QDir(QString::fromStdString(Baza_)).removeRecursively();
        for (const std::string& M : Server_.Mesaje())
            Server_.Sterge(M);
        for (const std::string& Cod : Coduri) {
            UnitateCuDosar(Cod, "Scoala " + Cod);
            // dovecot keeps a delivered name for good: each round delivers under new ones.
            Server_.Livreaza("m" + Cod + "r" + std::to_string(Runda),
                             Transmisie(Cod + "@unitate.test", SubiectTransmisie, Situatii[Cod]));
        }
        QProcess Ajutor;
        Ajutor.start(
            QStringLiteral(KPV_PRELUARE_OPRITA),
            {QStringLiteral("email"), Dir_.filePath(QStringLiteral("setari")), QCoreApplication::applicationName(),
             QString::fromStdString(Baza_), QString::fromStdString(Oprire)});
        ASSERT_TRUE(Ajutor.waitForFinished(60000));
        ASSERT_EQ(Ajutor.exitStatus(), QProcess::CrashExit) << Ajutor.readAllStandardError().toStdString();
        EXPECT_EQ(FaraDosareTemporare(), !Caz.Temporar);
        EXPECT_EQ(TListaDeSters(Baza_, SetariPOP3Salvate()).Citeste().size(), Caz.Datorate);
        EXPECT_EQ(Server_.Mesaje().size(), 3u);

        Mesaje_.Primite.clear();
        Mesaje_.Raspuns = ResultNo;
        auto D = Dialog(FinalaOk());
        D->RzBitBtn1()->click();
        int Intrebari = 0;
        for (const TMesajPrimit& M : Mesaje_.Primite)
            Intrebari += M.Text.find("a fost deja preluat") != std::string::npos ? 1 : 0;
        EXPECT_EQ(Intrebari, Caz.Intrebari) << ::testing::PrintToString(Texte(Mesaje_));
        EXPECT_TRUE(FaraDosareTemporare());
        for (const std::string& Cod : Coduri) {
            const std::vector<std::string> Preluari = FindFilesByExt(InBaza("cf" + Cod), {"pi"});
            ASSERT_EQ(Preluari.size(), 1u) << Cod;
            TBancaDeDate Depusa;
            Depusa.IncarcaDinFisier(TFisierParametri::Incarca(Preluari[0]).Valoare("fisier"));
            EXPECT_EQ(Depusa.Unitati().Unitate(0).CodFiscal, Cod);
        }
        EXPECT_EQ(Server_.Mesaje(), std::set<std::string>{});
        EXPECT_TRUE(TListaDeSters(Baza_, SetariPOP3Salvate()).Citeste().empty());
    }
}

// While the final import is open, one message leaves the mailbox and another arrives: the
// deletion finds the filed ones by UIDL, not by their old numbers.
TEST_F(PreluareEmail, DeletionFindsTheFiledMessagesByUidlAfterTheMailboxChanged) {
    UnitateCuDosar("111", "Scoala 1");
    UnitateCuDosar("333", "Liceu");
    Server_.Livreaza("m1", MesajMIME("x@x.test", "Altceva", {}));
    Server_.Livreaza("m2", Transmisie("scoala@unitate.test", SubiectTransmisie, Situatie("111", "Scoala 1")));
    Server_.Livreaza("m3", MesajMIME("y@x.test", "Altceva", {}));
    Server_.Livreaza("m4", Transmisie("liceu@unitate.test", SubiectTransmisie, Situatie("333", "Liceu")));
    auto D = Dialog(FinalaOk([this] {
        Server_.Sterge("m1");
        Server_.Livreaza("m5", Transmisie("nou@unitate.test", SubiectTransmisie, Situatie("111", "Scoala 1")));
    }));
    D->RzBitBtn1()->click();
    EXPECT_TRUE(Mesaje_.Primite.empty()) << ::testing::PrintToString(Texte(Mesaje_));
    EXPECT_EQ(Server_.Mesaje(), (std::set<std::string>{"m3", "m5"}));
}

// The server stops sending in the middle of a RETR: the exchange ends with the time-out's
// error, nothing is deleted or filed, the folder goes and the dialog stays open.
TEST_F(PreluareEmail, AStallMidRetrEndsTheExchangeWithinTheReadTimeOut) {
    QSettings().setValue(QStringLiteral("pop3/readTimeout"), 2);
    UnitateCuDosar("111", "Scoala");
    std::string Mare(300 * 1024, '\0');
    for (char& C : Mare)
        C = static_cast<char>(QRandomGenerator::global()->generate());
    Server_.Livreaza("m1", MesajMIME("scoala@unitate.test", SubiectTransmisie, {{"m.kpv106.z", Mare}}));
    Releu_->Seteaza(1, TReleu::TMod::Blocheaza, 100 * 1024);
    auto D = Dialog(FinalaOk());
    D->RzBitBtn1()->click();
    EXPECT_EQ(Finale_, 0);
    EXPECT_NE(D->result(), QDialog::Accepted);
    EXPECT_EQ(Texte(Mesaje_), std::vector<std::string>{"Eroare POP3: Serverul POP3 nu a raspuns in 2 secunde"});
    EXPECT_TRUE(Releu_->BlocajAbandonat());
    EXPECT_EQ(Server_.Mesaje(), std::set<std::string>{"m1"});
    EXPECT_TRUE(FaraDosareTemporare());
}

TEST_F(PreluareEmail, ACutConnectionAndAWrongPasswordAreErrorsWithoutThePassword) {
    Server_.Livreaza("m1", Transmisie("scoala@unitate.test", SubiectTransmisie, Situatie("111", "Scoala")));
    Releu_->Seteaza(1, TReleu::TMod::Taie, 3000);
    auto D = Dialog(FinalaOk());
    D->RzBitBtn1()->click();
    FisierParolaPOP3().Scrie("Gresita-" + Parola);
    D->RzBitBtn1()->click();
    const std::vector<std::string> Erori = Texte(Mesaje_);
    ASSERT_EQ(Erori.size(), 2u);
    for (const std::string& E : Erori) {
        EXPECT_EQ(E.rfind("Eroare POP3: ", 0), 0u) << E;
        EXPECT_EQ(E.find(Parola), std::string::npos) << E;
    }
    EXPECT_EQ(Finale_, 0);
    EXPECT_EQ(Server_.Mesaje(), std::set<std::string>{"m1"});
    EXPECT_TRUE(FaraDosareTemporare());
}

// STLS is offered but the server's certificate is not one the authorities vouch for: no
// log-in happens, also where a server without STLS would get the password in clear.
TEST_F(PreluareEmail, AnUntrustedCertificateEndsTheExchangeBeforeTheLogIn) {
    QSettings().setValue(QStringLiteral("pop3/caFile"), QStringLiteral("/etc/ssl/certs/ca-certificates.crt"));
    Server_.Livreaza("m1", Transmisie("scoala@unitate.test", SubiectTransmisie, Situatie("111", "Scoala")));
    for (const bool InClar : {false, true}) {
        QSettings().setValue(QStringLiteral("pop3/allowPlainLogin"), InClar);
        Mesaje_.Primite.clear();
        auto D = Dialog(FinalaOk());
        D->RzBitBtn1()->click();
        const std::vector<std::string> Erori = Texte(Mesaje_);
        ASSERT_EQ(Erori.size(), 1u);
        EXPECT_EQ(Erori[0].rfind("Eroare POP3: ", 0), 0u) << Erori[0];
        EXPECT_EQ(Erori[0].find("allowPlainLogin"), std::string::npos) << Erori[0];
    }
    EXPECT_EQ(Finale_, 0);
    EXPECT_EQ(Server_.Jurnal().find("Login: user="), std::string::npos);
    EXPECT_TRUE(FaraDosareTemporare());
}

// A server that offers no STLS: the session ends after CAPA, before USER, PASS or AUTH,
// with an error that names the setting; with the setting ticked the import logs in.
TEST_F(PreluareEmail, APlainServerGetsNoPasswordUnlessTheSettingAllowsIt) {
    Releu_->SetModToate(TReleu::TMod::FaraStls);
    UnitateCuDosar("111", "Scoala");
    Server_.Livreaza("m1", Transmisie("scoala@unitate.test", SubiectTransmisie, Situatie("111", "Scoala")));
    auto D = Dialog(FinalaOk());
    D->RzBitBtn1()->click();
    EXPECT_EQ(Texte(Mesaje_), std::vector<std::string>{std::string("Eroare POP3: ") + MesajFaraTLS});
    EXPECT_NE(std::string(MesajFaraTLS).find("pop3/allowPlainLogin"), std::string::npos);
    EXPECT_EQ(Finale_, 0);
    const std::vector<std::string> Trimise = Releu_->Comenzi();
    EXPECT_NE(std::find(Trimise.begin(), Trimise.end(), "CAPA"), Trimise.end());
    for (const char* Autentificare : {"USER", "PASS", "AUTH", "APOP"})
        EXPECT_EQ(std::find(Trimise.begin(), Trimise.end(), Autentificare), Trimise.end()) << Autentificare;
    EXPECT_EQ(Server_.Jurnal().find("Login: user="), std::string::npos) << Server_.Jurnal();
    EXPECT_EQ(Server_.Mesaje(), std::set<std::string>{"m1"});
    EXPECT_TRUE(FaraDosareTemporare());

    QSettings().setValue(QStringLiteral("pop3/allowPlainLogin"), true);
    Mesaje_.Primite.clear();
    D->RzBitBtn1()->click();
    EXPECT_TRUE(Mesaje_.Primite.empty()) << Texte(Mesaje_).front();
    EXPECT_EQ(Finale_, 1);
    const std::string Jurnal = Server_.Jurnal();
    const std::size_t Login = Jurnal.find("Login: user=<centru>");
    ASSERT_NE(Login, std::string::npos) << Jurnal;
    EXPECT_EQ(Jurnal.substr(Login, Jurnal.find('\n', Login) - Login).find(", TLS"), std::string::npos);
}

// pop3s: TLS from the first byte, its certificate checked; port 995 means pop3s.
TEST_F(PreluareEmail, Pop3sSpeaksTlsFromTheFirstByte) {
    QSettings().setValue(QStringLiteral("pop3/port"), TSetariPOP3::PortPop3s);
    EXPECT_TRUE(SetariPOP3Salvate().TlsImplicit);
    QSettings().setValue(QStringLiteral("pop3/port"), Server_.PortPop3s());
    TSetariPOP3 Setari = SetariPOP3Salvate();
    EXPECT_FALSE(Setari.TlsImplicit);
    Setari.TlsImplicit = true; // the test's server listens on a free port, not on 995
    Server_.Livreaza("m1", MesajMIME("a@x.test", "Unu", {}));
    EXPECT_EQ(TClientPOP3(Setari).Lista().size(), 1u);
    const std::string Jurnal = Server_.Jurnal();
    const std::size_t Login = Jurnal.find("Login: user=<centru>");
    ASSERT_NE(Login, std::string::npos) << Jurnal;
    EXPECT_NE(Jurnal.substr(Login, Jurnal.find('\n', Login) - Login).find(", TLS"), std::string::npos);

    Setari.FisierCA = "/etc/ssl/certs/ca-certificates.crt";
    EXPECT_THROW(TClientPOP3(Setari).Lista(), EroarePOP3);
}

// A server that hides STLS and refuses UIDL: the import works, deletes nothing and says so.
TEST_F(PreluareEmail, WithoutUidlNothingIsDeletedAndTheDialogSaysSo) {
    Releu_->SetModToate(TReleu::TMod::FaraUidl);
    QSettings().setValue(QStringLiteral("pop3/allowPlainLogin"), true); // no STLS either
    UnitateCuDosar("111", "Scoala");
    Server_.Livreaza("m1", Transmisie("scoala@unitate.test", SubiectTransmisie, Situatie("111", "Scoala")));
    auto D = Dialog(FinalaOk());
    D->RzBitBtn1()->click();
    EXPECT_EQ(Finale_, 1);
    EXPECT_EQ(Texte(Mesaje_), std::vector<std::string>{MesajFaraUidl});
    EXPECT_EQ(Server_.Mesaje(), std::set<std::string>{"m1"});
    EXPECT_TRUE(QFileInfo::exists(QString::fromStdString(InBaza("cf111/0001/1000.kpv106"))));
    EXPECT_EQ(Numara(Server_.Jurnal(), "del"), 0);
    EXPECT_EQ(Numara(Server_.Jurnal(), "retr"), 1);
}

// A message longer than its bound as it arrives (whatever LIST said) is refused alone: the
// next command opens a new session by itself.
TEST_F(PreluareEmail, AMessageBeyondItsBoundCostsOnlyThatMessage) {
    Server_.Livreaza("m1", MesajMIME("a@x.test", "Unu", {{"a.z", std::string(5000, 'a')}}));
    Server_.Livreaza("m2", MesajMIME("b@x.test", "Doi", {}));
    TClientPOP3 Client(SetariPOP3Salvate());
    ASSERT_EQ(Client.Lista().size(), 2u);
    EXPECT_THROW(Client.Mesaj(1, 1000), EroareMesajPreaMare);
    EXPECT_NE(Client.Antet(2).find("Subject: Doi"), std::string::npos);
    EXPECT_NE(Client.Mesaj(1, 1u << 20).find("Subject: Unu"), std::string::npos);
}

// The password is typed masked, kept in an owner-only file and never shown again.
TEST_F(PreluareEmail, TheSettingsDialogKeepsThePasswordOwnerOnlyAndNeverShowsIt) {
    TSetariPosta Setari(nullptr, &Mesaje_);
    EXPECT_EQ(Setari.Parola()->echoMode(), QLineEdit::Password);
    EXPECT_EQ(Setari.Parola()->text(), "");
    EXPECT_EQ(Setari.Server()->text(), "127.0.0.1");
    EXPECT_FALSE(Setari.ParolaInClar()->isChecked());
    Setari.Parola()->setText(QStringLiteral("Noua-Parola-1"));
    Setari.show();
    SalveazaImagine(Setari, QStringLiteral("setari-email"));
    Setari.Ok()->click();
    EXPECT_EQ(Setari.result(), QDialog::Accepted);
    EXPECT_FALSE(SetariPOP3Salvate().PermiteParolaInClar);
    EXPECT_EQ(FisierParolaPOP3().Citeste(), "Noua-Parola-1");
    EXPECT_EQ(std::filesystem::status(FisierParolaPOP3().Cale()).permissions(),
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    EXPECT_EQ(Citeste(QSettings().fileName().toStdString()).find("Noua-Parola-1"), std::string::npos);

    TSetariPosta Din_nou(nullptr, &Mesaje_);
    EXPECT_EQ(Din_nou.Parola()->text(), "");
    Din_nou.ParolaInClar()->setChecked(true);
    Din_nou.Ok()->click(); // an empty field keeps the stored password
    EXPECT_EQ(FisierParolaPOP3().Citeste(), "Noua-Parola-1");
    EXPECT_TRUE(SetariPOP3Salvate().PermiteParolaInClar);
    EXPECT_TRUE(TSetariPosta(nullptr, &Mesaje_).ParolaInClar()->isChecked());
}

TEST(Dezarhivare, BoundsAndDamage) {
    const std::string Text(5000, 'a');
    EXPECT_EQ(Dezarhiveaza(Comprima(Text), 5000), Text);
    EXPECT_THROW(Dezarhiveaza(Comprima(Text), 4999), std::runtime_error);
    std::string Scurt = Comprima(Text);
    Scurt.resize(Scurt.size() - 3); // the Adler-32 cut off
    EXPECT_THROW(Dezarhiveaza(Scurt, 5000), std::runtime_error);
    std::string Sfarsit = Comprima(Text);
    Sfarsit.back() ^= 1; // the Adler-32 wrong
    EXPECT_THROW(Dezarhiveaza(Sfarsit, 5000), std::runtime_error);
    EXPECT_THROW(Dezarhiveaza("", 5000), std::runtime_error);
}

TEST(ClientPOP3, TakesOnlyAHostName) {
    for (const char* Gazda : {"", "a@b", "mail.x.test/cale", "-oProxy", "x y", "pop3://x"}) {
        TSetariPOP3 Setari;
        Setari.Gazda = Gazda;
        EXPECT_THROW(TClientPOP3{Setari}, EroarePOP3) << Gazda;
    }
    for (const char* Gazda : {"mail.primarie.test", "127.0.0.1", "[::1]"}) {
        TSetariPOP3 Setari;
        Setari.Gazda = Gazda;
        EXPECT_NO_THROW(TClientPOP3{Setari}) << Gazda;
    }
}

TEST(SubiectTransmisie, TheSubjectRule) {
    EXPECT_TRUE(EsteSubiectTransmisie("  lumokpv - TRANSMISIE baza de date catre centru "));
    EXPECT_TRUE(EsteSubiectTransmisie("[Fwd: raport]"));
    EXPECT_TRUE(EsteSubiectTransmisie("FWD [x]"));
    EXPECT_FALSE(EsteSubiectTransmisie("Fwd: raport"));
    EXPECT_FALSE(EsteSubiectTransmisie("[raport]"));
    EXPECT_FALSE(EsteSubiectTransmisie("LumoKPV - Transmisie baza de date"));
}

} // namespace

} // namespace kpv
