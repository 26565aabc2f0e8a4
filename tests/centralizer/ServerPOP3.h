#pragma once
// A real POP3 server for the e-mail import's tests: Debian's dovecot, started on
// 127.0.0.1 at a free port with a configuration, passwd-file, maildir and self-signed
// certificate of its own in a temporary folder; and a loopback relay in front of it that
// can stall or cut a connection, or hide STLS and refuse UIDL.
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <cctype>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

namespace kpv {

// A port nobody listens on now.
inline int PortLiber() {
    const int S = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in A{};
    A.sin_family = AF_INET;
    A.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(S, reinterpret_cast<sockaddr*>(&A), sizeof A);
    socklen_t L = sizeof A;
    ::getsockname(S, reinterpret_cast<sockaddr*>(&A), &L);
    ::close(S);
    return ntohs(A.sin_port);
}

inline int Conecteaza(int Port) {
    const int S = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in A{};
    A.sin_family = AF_INET;
    A.sin_port = htons(static_cast<uint16_t>(Port));
    A.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (::connect(S, reinterpret_cast<sockaddr*>(&A), sizeof A) != 0) {
        ::close(S);
        return -1;
    }
    return S;
}

class TServerPOP3 {
public:
    static constexpr const char* Utilizator = "centru";
    static constexpr int UidPosta = 65534; // nobody: the mail is never root's

    ~TServerPOP3() { Opreste(); }

    // Empty on success, else what went wrong.
    std::string Porneste(const std::string& Parola) {
        if (!Dir_.isValid())
            return "nu pot crea dosarul temporar";
        Cale_ = Dir_.path().toStdString();
        // dovecot's own users reach the login sockets below it.
        QFile::setPermissions(Dir_.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup |
                                               QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther);
        for (const char* D : {"run", "state", "mail/centru/new", "mail/centru/cur", "mail/centru/tmp"})
            QDir().mkpath(QString::fromStdString(Cale_ + "/" + D));
        QProcess Openssl;
        Openssl.start(QStringLiteral("openssl"),
                      {"req", "-x509", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1", "-nodes", "-keyout",
                       QString::fromStdString(Cale_ + "/key.pem"), "-out", QString::fromStdString(FisierCA()), "-days",
                       "2", "-subj", "/CN=127.0.0.1", "-addext", "subjectAltName=IP:127.0.0.1,DNS:localhost"});
        if (!Openssl.waitForFinished(30000) || Openssl.exitCode() != 0)
            return "openssl nu a generat certificatul: " + Openssl.readAllStandardError().toStdString();
        ScrieText(Cale_ + "/passwd", std::string(Utilizator) + ":{PLAIN}" + Parola + "\n");
        Port_ = PortLiber();
        do
            PortPop3s_ = PortLiber();
        while (PortPop3s_ == Port_);
        ScrieText(Cale_ + "/dovecot.conf", Configuratie());
        Proprietar(Cale_ + "/mail");

        Proces_.setProcessChannelMode(QProcess::MergedChannels);
        Proces_.start(QStringLiteral("/usr/sbin/dovecot"),
                      {"-F", "-c", QString::fromStdString(Cale_ + "/dovecot.conf")});
        if (!Proces_.waitForStarted(10000))
            return "dovecot nu porneste: " + Proces_.errorString().toStdString();
        for (int I = 0; I < 200; ++I) {
            if (Proces_.state() != QProcess::Running)
                return "dovecot s-a oprit: " + Proces_.readAll().toStdString() + Jurnal();
            const int S = Conecteaza(Port_);
            if (S >= 0) {
                char Salut[64] = {};
                pollfd P{S, POLLIN, 0};
                const bool Ok = ::poll(&P, 1, 2000) == 1 && ::recv(S, Salut, sizeof Salut - 1, 0) > 0 &&
                                std::strncmp(Salut, "+OK", 3) == 0;
                ::close(S);
                if (Ok)
                    return {};
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        return "dovecot nu raspunde pe portul " + std::to_string(Port_) + Jurnal();
    }

    void Opreste() {
        if (Proces_.state() == QProcess::NotRunning)
            return;
        Proces_.terminate();
        if (!Proces_.waitForFinished(10000)) {
            Proces_.kill();
            Proces_.waitForFinished(5000);
        }
    }

    int Port() const { return Port_; }
    // pop3s: TLS from the first byte.
    int PortPop3s() const { return PortPop3s_; }
    std::string FisierCA() const { return Cale_ + "/cert.pem"; }
    std::string Jurnal() const {
        QFile F(QString::fromStdString(Cale_ + "/dovecot.log"));
        return F.open(QIODevice::ReadOnly) ? F.readAll().toStdString() : std::string();
    }

    // Puts a message in the mailbox (as a delivery agent would, into "new").
    void Livreaza(const std::string& Nume, const std::string& Mesaj) {
        const std::string Cale = Cale_ + "/mail/centru/new/" + Nume;
        ScrieText(Cale, Mesaj);
        Proprietar(Cale);
    }
    // Removes a message by its delivered name, wherever dovecot moved it.
    void Sterge(const std::string& Nume) {
        for (const char* D : {"new", "cur"})
            for (const auto& E : std::filesystem::directory_iterator(Cale_ + "/mail/centru/" + D))
                if (Baza(E.path().filename().string()) == Nume)
                    std::filesystem::remove(E.path());
    }
    // The delivered names of the messages in the mailbox.
    std::set<std::string> Mesaje() const {
        std::set<std::string> Nume;
        for (const char* D : {"new", "cur"})
            for (const auto& E : std::filesystem::directory_iterator(Cale_ + "/mail/centru/" + D))
                Nume.insert(Baza(E.path().filename().string()));
        return Nume;
    }

private:
    // dovecot adds ",S=<size>:2,<flags>" to a name it moves into "cur".
    static std::string Baza(const std::string& Nume) { return Nume.substr(0, Nume.find_first_of(",:")); }

    static void ScrieText(const std::string& Cale, const std::string& Text) {
        QFile F(QString::fromStdString(Cale));
        F.open(QIODevice::WriteOnly | QIODevice::Truncate);
        F.write(Text.data(), static_cast<qint64>(Text.size()));
    }
    static void Proprietar(const std::string& Cale) {
        if (::chown(Cale.c_str(), UidPosta, UidPosta) != 0)
            return;
        if (std::filesystem::is_directory(Cale))
            for (const auto& E : std::filesystem::recursive_directory_iterator(Cale))
                [[maybe_unused]] const int R = ::chown(E.path().c_str(), UidPosta, UidPosta);
    }

    std::string Configuratie() const {
        const std::string D = Cale_;
        return "base_dir = " + D +
               "/run\n"
               "state_dir = " +
               D +
               "/state\n"
               "instance_name = kpvtest" +
               std::to_string(Port_) +
               "\n"
               "protocols = pop3\n"
               "listen = 127.0.0.1\n"
               "ssl = yes\n"
               "ssl_cert = <" +
               D +
               "/cert.pem\n"
               "ssl_key = <" +
               D +
               "/key.pem\n"
               "disable_plaintext_auth = no\n"
               "auth_mechanisms = plain login\n"
               "log_path = " +
               D +
               "/dovecot.log\n"
               "info_log_path = " +
               D +
               "/dovecot.log\n"
               "mail_location = maildir:" +
               D +
               "/mail/%u\n"
               "passdb {\n  driver = passwd-file\n  args = scheme=PLAIN username_format=%u " +
               D +
               "/passwd\n}\n"
               "userdb {\n  driver = static\n  args = uid=" +
               std::to_string(UidPosta) + " gid=" + std::to_string(UidPosta) + " home=" + D +
               "/mail/%u\n}\n"
               "service pop3-login {\n  inet_listener pop3 {\n    address = 127.0.0.1\n    port = " +
               std::to_string(Port_) +
               "\n  }\n  inet_listener pop3s {\n    address = 127.0.0.1\n    port = " + std::to_string(PortPop3s_) +
               "\n    ssl = yes\n  }\n}\n"
               "service stats {\n  unix_listener stats-reader {\n    mode = 0600\n  }\n"
               "  unix_listener stats-writer {\n    mode = 0666\n  }\n}\n"
               "pop3_uidl_format = %08Xu%08Xv\n"
               "protocol pop3 {\n  pop3_logout_format = top=%t/%p, retr=%r/%b, del=%d/%m, size=%s\n}\n";
    }

    QTemporaryDir Dir_;
    std::string Cale_;
    int Port_ = 0;
    int PortPop3s_ = 0;
    QProcess Proces_;
};

// A relay on its own loopback port in front of the server. Per connection (counted from
// 1) it can: refuse it (close at once), stall it (stop passing the server's bytes once
// more than PragOcteti have passed, until the client goes), cut it there, or, on plain
// connections, hide STLS from the capabilities (FaraStls), and refuse UIDL too
// (FaraUidl), or close the connection when the client sends QUIT, which the server then
// never gets (TaieLaQuit), or once the answer to a DELE has passed (TaieDupaDele). On
// those plain connections it records the client's commands.
class TReleu {
public:
    enum class TMod { Normal, Refuza, Blocheaza, Taie, FaraUidl, FaraStls, TaieLaQuit, TaieDupaDele };

    explicit TReleu(int PortServer) : PortServer_(PortServer) {
        Asculta_ = ::socket(AF_INET, SOCK_STREAM, 0);
        int Da = 1;
        ::setsockopt(Asculta_, SOL_SOCKET, SO_REUSEADDR, &Da, sizeof Da);
        sockaddr_in A{};
        A.sin_family = AF_INET;
        A.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(Asculta_, reinterpret_cast<sockaddr*>(&A), sizeof A);
        socklen_t L = sizeof A;
        ::getsockname(Asculta_, reinterpret_cast<sockaddr*>(&A), &L);
        Port_ = ntohs(A.sin_port);
        ::listen(Asculta_, 8);
        Fir_ = std::thread([this] { Bucla(); });
    }
    ~TReleu() {
        Gata_ = true;
        Fir_.join();
        ::close(Asculta_);
    }

    int Port() const { return Port_; }
    // The mode of connection number Conexiune (1 = the next one made after construction).
    void Seteaza(int Conexiune, TMod Mod, std::size_t PragOcteti = 0) {
        ConexiuneTinta_ = Conexiune;
        PragOcteti_ = PragOcteti;
        Mod_ = Mod;
    }
    void SetModToate(TMod Mod) { ModToate_ = Mod; }
    int Conexiuni() const { return Numar_; }
    // Waits a while for Numar connections to have been closed; whether they were.
    bool AsteaptaInchise(int Numar) const {
        for (int I = 0; I < 200 && Inchise_ < Numar; ++I)
            std::this_thread::sleep_for(std::chrono::milliseconds(25));
        return Inchise_ >= Numar;
    }
    // The first word of every command the client sent on a plain connection it reads.
    std::vector<std::string> Comenzi() const {
        const std::lock_guard<std::mutex> Garda(Blocare_);
        return Comenzi_;
    }
    // The stalled connection was given up by the client.
    // Whether the client closed a stalled connection; the relay's thread notices the close
    // on its next poll, so this waits for it a while before answering false.
    bool BlocajAbandonat() const {
        for (int I = 0; I < 200 && !BlocajAbandonat_; ++I)
            std::this_thread::sleep_for(std::chrono::milliseconds(25));
        return BlocajAbandonat_;
    }

private:
    void Bucla() {
        while (!Gata_) {
            pollfd P{Asculta_, POLLIN, 0};
            if (::poll(&P, 1, 50) != 1)
                continue;
            const int Client = ::accept(Asculta_, nullptr, nullptr);
            if (Client < 0)
                continue;
            const int N = ++Numar_;
            const TMod Mod = N == ConexiuneTinta_ ? Mod_.load() : ModToate_.load();
            if (Mod == TMod::Refuza) {
                ::close(Client);
                continue;
            }
            const int Server = Conecteaza(PortServer_);
            Deserveste(Client, Server, Mod);
            ::close(Client);
            ::close(Server);
            ++Inchise_;
        }
    }

    static bool TrimiteTot(int S, const char* Date, std::size_t N) {
        while (N > 0) {
            const ssize_t T = ::send(S, Date, N, MSG_NOSIGNAL);
            if (T <= 0)
                return false;
            Date += T;
            N -= static_cast<std::size_t>(T);
        }
        return true;
    }

    // One connection at a time: the import's sessions never overlap.
    void Deserveste(int Client, int Server, TMod Mod) {
        const bool PeLinii =
            Mod == TMod::FaraUidl || Mod == TMod::FaraStls || Mod == TMod::TaieLaQuit || Mod == TMod::TaieDupaDele;
        bool DupaDele = false;
        std::size_t DeLaServer = 0;
        bool Blocat = false;
        std::string LinieClient;
        std::string LinieServer;
        char Bloc[16384];
        while (!Gata_) {
            pollfd P[2] = {{Client, POLLIN, 0}, {Server, static_cast<short>(Blocat ? 0 : POLLIN), 0}};
            if (::poll(P, 2, 50) <= 0)
                continue;
            if (P[0].revents & (POLLIN | POLLHUP | POLLERR)) {
                const ssize_t N = ::recv(Client, Bloc, sizeof Bloc, 0);
                if (N <= 0) {
                    if (Blocat)
                        BlocajAbandonat_ = true;
                    return;
                }
                if (!PeLinii) {
                    if (!TrimiteTot(Server, Bloc, static_cast<std::size_t>(N)))
                        return;
                } else {
                    LinieClient.append(Bloc, static_cast<std::size_t>(N));
                    for (std::size_t E; (E = LinieClient.find('\n')) != std::string::npos;) {
                        const std::string Linie = LinieClient.substr(0, E + 1);
                        LinieClient.erase(0, E + 1);
                        Inregistreaza(Linie);
                        if (Mod == TMod::TaieLaQuit && (Linie.rfind("QUIT", 0) == 0 || Linie.rfind("quit", 0) == 0))
                            return;
                        DupaDele =
                            Mod == TMod::TaieDupaDele && (Linie.rfind("DELE", 0) == 0 || Linie.rfind("dele", 0) == 0);
                        if (Mod == TMod::FaraUidl && (Linie.rfind("UIDL", 0) == 0 || Linie.rfind("uidl", 0) == 0)) {
                            const char Refuz[] = "-ERR UIDL nu este oferit\r\n";
                            TrimiteTot(Client, Refuz, sizeof Refuz - 1);
                        } else if (!TrimiteTot(Server, Linie.data(), Linie.size())) {
                            return;
                        }
                    }
                }
            }
            if (!Blocat && (P[1].revents & (POLLIN | POLLHUP | POLLERR))) {
                const ssize_t N = ::recv(Server, Bloc, sizeof Bloc, 0);
                if (N <= 0)
                    return;
                std::size_t DeTrimis = static_cast<std::size_t>(N);
                if ((Mod == TMod::Blocheaza || Mod == TMod::Taie) && DeLaServer + DeTrimis > PragOcteti_) {
                    DeTrimis = PragOcteti_ > DeLaServer ? PragOcteti_ - DeLaServer : 0;
                    TrimiteTot(Client, Bloc, DeTrimis);
                    if (Mod == TMod::Taie)
                        return;
                    Blocat = true;
                    continue;
                }
                DeLaServer += DeTrimis;
                if (!PeLinii) {
                    if (!TrimiteTot(Client, Bloc, DeTrimis))
                        return;
                } else {
                    LinieServer.append(Bloc, DeTrimis);
                    for (std::size_t E; (E = LinieServer.find('\n')) != std::string::npos;) {
                        const std::string Linie = LinieServer.substr(0, E + 1);
                        LinieServer.erase(0, E + 1);
                        if (Linie != "STLS\r\n" && !TrimiteTot(Client, Linie.data(), Linie.size()))
                            return;
                        if (DupaDele)
                            return;
                    }
                }
            }
        }
    }

    void Inregistreaza(const std::string& Linie) {
        std::string Verb = Linie.substr(0, Linie.find_first_of(" \r\n"));
        for (char& C : Verb)
            C = static_cast<char>(std::toupper(static_cast<unsigned char>(C)));
        const std::lock_guard<std::mutex> Garda(Blocare_);
        Comenzi_.push_back(Verb);
    }

    int PortServer_;
    int Asculta_ = -1;
    int Port_ = 0;
    std::thread Fir_;
    std::atomic<bool> Gata_{false};
    std::atomic<int> Numar_{0};
    std::atomic<int> Inchise_{0};
    std::atomic<int> ConexiuneTinta_{0};
    std::atomic<std::size_t> PragOcteti_{0};
    std::atomic<TMod> Mod_{TMod::Normal};
    std::atomic<TMod> ModToate_{TMod::Normal};
    std::atomic<bool> BlocajAbandonat_{false};
    mutable std::mutex Blocare_;
    std::vector<std::string> Comenzi_;
};

} // namespace kpv
