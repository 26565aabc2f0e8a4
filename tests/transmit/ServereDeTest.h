#pragma once
// Peers on 127.0.0.1 started by the tests themselves (tests/transmit/servere.py, Python's
// http.server), test certificates and keys made with openssl, and the messages the SMTP
// peer recorded.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QSettings>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>
#include <ostream>
#include <string>

namespace kpv {

namespace servere_test {

// A child process that prints its loopback port; killed when the object goes.
class TServer {
public:
    TServer() = default;
    TServer(const TServer&) = delete;
    TServer& operator=(const TServer&) = delete;
    ~TServer() { Opreste(); }

    // Starts Program with Argumente and waits for a line naming its port. Empty on success,
    // else what went wrong.
    std::string Porneste(const QString& Program, const QStringList& Argumente) {
        Proces_ = std::make_unique<QProcess>();
        Proces_->setProcessChannelMode(QProcess::SeparateChannels);
        Proces_->start(Program, Argumente);
        if (!Proces_->waitForStarted(10000))
            return "cannot start " + Program.toStdString();
        const QRegularExpression Port(QStringLiteral("(?:PORT|port) (\\d+)"));
        QByteArray Iesire;
        for (int I = 0; I < 100; ++I) {
            const auto Potrivire = Port.match(QString::fromUtf8(Iesire));
            if (Potrivire.hasMatch()) {
                Port_ = Potrivire.captured(1).toInt();
                return {};
            }
            if (Proces_->state() != QProcess::Running)
                break;
            Proces_->waitForReadyRead(200);
            Iesire += Proces_->readAllStandardOutput();
        }
        return "no port from " + Program.toStdString() + ": " + Iesire.toStdString() +
               Proces_->readAllStandardError().toStdString();
    }
    void Opreste() {
        if (Proces_ && Proces_->state() != QProcess::NotRunning) {
            Proces_->kill();
            Proces_->waitForFinished(5000);
        }
    }
    int Port() const { return Port_; }

private:
    std::unique_ptr<QProcess> Proces_;
    int Port_ = 0;
};

inline QString Python() { return QStringLiteral(KPV_PYTHON3); }
inline QString Script() { return QStringLiteral(KPV_TEST_SERVERS); }

// Runs a short command; its standard output, or a failed expectation.
inline QByteArray Ruleaza(const QString& Program, const QStringList& Argumente, const QByteArray& Intrare = {}) {
    QProcess P;
    P.start(Program, Argumente);
    EXPECT_TRUE(P.waitForStarted(10000)) << Program.toStdString();
    if (!Intrare.isEmpty())
        P.write(Intrare);
    P.closeWriteChannel();
    EXPECT_TRUE(P.waitForFinished(30000)) << Program.toStdString();
    EXPECT_EQ(P.exitCode(), 0) << Program.toStdString() << ": " << P.readAllStandardError().toStdString();
    return P.readAllStandardOutput();
}

inline QByteArray Citeste(const QString& Cale) {
    QFile F(Cale);
    return F.open(QIODevice::ReadOnly) ? F.readAll() : QByteArray();
}

inline void Scrie(const QString& Cale, const QByteArray& Date) {
    QFile F(Cale);
    ASSERT_TRUE(F.open(QIODevice::WriteOnly | QIODevice::Truncate)) << Cale.toStdString();
    F.write(Date);
}

// A self-signed certificate for 127.0.0.1 and its key, in Dosar.
inline void FaCertificat(const QString& Dosar) {
    Ruleaza(QStringLiteral("openssl"), {"req", "-x509", "-newkey", "rsa:2048", "-nodes", "-keyout",
                                        Dosar + "/cheie.pem", "-out", Dosar + "/certificat.pem", "-days", "2", "-subj",
                                        "/CN=127.0.0.1", "-addext", "subjectAltName=IP:127.0.0.1"});
}

// An Ed25519 key pair in Dosar: "<Nume>.pem" (private); the public key as base64 of its
// raw 32 bytes.
inline std::string FaCheieEd25519(const QString& Dosar, const QString& Nume) {
    const QString Privata = Dosar + "/" + Nume + ".pem";
    Ruleaza(QStringLiteral("openssl"), {"genpkey", "-algorithm", "ed25519", "-out", Privata});
    const QByteArray Der = Ruleaza(QStringLiteral("openssl"), {"pkey", "-in", Privata, "-pubout", "-outform", "DER"});
    return Der.right(32).toBase64().toStdString();
}

// The raw 64-byte Ed25519 signature of Fisier with the private key Cheie.
inline QByteArray Semneaza(const QString& Cheie, const QString& Fisier) {
    return Ruleaza(QStringLiteral("openssl"), {"pkeyutl", "-sign", "-rawin", "-inkey", Cheie, "-in", Fisier});
}

// The SMTP peer's n-th recorded message (from 1), or an empty object.
inline QJsonObject Mesaj(const QString& Dosar, int N) {
    return QJsonDocument::fromJson(Citeste(Dosar + QStringLiteral("/mesaj-%1.json").arg(N))).object();
}
inline int NumarMesaje(const QString& Dosar) {
    return QDir(Dosar).entryList({QStringLiteral("mesaj-*.json")}, QDir::Files).size();
}
inline QString Jurnal(const QString& Dosar) { return QString::fromUtf8(Citeste(Dosar + "/jurnal.txt")); }

// An SMTP peer on 127.0.0.1 taking AUTH LOGIN from Utilizator/Parola, recording into Dosar;
// with a certificate folder it offers STARTTLS (or, Implicit, speaks TLS from the first
// byte). Refuza: a recipient it refuses.
inline std::string PornesteSmtp(TServer& Server, const QString& Dosar, const std::string& Utilizator,
                                const std::string& Parola, const QString& Certificate = {}, const QString& Refuza = {},
                                bool Implicit = false) {
    QDir().mkpath(Dosar);
    Scrie(Dosar + "/parola-server", QByteArray::fromStdString(Parola));
    QStringList A{Script(),          "smtp",
                  "--record",        Dosar,
                  "--user",          QString::fromStdString(Utilizator),
                  "--password-file", Dosar + "/parola-server"};
    if (!Certificate.isEmpty())
        A << "--cert" << Certificate + "/certificat.pem"
          << "--key" << Certificate + "/cheie.pem";
    if (!Refuza.isEmpty())
        A << "--refuse" << Refuza;
    if (Implicit)
        A << "--implicit";
    return Server.Porneste(Python(), A);
}

// A peer that answers nothing (or Prefix once) on 127.0.0.1.
inline std::string PornesteTacut(TServer& Server, const QString& Dosar, const QString& Prefix = {}) {
    QDir().mkpath(Dosar);
    QStringList A{Script(), "peer", "--record", Dosar};
    if (!Prefix.isEmpty())
        A << "--prefix" << Prefix;
    return Server.Porneste(Python(), A);
}

// Python's http.server serving Dosar on 127.0.0.1.
inline std::string PornesteHttp(TServer& Server, const QString& Dosar) {
    return Server.Porneste(Python(), {"-u", "-m", "http.server", "--bind", "127.0.0.1", "--directory", Dosar, "0"});
}

// Settings of the test in a temporary folder.
inline void SetariTemporare(const QTemporaryDir& Dosar) {
    QSettings::setDefaultFormat(QSettings::IniFormat);
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, Dosar.filePath("setari"));
    QSettings().clear();
}

} // namespace servere_test

} // namespace kpv
