// The mail sender against a real SMTP peer on 127.0.0.1, the password file, the zlib
// attachment, downloads from a real HTTP peer, the installer's checks and the private
// folder, and the download's progress text.
#include "tests/transmit/ServereDeTest.h"

#include "core/filesystem/TFisierParola.h"
#include "net/DescarcareHttp.h"
#include "net/ProgresDescarcare.h"
#include "net/TVokMailMessage.h"
#include "net/VerificareInstalator.h"
#include "net/Zlib.h"
#include "support/Asteptari.h"

#include <QCryptographicHash>
#include <QFileInfo>
#include <QJsonArray>
#include <QTemporaryDir>

#include <sys/stat.h>
#include <unistd.h>
#include <zlib.h>

// Exercises the network code against peers started on the loopback address, and the password and
// installer code against files in a temporary folder. CuSetari gives each of its tests a fresh
// folder and calls SetariTemporare on it; the mail, download and installer fixtures run that
// set-up first and then add a peer, keys or sample files. A mail test writes QSettings, builds a
// TVokMailMessage, which takes its defaults from them at construction, sends it, and then reads
// what the peer recorded. That order matters: a setting changed after the object is built is not
// seen by it.
QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& Text, std::ostream* Iesire) { *Iesire << '"' << Text.toStdString() << '"'; }
// GoogleTest finds PrintTo by argument-dependent lookup, so it has to stand in QString's own
// namespace, which the two macros open when Qt is built with one.
QT_END_NAMESPACE

namespace kpv {

using namespace servere_test;

namespace {

// The peer is started with this same pair, so a login succeeds only if the sender took the user
// from the settings and the password from its file.
constexpr const char* Utilizator = "expeditor@brevok.test";
constexpr const char* Parola = "S3cret-Parola!";

// Unpacks with zlib itself and not with the code under test. The checks inside are non-fatal: a
// bad stream marks the test failed, and the bytes unpacked so far are still returned.
QByteArray Dezarhiveaza(const QByteArray& Z) {
    QByteArray Iesire;
    z_stream S{};
    EXPECT_EQ(inflateInit(&S), Z_OK);
    S.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(Z.constData()));
    S.avail_in = static_cast<uInt>(Z.size());
    char Bloc[4096];
    int Rez = Z_OK;
    // Input that breaks off early cannot hang the loop: once inflate can make no progress it
    // returns Z_BUF_ERROR, which ends the loop and fails the Z_STREAM_END check below.
    while (Rez == Z_OK) {
        S.next_out = reinterpret_cast<Bytef*>(Bloc);
        S.avail_out = sizeof Bloc;
        Rez = inflate(&S, Z_NO_FLUSH);
        // avail_out is the room left in the block, so a round that leaves 96 of 4096 bytes free
        // appends 4000.
        Iesire.append(Bloc, static_cast<qsizetype>(sizeof Bloc - S.avail_out));
    }
    EXPECT_EQ(Rez, Z_STREAM_END) << "not one complete zlib stream";
    EXPECT_EQ(S.avail_in, 0u) << "bytes after the stream";
    inflateEnd(&S);
    return Iesire;
}

// Uses lstat, so a symbolic link is reported as itself and not as its target. The mask drops the
// file type: 0100600 becomes 0600. If lstat fails the zeroed structure gives 0 and the test is
// already marked as failed.
mode_t Drepturi(const QString& Cale) {
    struct stat St {};
    EXPECT_EQ(::lstat(QFile::encodeName(Cale).constData(), &St), 0);
    return St.st_mode & 0777;
}

class CuSetari : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(Dosar_.isValid());
        SetariTemporare(Dosar_);
    }
    QString Cale(const QString& Nume) const { return Dosar_.filePath(Nume); }
    // Base members are destroyed after those of the derived fixtures, so the folder still exists
    // while a fixture's Server_ is being destroyed.
    QTemporaryDir Dosar_;
};

// ---- Password file

using ParolaMail = CuSetari;

TEST_F(ParolaMail, StoredOwnerOnlyBesideTheSettingsAndReadBack) {
    const TFisierParola Fisier = FisierParolaMail();
    EXPECT_EQ(QFileInfo(QString::fromStdString(Fisier.Cale())).absolutePath(),
              QFileInfo(QSettings().fileName()).absolutePath());
    // Building the object must not create the file; only Scrie does.
    EXPECT_FALSE(Fisier.Exista());
    Fisier.Scrie(Parola);
    EXPECT_EQ(Drepturi(QString::fromStdString(Fisier.Cale())), 0600u);
    EXPECT_EQ(Fisier.Citeste(), Parola);
    // The second password is shorter than the first, so a write that did not cut the old content
    // would leave a tail and fail the next check.
    Fisier.Scrie("alta");
    EXPECT_EQ(Fisier.Citeste(), "alta");
    // A line end typed by an administrator is not part of the password.
    Scrie(QString::fromStdString(Fisier.Cale()), "cu-linie\n");
    ::chmod(Fisier.Cale().c_str(), 0600);
    // The mode was set to 0600 by hand first, because the file was written by the test's helper
    // and Citeste refuses one that others may read.
    EXPECT_EQ(Fisier.Citeste(), "cu-linie");
}

// The three refusals share one exception type, EroareFisierParola, so a caller can catch a missing
// file, loose rights and a link in one place.
TEST_F(ParolaMail, RefusedWhenOthersMayReadItOrItIsALinkOrMissing) {
    const TFisierParola Fisier(Cale("parola").toStdString());
    EXPECT_THROW_MESAJ(Fisier.Citeste(), EroareFisierParola, ::testing::HasSubstr("nu exista"));
    Fisier.Scrie(Parola);
    ::chmod(Fisier.Cale().c_str(), 0640);
    // The message has to name the file, so that an administrator can find it, and must not quote
    // the password stored in it.
    EXPECT_THROW_MESAJ(
        Fisier.Citeste(), EroareFisierParola,
        ::testing::AllOf(::testing::HasSubstr(Fisier.Cale()), ::testing::Not(::testing::HasSubstr(Parola))))
        << "group-readable file read";
    ::chmod(Fisier.Cale().c_str(), 0600);
    // The target is back at 0600 by now, so the link itself is the only reason left for the
    // refusal.
    ASSERT_EQ(::symlink(Fisier.Cale().c_str(), Cale("legatura").toStdString().c_str()), 0);
    EXPECT_THROW(TFisierParola(Cale("legatura").toStdString()).Citeste(), EroareFisierParola);
}

// ---- Message pieces

TEST(AnteteMail, EncodingQuotingAndLineBreaks) {
    // In the second case the line break is what would let the text after it start a header of its
    // own; with CR and LF gone, "Bcc:" is only part of the value.
    struct Caz {
        const char* Nume;
        std::string Intrare;
        std::string Asteptat;
    } Cazuri[] = {
        {"ascii stays", "LumoKPV - Transmisie baza de date catre centru",
         "LumoKPV - Transmisie baza de date catre centru"},
        {"CR and LF removed", "Rau\r\nBcc: victima@example.com", "RauBcc: victima@example.com"},
        {"romanian letters", "Școala nr. 1", "=?UTF-8?B?" + QByteArray("Școala nr. 1").toBase64().toStdString() + "?="},
    };
    for (const Caz& C : Cazuri)
        EXPECT_EQ(CodificaAntet(C.Intrare), C.Asteptat) << C.Nume;
    // A long text is cut into encoded words of at most 75 characters.
    const std::string Lung = CodificaAntet("Învățământ preuniversitar și școli generale din județul Brăila");
    // Splitting at single blanks also pins the separator: a doubled blank would give an empty
    // piece, and a line break would stay attached to a word, and both fail the checks below. The
    // text is ASCII after encoding, so QString's size equals the number of bytes.
    for (const QString& Cuvant : QString::fromStdString(Lung).split(' ')) {
        EXPECT_LE(Cuvant.size(), 75);
        EXPECT_TRUE(Cuvant.startsWith("=?UTF-8?B?") && Cuvant.endsWith("?="));
    }
    // A plain name goes in quotes, and the quotes inside it get a backslash, otherwise the first
    // of them would end the name early.
    EXPECT_EQ(AdresaCuNume({"a@b.ro", "Client \"Anonim\""}), "\"Client \\\"Anonim\\\"\" <a@b.ro>");
    // Line breaks are dropped from the address too, and an empty name leaves the bare bracketed
    // address, without empty quotes.
    EXPECT_EQ(AdresaCuNume({"a@b.ro\r\n", ""}), "<a@b.ro>");
    // An encoded word stands outside quotes, since mail readers do not decode one within a quoted
    // string.
    EXPECT_EQ(AdresaCuNume({"a@b.ro", "Primăria"}), CodificaAntet("Primăria") + " <a@b.ro>");
}

TEST(ArhivaZ, OneLevel9StreamOfTheWholeFile) {
    QByteArray Date;
    // 7 and 251 have no common factor, so the bytes run through 251 different values before
    // repeating. 100000 bytes take Dezarhiveaza 25 rounds of its 4096-byte block, which tests more
    // than a single pass.
    for (int I = 0; I < 100000; ++I)
        Date.append(char(I * 7 % 251));
    const QByteArray Z = ComprimaZlib(Date);
    // 78 DA is the zlib header for a 32 KB window with the highest compression class; another
    // level would change the second byte.
    EXPECT_EQ(Z.left(2), QByteArray::fromHex("78DA"));
    EXPECT_EQ(Dezarhiveaza(Z), Date);
    // Compressing nothing still has to give a full stream with header and checksum. Zero bytes
    // would fail in Dezarhiveaza, which expects Z_STREAM_END.
    const QByteArray Gol = ComprimaZlib({});
    EXPECT_EQ(Gol.left(2), QByteArray::fromHex("78DA"));
    EXPECT_TRUE(Dezarhiveaza(Gol).isEmpty());
}

// ---- SMTP

class MailMessage : public CuSetari {
protected:
    // The base set-up comes first because FisierParolaMail takes its folder from the settings,
    // which must already point to the temporary ones when the password is written.
    void SetUp() override {
        CuSetari::SetUp();
        FisierParolaMail().Scrie(Parola);
        // The sample holds a zero byte, so its length comes from sizeof, less the closing zero,
        // and not from a string function that would stop after "KPV". 25 bytes repeated 300 times
        // give 7500.
        static const char Bloc[] = "KPV\x00\x01 date ale situatiei ";
        Scrie(Cale("situatii.kpv106"), QByteArray(Bloc, sizeof Bloc - 1).repeated(300));
    }
    // Writes the complete set of keys, so a test that removed one can call it again to restore it.
    // It leaves mail/allowPlainLogin alone and puts the time limit back to 20 seconds.
    void Configureaza(int Port) {
        QSettings S;
        S.setValue("mail/host", "127.0.0.1");
        S.setValue("mail/port", Port);
        S.setValue("mail/user", Utilizator);
        S.setValue("mail/makerAddress", "suport@brevok.test");
        S.setValue("mail/timeoutSeconds", 20);
    }
    // An empty Certificate gives a peer without STARTTLS, a folder gives one that offers it, and
    // Implicit makes it speak TLS from the first byte. Refuza is a recipient the peer turns down.
    // The settings are written last because the port is known only once the peer runs.
    void PornesteSiConfigureaza(const QString& Certificate = {}, const QString& Refuza = {}, bool Implicit = false) {
        const std::string Eroare =
            PornesteSmtp(Server_, Inregistrari(), Utilizator, Parola, Certificate, Refuza, Implicit);
        ASSERT_EQ(Eroare, "");
        Configureaza(Server_.Port());
    }
    // A peer without STARTTLS, and the setting that lets the password go to it in clear.
    void PornesteInClar(const QString& Refuza = {}) {
        PornesteSiConfigureaza({}, Refuza);
        QSettings().setValue("mail/allowPlainLogin", true);
    }
    // The path given to the peer at start and used again by NumarMesaje, Mesaj and Jurnal to read
    // what it recorded, so both sides have to use this method.
    QString Inregistrari() const { return Cale("smtp"); }
    // The error text of a send that must fail.
    std::string Esec(TVokMailMessage& M) {
        try {
            M.Transmite();
        } catch (const std::exception& E) {
            // AUTH LOGIN carries the password in base64, so the error text is searched for that
            // form as well as the plain one.
            EXPECT_EQ(std::string(E.what()).find(Parola), std::string::npos) << E.what();
            EXPECT_EQ(std::string(E.what()).find(QByteArray(Parola).toBase64().toStdString()), std::string::npos);
            return E.what();
        }
        // ASSERT macros need a void function, so an unexpected success is recorded here without
        // stopping the test, and the empty text returned makes the caller's search fail too.
        ADD_FAILURE() << "the send succeeded";
        return {};
    }
    TServer Server_;
};

TEST_F(MailMessage, AuthLoginEnvelopeHeadersAndTheZAttachment) {
    PornesteInClar();
    TVokMailMessage M;
    // Sender name and recipient are filled in by the constructor, the recipient from
    // mail/makerAddress; the lines below then override only some of the fields.
    EXPECT_EQ(M.Expeditor.Nume, "Client Anonim Brevok SOFT");
    EXPECT_EQ(M.Destinatar.Adresa, "suport@brevok.test");
    M.Expeditor.Nume = "Școala Gimnazială nr. 5";
    M.Subiect = "Întrebare despre bilanț";
    M.Corp = "Denumirea institutiei=Școala\r\nLinia a doua";
    M.Atasamente = {Cale("situatii.kpv106").toStdString()};
    M.Transmite();

    // Recorded messages are numbered from 1, so the count is checked before number 1 is read.
    ASSERT_EQ(NumarMesaje(Inregistrari()), 1);
    const QJsonObject R = Mesaj(Inregistrari(), 1);
    EXPECT_EQ(R["mecanism"].toString(), "LOGIN");
    EXPECT_FALSE(R["tls"].toBool());
    EXPECT_EQ(R["de"].toString(), Utilizator);
    EXPECT_EQ(R["catre"].toArray(), QJsonArray{"suport@brevok.test"});
    const QJsonObject A = R["antete"].toObject();
    // Quotes round the name are optional in a header, so they are removed before comparing. The
    // values in "antete" are already decoded; "antete_brute" further down shows that the subject
    // did travel encoded.
    EXPECT_EQ(A["From"].toString().remove('"'), QStringLiteral("Școala Gimnazială nr. 5 <%1>").arg(Utilizator));
    EXPECT_EQ(A["To"].toString(), "Brevok SOFT <suport@brevok.test>");
    // The visible sender name may be changed freely, but replies and the Sender header stay with
    // the account that logged in.
    EXPECT_EQ(A["Reply-To"].toString(), Utilizator);
    EXPECT_EQ(A["Sender"].toString(), Utilizator);
    EXPECT_EQ(A["Subject"].toString(), "Întrebare despre bilanț");
    EXPECT_TRUE(R["antete_brute"].toObject()["Subject"].toString().startsWith("=?UTF-8?B?"));
    // Each header once, and the message as a whole what a mail reader expects.
    const QByteArray Brut = QByteArray::fromBase64(R["brut"].toString().toLatin1());
    // The headers end at the first empty line; the 2 keeps the line end of the last one. Names are
    // put in lower case because header names ignore case, and a "\n" is put in front below so that
    // the first header matches like the others.
    const QByteArray Antete = Brut.left(Brut.indexOf("\r\n\r\n") + 2).toLower();
    for (const char* Nume :
         {"\ndate:", "\nfrom:", "\nto:", "\nsubject:", "\nreply-to:", "\nsender:", "\nmime-version:"})
        EXPECT_EQ(("\n" + Antete).count(Nume), 1) << Nume << "\n" << Antete.toStdString();
    // Line ends may be changed in transport, so CR and outer blanks are taken out before
    // comparing.
    EXPECT_EQ(R["text"].toString().remove('\r').trimmed(), "Denumirea institutiei=Școala\nLinia a doua");

    const QJsonArray Atasate = R["atasamente"].toArray();
    ASSERT_EQ(Atasate.size(), 1);
    EXPECT_EQ(Atasate[0].toObject()["nume"].toString(), "situatii.kpv106.z");
    const QByteArray Z = QByteArray::fromBase64(Atasate[0].toObject()["date"].toString().toLatin1());
    EXPECT_EQ(Z.left(2), QByteArray::fromHex("78DA"));
    EXPECT_EQ(Dezarhiveaza(Z), Citeste(Cale("situatii.kpv106")));
    EXPECT_FALSE(QFileInfo::exists(Cale("situatii.kpv106.z"))) << "the attachment is built in memory";
    EXPECT_FALSE(Jurnal(Inregistrari()).contains(Parola));
}

TEST_F(MailMessage, EmptyFileTravelsAsAValidEmptyStream) {
    PornesteInClar();
    Scrie(Cale("gol.kpv106"), {});
    TVokMailMessage M;
    M.Subiect = "gol";
    M.Atasamente = {Cale("gol.kpv106").toStdString()};
    M.Transmite();
    const QJsonArray Atasate = Mesaj(Inregistrari(), 1)["atasamente"].toArray();
    // An empty file is still attached, not skipped.
    ASSERT_EQ(Atasate.size(), 1);
    const QByteArray Z = QByteArray::fromBase64(Atasate[0].toObject()["date"].toString().toLatin1());
    EXPECT_EQ(Z.left(2), QByteArray::fromHex("78DA"));
    EXPECT_TRUE(Dezarhiveaza(Z).isEmpty());
}

TEST_F(MailMessage, WrongPasswordAndRefusedRecipientAreErrorsWithoutThePassword) {
    PornesteInClar("refuzat@centru.test");
    {
        TVokMailMessage M;
        // The real password is the tail of the wrong one, so Esec also notices an error text that
        // quotes the wrong one. The prefix has 15 characters, a multiple of 3, so the base64 of
        // the whole ends with the base64 of the real password and that search works too.
        M.Expeditor.Parola = "parola-gresita-" + std::string(Parola);
        const std::string Eroare = Esec(M);
        EXPECT_NE(Eroare.find("Mesajul nu a putut fi transmis"), std::string::npos) << Eroare;
        EXPECT_TRUE(Jurnal(Inregistrari()).contains("AUTH LOGIN refuzat"));
    }
    {
        TVokMailMessage M;
        // Here the login is right and the refusal comes at the recipient, a later step of the
        // exchange; no message may be recorded in this case either.
        M.Destinatar.Adresa = "refuzat@centru.test";
        Esec(M);
    }
    EXPECT_EQ(NumarMesaje(Inregistrari()), 0);
}

TEST_F(MailMessage, SilentPeerTimesOut) {
    ASSERT_EQ(PornesteTacut(Server_, Inregistrari()), "");
    Configureaza(Server_.Port());
    // Has to follow Configureaza, which writes 20, and come before the message is built, which
    // reads the limit.
    QSettings().setValue("mail/timeoutSeconds", 2);
    TVokMailMessage M;
    EXPECT_EQ(M.TimpLimitaSecunde, 2);
    Esec(M);
    // The journal shows that the connection was accepted, so the failure came from waiting for an
    // answer and not from a peer that could not be reached.
    EXPECT_TRUE(Jurnal(Inregistrari()).contains("CONECTARE"));
}

TEST_F(MailMessage, NothingIsSentWithoutFileHostUserOrPassword) {
    PornesteInClar();
    {
        TVokMailMessage M;
        // The first file exists and the second does not: one missing attachment stops the whole
        // send, and the message names that file.
        M.Atasamente = {Cale("situatii.kpv106").toStdString(), Cale("lipsa.kpv106").toStdString()};
        EXPECT_EQ(Esec(M), "Fisierul \"" + Cale("lipsa.kpv106").toStdString() + "\" nu exista!");
    }
    {
        QSettings().remove("mail/host");
        TVokMailMessage M;
        EXPECT_NE(Esec(M).find("mail/host"), std::string::npos);
    }
    {
        // Restores mail/host, so that this case lacks the user and nothing else; the next case
        // does the same for mail/user.
        Configureaza(Server_.Port());
        QSettings().remove("mail/user");
        TVokMailMessage M;
        EXPECT_NE(Esec(M).find("mail/user"), std::string::npos);
    }
    {
        Configureaza(Server_.Port());
        // Comes last because Configureaza restores settings only, not the password file.
        QFile::remove(QString::fromStdString(FisierParolaMail().Cale()));
        TVokMailMessage M;
        EXPECT_NE(Esec(M).find("Parola contului de eMail nu este configurata"), std::string::npos);
    }
    EXPECT_FALSE(Jurnal(Inregistrari()).contains("CONECTARE")) << "no connection was opened";
}

// A server that offers no STARTTLS: the exchange ends after EHLO, before AUTH, with an
// error naming the setting; with the setting the login goes in clear.
TEST_F(MailMessage, NoStartTlsNoLoginUnlessTheSettingAllowsIt) {
    PornesteSiConfigureaza();
    {
        TVokMailMessage M;
        EXPECT_FALSE(M.PermiteParolaInClar);
        M.Atasamente = {Cale("situatii.kpv106").toStdString()};
        const std::string Eroare = Esec(M);
        EXPECT_EQ(Eroare, std::string("Mesajul nu a putut fi transmis: ") + TVokMailMessage::MesajFaraTLS);
        EXPECT_NE(Eroare.find("mail/allowPlainLogin"), std::string::npos);
    }
    EXPECT_TRUE(Jurnal(Inregistrari()).contains("CONECTARE"));
    EXPECT_FALSE(Jurnal(Inregistrari()).contains("AUTH")) << Jurnal(Inregistrari()).toStdString();
    EXPECT_EQ(NumarMesaje(Inregistrari()), 0);

    // The setting is read at construction, so a new message is built after it changes; the peer is
    // the same one that was refused a login above.
    QSettings().setValue("mail/allowPlainLogin", true);
    TVokMailMessage M;
    EXPECT_TRUE(M.PermiteParolaInClar);
    M.Transmite();
    ASSERT_EQ(NumarMesaje(Inregistrari()), 1);
    EXPECT_FALSE(Mesaj(Inregistrari(), 1)["tls"].toBool());
    EXPECT_TRUE(Jurnal(Inregistrari()).contains("AUTH LOGIN ok tls=False"));
}

TEST_F(MailMessage, StartTlsWhenOfferedAndAnUnverifiedCertificateIsAnError) {
    FaCertificat(Dosar_.path());
    // The peer gets the folder in which FaCertificat has just made the certificate; the sender is
    // told of it only later, through mail/caFile.
    PornesteSiConfigureaza(Dosar_.path());
    for (const bool InClar : {false, true}) {
        // The system's certificates do not know the test's: no fall-back to plain text,
        // even where a server without STARTTLS would get the password in clear.
        QSettings().setValue("mail/allowPlainLogin", InClar);
        TVokMailMessage M;
        M.Subiect = "fara incredere";
        const std::string Eroare = Esec(M);
        // The setting's name belongs to the error for a server without STARTTLS. Finding it here
        // would mean that a failed certificate check was taken for a missing offer.
        EXPECT_EQ(Eroare.find("mail/allowPlainLogin"), std::string::npos) << Eroare;
        EXPECT_EQ(NumarMesaje(Inregistrari()), 0);
        EXPECT_FALSE(Jurnal(Inregistrari()).contains("AUTH")) << InClar;
    }
    // With the plain login setting gone, the success below can only come from the encrypted path.
    QSettings().remove("mail/allowPlainLogin");
    QSettings().setValue("mail/caFile", Dosar_.filePath("certificat.pem"));
    TVokMailMessage M;
    M.Subiect = "prin tls";
    M.Atasamente = {Cale("situatii.kpv106").toStdString()};
    M.Transmite();
    ASSERT_EQ(NumarMesaje(Inregistrari()), 1);
    const QJsonObject R = Mesaj(Inregistrari(), 1);
    EXPECT_TRUE(R["tls"].toBool());
    EXPECT_EQ(R["mecanism"].toString(), "LOGIN");
    EXPECT_TRUE(Jurnal(Inregistrari()).contains("AUTH LOGIN ok tls=True"));
}

// The smtps port speaks TLS from the first byte; the certificate is checked there too.
TEST_F(MailMessage, SmtpsFromTheFirstByteOnItsPort) {
    // TlsImplicit follows from the port when the message is built: PortSmtps turns it on and 587
    // leaves it off.
    QSettings().setValue("mail/port", TVokMailMessage::PortSmtps);
    EXPECT_TRUE(TVokMailMessage().TlsImplicit);
    QSettings().setValue("mail/port", 587);
    EXPECT_FALSE(TVokMailMessage().TlsImplicit);

    FaCertificat(Dosar_.path());
    // This overwrites mail/port with the peer's own port, so the constructor no longer turns
    // TlsImplicit on and each message below sets it by hand.
    PornesteSiConfigureaza(Dosar_.path(), {}, true);
    {
        TVokMailMessage M;
        M.TlsImplicit = true; // the test's peer listens on a free port, not on 465
        Esec(M);
        EXPECT_FALSE(Jurnal(Inregistrari()).contains("AUTH"));
    }
    QSettings().setValue("mail/caFile", Dosar_.filePath("certificat.pem"));
    TVokMailMessage M;
    M.TlsImplicit = true;
    M.Transmite();
    ASSERT_EQ(NumarMesaje(Inregistrari()), 1);
    EXPECT_TRUE(Mesaj(Inregistrari(), 1)["tls"].toBool());
    EXPECT_TRUE(Jurnal(Inregistrari()).contains("AUTH LOGIN ok tls=True"));
}

// ---- Downloads

class DescarcareHttp : public CuSetari {
protected:
    void SetUp() override {
        CuSetari::SetUp();
        // The folder the peer serves is made before the peer starts; tests may add files to it
        // afterwards.
        QDir().mkpath(Cale("www"));
        ASSERT_EQ(PornesteHttp(Server_, Cale("www")), "");
    }
    std::string Url(const char* Nume) const {
        return "http://127.0.0.1:" + std::to_string(Server_.Port()) + "/" + Nume;
    }
    TServer Server_;
};

TEST_F(DescarcareHttp, BodyIntoMemoryWithProgressAndErrors) {
    const QByteArray Date = QByteArray("0123456789").repeated(50000);
    Scrie(Cale("www/setup.exe"), Date);
    TOptiuniDescarcare O;
    // The cap equals the size, 500000 bytes, and must let the body through; the table below lowers
    // it by one, to 499999, and expects a refusal. The limit is therefore inclusive.
    O.MaximOcteti = Date.size();
    // Starts below zero so that a first report of 0 bytes is accepted. Reports may repeat a count
    // but not go back.
    std::int64_t Ultimul = -1;
    int Rapoarte = 0;
    O.Progres = [&](std::int64_t Primiti, std::int64_t) {
        ++Rapoarte;
        EXPECT_GE(Primiti, Ultimul);
        Ultimul = Primiti;
    };
    EXPECT_EQ(DescarcaInMemorie(Url("setup.exe"), O), Date);
    EXPECT_GT(Rapoarte, 0);
    EXPECT_EQ(Ultimul, Date.size());
    // The callback still remembers 500000 bytes, so a report from one of the failing downloads
    // below would break its check that counts do not fall.
    O.Progres = nullptr;

    struct Caz {
        const char* Nume;
        std::string Url;
        std::int64_t Maxim;
        const char* Motiv;
    } Cazuri[] = {
        {"missing file", Url("lipsa.txt"), 1000, "HTTP 404"},
        {"over the cap", Url("setup.exe"), Date.size() - 1, "depaseste"},
        {"other scheme", "ftp://127.0.0.1/setup.exe", 1000, "http:// sau https://"},
        {"file scheme", "file:///etc/passwd", 1000, "http:// sau https://"},
    };
    for (const Caz& C : Cazuri) {
        O.MaximOcteti = C.Maxim;
        // Each error opens with the address asked for, so a user sees which download failed,
        // followed by the reason.
        EXPECT_THROW_MESAJ(
            DescarcaInMemorie(C.Url, O), std::exception,
            ::testing::AllOf(::testing::StartsWith("Nu am putut descarca " + C.Url), ::testing::HasSubstr(C.Motiv)))
            << C.Nume;
    }
}

TEST_F(DescarcareHttp, RedirectsStayOnHttp) {
    TServer Redirect;
    // The address requested is plain http and passes the scheme check at the start; the refusal
    // has to come when the redirect is followed. The backslashes are doubled, so the helper
    // receives the escape sequences and not finished line ends.
    ASSERT_EQ(PornesteTacut(Redirect, Cale("redirect"),
                            "HTTP/1.0 302 Found\\r\\nLocation: file:///etc/passwd\\r\\nContent-Length: 0\\r\\n\\r\\n"),
              "");
    TOptiuniDescarcare O;
    O.TimpLentSecunde = 5;
    EXPECT_THROW_MESAJ(DescarcaInMemorie("http://127.0.0.1:" + std::to_string(Redirect.Port()) + "/setup.exe", O),
                       std::exception, ::testing::HasSubstr("Protocol \"file\""));
}

TEST_F(DescarcareHttp, StalledPeerEndsTheTransfer) {
    TServer Tacut;
    // Promises 100000 bytes, sends 3 and goes quiet, so neither a closed connection nor a complete
    // body ends the transfer.
    ASSERT_EQ(PornesteTacut(Tacut, Cale("tacut"), "HTTP/1.0 200 OK\\r\\nContent-Length: 100000\\r\\n\\r\\nabc"), "");
    TOptiuniDescarcare O;
    O.TimpLentSecunde = 1;
    // Kept above the announced 100000 bytes, so that the size limit cannot be what stops the
    // download.
    O.MaximOcteti = 1000000;
    int Rapoarte = 0;
    O.Progres = [&](std::int64_t, std::int64_t) { ++Rapoarte; };
    EXPECT_THROW(DescarcaInMemorie("http://127.0.0.1:" + std::to_string(Tacut.Port()) + "/setup.exe", O),
                 std::runtime_error);
    EXPECT_GT(Rapoarte, 0) << "events are pumped while the peer is silent";
}

// ---- Installer checks and the private folder

class Instalator : public CuSetari {
protected:
    void SetUp() override {
        CuSetari::SetUp();
        Date_ = QByteArray("MZ installer ").repeated(1000);
        Scrie(Cale("setup.exe"), Date_);
        // Two key pairs: the first signs the installer, the second is well formed but unrelated
        // and serves the wrong-key case.
        Cheie_ = FaCheieEd25519(Dosar_.path(), "producator");
        AltaCheie_ = FaCheieEd25519(Dosar_.path(), "altcineva");
        // Signs the file on disk, so it has to follow the write above. A raw Ed25519 signature is
        // 64 bytes long, which the check below confirms before any test uses it.
        Semnatura_ = Semneaza(Cale("producator.pem"), Cale("setup.exe"));
        ASSERT_EQ(Semnatura_.size(), 64);
    }
    QByteArray Date_, Semnatura_;
    std::string Cheie_, AltaCheie_;
};

TEST_F(Instalator, TrustedOnlyWhenEveryConfiguredCheckPasses) {
    QByteArray Schimbat = Date_;
    // One flipped bit leaves the length as it was, so only a check of the content can notice it.
    Schimbat[100] = char(Schimbat[100] ^ 1);
    const std::string Amprenta =
        QCryptographicHash::hash(Date_, QCryptographicHash::Sha256).toHex().toUpper().toStdString();
    const std::string Pem = Ruleaza("openssl", {"pkey", "-in", Cale("producator.pem"), "-pubout"}).toStdString();
    // TIncredereInstalator takes a public key and then a SHA-256 digest, and an empty one is not
    // checked. Each one given has to pass: with both set, a right digest does not make up for a
    // missing signature. With neither set the answer is false, so an empty configuration trusts
    // nothing. The digest is accepted in upper case and with blanks around it.
    struct Caz {
        const char* Nume;
        QByteArray Date;
        QByteArray Semnatura;
        TIncredereInstalator Incredere;
        bool Asteptat;
    } Cazuri[] = {
        {"good signature", Date_, Semnatura_, {Cheie_, ""}, true},
        {"good signature in base64", Date_, Semnatura_.toBase64(), {Cheie_, ""}, true},
        {"key as PEM", Date_, Semnatura_, {Pem, ""}, true},
        {"changed byte", Schimbat, Semnatura_, {Cheie_, ""}, false},
        {"no signature", Date_, {}, {Cheie_, ""}, false},
        {"wrong key", Date_, Semnatura_, {AltaCheie_, ""}, false},
        {"unreadable key", Date_, Semnatura_, {"nu-este-o-cheie", ""}, false},
        {"pinned digest", Date_, {}, {"", " " + Amprenta + "\n"}, true},
        {"pinned digest, changed byte", Schimbat, {}, {"", Amprenta}, false},
        {"both, signature wrong", Date_, {}, {Cheie_, Amprenta}, false},
        {"both good", Date_, Semnatura_, {Cheie_, Amprenta}, true},
        {"nothing configured", Date_, Semnatura_, {"", ""}, false},
    };
    for (const Caz& C : Cazuri)
        EXPECT_EQ(InstalatorDeIncredere(C.Date, C.Semnatura, C.Incredere), C.Asteptat) << C.Nume;
}

TEST_F(Instalator, WrittenIntoAPrivateFolderWithoutFollowingLinks) {
    const std::string Privat = Cale("privat").toStdString();
    // The folder does not exist yet; ScrieInDosarPrivat creates it with mode 0700.
    const std::string Scris = ScrieInDosarPrivat(Privat, "Setup.exe", Date_);
    EXPECT_EQ(Scris, Privat + "/Setup.exe");
    EXPECT_EQ(Drepturi(QString::fromStdString(Privat)), 0700u);
    // The mask keeps the group and other bits, which must all be off; the owner's bits are left
    // open.
    EXPECT_EQ(Drepturi(QString::fromStdString(Scris)) & 077, 0u);
    EXPECT_TRUE(FisierPrivatNeschimbat(Scris, Date_));
    EXPECT_FALSE(FisierPrivatNeschimbat(Scris, Date_ + "x"));

    // A link planted at the installer's name is replaced, its target left alone.
    Scrie(Cale("tinta"), "neatins");
    // The written installer has to go first, since symlink fails when the name is taken.
    QFile::remove(QString::fromStdString(Scris));
    ASSERT_EQ(::symlink(Cale("tinta").toStdString().c_str(), Scris.c_str()), 0);
    ScrieInDosarPrivat(Privat, "Setup.exe", Date_);
    EXPECT_EQ(Citeste(Cale("tinta")), "neatins");
    EXPECT_FALSE(QFileInfo(QString::fromStdString(Scris)).isSymLink());

    // A folder that is a link, or open to others, is refused.
    QDir().mkpath(Cale("altundeva"));
    ASSERT_EQ(::symlink(Cale("altundeva").toStdString().c_str(), Cale("legatura").toStdString().c_str()), 0);
    EXPECT_THROW(ScrieInDosarPrivat(Cale("legatura").toStdString(), "Setup.exe", Date_), std::runtime_error);
    EXPECT_FALSE(QFileInfo::exists(Cale("altundeva/Setup.exe")));
    // Nor is anything deleted through it.
    Scrie(Cale("altundeva/Setup.exe"), "al altcuiva");
    EXPECT_THROW(ScrieInDosarPrivat(Cale("legatura").toStdString(), "Setup.exe", Date_), std::runtime_error);
    // Deleting reports a refusal by returning false, where writing throws, so callers must look at
    // the result.
    EXPECT_FALSE(StergeDinDosarPrivat(Cale("legatura").toStdString(), "Setup.exe"));
    EXPECT_EQ(Citeste(Cale("altundeva/Setup.exe")), "al altcuiva");
    // The content matches exactly, so the false comes from the path, which leads through a linked
    // folder.
    EXPECT_FALSE(FisierPrivatNeschimbat(Cale("legatura/Setup.exe").toStdString(), "al altcuiva"));

    ::chmod(Privat.c_str(), 0755);
    // File and content are unchanged; the folder's mode 0755 alone is enough for a refusal. Once
    // it is 0700 again the same delete succeeds.
    EXPECT_FALSE(FisierPrivatNeschimbat(Scris, Date_));
    EXPECT_FALSE(StergeDinDosarPrivat(Privat, "Setup.exe"));
    ::chmod(Privat.c_str(), 0700);
    EXPECT_TRUE(StergeDinDosarPrivat(Privat, "Setup.exe"));
    EXPECT_FALSE(QFileInfo::exists(QString::fromStdString(Scris)));
}

// ---- Progress text

TEST(ProgresDescarcare, EstimateIsAFunctionOfElapsedTime) {
    // The estimate is elapsed time × missing bytes / received bytes: 37 s for 100 of 600 gives 37
    // × 500 / 100 = 185 s, shown as 3:05. Below 10 seconds no estimate is made, and with nothing
    // received there is nothing to divide by. Up to 59 the result is in seconds, from 60 on in
    // minutes, without hours: 3600 s is 60:00. More received than the total counts as 0 left.
    struct Caz {
        double Secunde;
        std::int64_t Primiti, Total;
        const char* Asteptat;
    } Cazuri[] = {
        {0, 0, 1000, " [timp nedeterminat]"},
        {9.99, 500, 1000, " [timp nedeterminat]"},
        {10, 0, 1000, " [imposibil de determinat]"},
        {42, 500, 1000, " 42 secunde"},
        {10, 100, 100 + 59 * 10, " 59 secunde"},
        {10, 100, 100 + 60 * 10, " 1:00"},
        {37, 100, 600, " 3:05"},
        {20, 1000, 1000, " 0 secunde"},
        {20, 2000, 1024, " 0 secunde"},
        {10, 1, 361, " 60:00"},
    };
    for (const Caz& C : Cazuri)
        EXPECT_EQ(EstimareTimpRamas(C.Secunde, C.Primiti, C.Total), C.Asteptat)
            << C.Secunde << "s " << C.Primiti << "/" << C.Total;
    // Sizes are shown in units of 1024 bytes, so 2048 becomes 2 kb. The two blanks before the
    // bracket are expected: the estimate brings its own leading blank.
    EXPECT_EQ(TextProgres("Actualizez", 2048, 1024 * 1024, 1),
              "Actualizez: Am copiat 2 kb din total= 1024 kb, mai dureaza aproximativ  [timp nedeterminat]");
}

} // namespace

} // namespace kpv
