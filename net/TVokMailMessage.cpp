/*
 * Composes one e-mail and sends it over SMTP with libcurl. The constructor fills account,
 * recipient and limits from the settings, and the caller may then change the public fields.
 * Transmite checks them, compresses the attachments, obtains the password, builds the MIME body
 * and the header lines, and runs the exchange on a handle that lives for that call alone. The
 * header helpers drop CR and LF first, so that a name or a subject cannot begin a header line of
 * its own.
 */
#include "net/TVokMailMessage.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QString>

#include <cctype>
#include <memory>
#include <stdexcept>

#include "core/filesystem/AppPaths.h"
#include "core/filesystem/TFisierParola.h"
#include "net/Curl.h"
#include "net/Zlib.h"

namespace kpv {

namespace {

bool EsteAscii(const std::string& Text) {
    // Read as unsigned: where char is signed, a UTF-8 byte such as 0xC3 would be negative and pass
    // for ASCII.
    for (unsigned char C : Text)
        if (C >= 0x80)
            return false;
    return true;
}

// A host name goes into the URL: letters, digits, '.', '-' and '_' only.
bool ServerValid(const std::string& Server) {
    if (Server.empty())
        return false;
    // std::isalnum is undefined for negative values other than EOF, hence the unsigned char.
    for (unsigned char C : Server)
        if (!(std::isalnum(C) || C == '.' || C == '-' || C == '_'))
            return false;
    return true;
}

std::string AdresaPlicului(const std::string& Adresa) { return "<" + FaraCRLF(Adresa) + ">"; }

} // namespace

std::string FaraCRLF(const std::string& Text) {
    std::string Rezultat;
    Rezultat.reserve(Text.size());
    for (char C : Text)
        if (C != '\r' && C != '\n')
            Rezultat += C;
    return Rezultat;
}

std::string CodificaAntet(const std::string& Text) {
    const std::string Curat = FaraCRLF(Text);
    if (EsteAscii(Curat))
        return Curat;
    // Encoded words of at most 75 characters, cut between whole characters.
    const QString Unicode = QString::fromStdString(Curat);
    std::string Rezultat;
    QByteArray Bucata;
    // Closes the word being filled. Words are separated by a space, which a mail reader drops
    // between two adjacent encoded words.
    auto Adauga = [&] {
        if (Bucata.isEmpty())
            return;
        if (!Rezultat.empty())
            Rezultat += ' ';
        Rezultat += "=?UTF-8?B?" + Bucata.toBase64().toStdString() + "?=";
        Bucata.clear();
    };
    for (int I = 0; I < Unicode.size(); ++I) {
        // A character outside the basic plane takes two UTF-16 units, and half of such a pair has
        // no valid UTF-8 form. The loop adds the last step itself, so only Lungime - 1 is added
        // below.
        int Lungime = Unicode.at(I).isHighSurrogate() && I + 1 < Unicode.size() ? 2 : 1;
        const QByteArray Caracter = Unicode.mid(I, Lungime).toUtf8();
        I += Lungime - 1;
        // 45 bytes make 60 base64 characters; with 10 for the opening mark and 2 for the closing
        // one the word has 72, within the limit of 75. With 44 bytes waiting, a two-byte character
        // starts the next word.
        if (Bucata.size() + Caracter.size() > 45)
            Adauga();
        Bucata += Caracter;
    }
    // The last piece is still waiting here and would be lost without this call.
    Adauga();
    return Rezultat;
}

std::string AdresaCuNume(const TVokMailAddr& Adresa) {
    const std::string Nume = FaraCRLF(Adresa.Nume);
    const std::string Email = AdresaPlicului(Adresa.Adresa);
    if (Nume.empty())
        return Email;
    // An encoded word is not decoded inside quotes, so such a name goes out unquoted.
    if (!EsteAscii(Nume))
        return CodificaAntet(Nume) + " " + Email;
    std::string Citat = "\"";
    for (char C : Nume) {
        // Inside quotes these two characters need a backslash; a bare quote would end the name
        // early.
        if (C == '"' || C == '\\')
            Citat += '\\';
        Citat += C;
    }
    return Citat + "\" " + Email;
}

TFisierParola FisierParolaMail() { return TFisierParola::LangaSetari("parola-mail"); }

const char* const TVokMailMessage::MesajFaraTLS =
    "Serverul de eMail nu ofera o conexiune criptata (STARTTLS), iar parola nu se trimite necriptata. Intr-o "
    "retea inchisa, autentificarea fara criptare se permite cu setarea mail/allowPlainLogin = true.";

TVokMailMessage::TVokMailMessage() {
    const QSettings Setari;
    Expeditor.Utilizator = Setari.value(QStringLiteral("mail/user")).toString().toStdString();
    Expeditor.Adresa = Expeditor.Utilizator;
    Expeditor.Nume = "Client Anonim Brevok SOFT";
    Expeditor.Server = Setari.value(QStringLiteral("mail/host")).toString().toStdString();
    Expeditor.Port = Setari.value(QStringLiteral("mail/port"), 25).toInt();
    Destinatar.Adresa = Setari.value(QStringLiteral("mail/makerAddress")).toString().toStdString();
    Destinatar.Nume = "Brevok SOFT";
    FisierCertificate = PathSetting("mail/caFile");
    TimpLimitaSecunde = Setari.value(QStringLiteral("mail/timeoutSeconds"), 120).toInt();
    // Follows the port read from the settings. Code that changes Expeditor.Port later must set
    // this flag too, because Transmite chooses between smtp and smtps by the flag alone.
    TlsImplicit = Expeditor.Port == PortSmtps;
    PermiteParolaInClar = Setari.value(QStringLiteral("mail/allowPlainLogin"), false).toBool();
}

// A password set on Expeditor wins over the file, which is then not looked for.
std::string TVokMailMessage::Parola() const {
    if (!Expeditor.Parola.empty())
        return Expeditor.Parola;
    const TFisierParola Fisier = FisierParolaMail();
    if (!Fisier.Exista())
        throw std::runtime_error("Parola contului de eMail nu este configurata (fisierul \"" + Fisier.Cale() +
                                 "\" lipseste).");
    return Fisier.Citeste();
}

void TVokMailMessage::Transmite() {
    if (Expeditor.Server.empty() || Expeditor.Utilizator.empty())
        throw std::runtime_error(
            "Contul de eMail nu este configurat: lipseste serverul (mail/host) sau "
            "utilizatorul (mail/user).");
    if (!ServerValid(Expeditor.Server))
        throw std::runtime_error("Serverul de eMail \"" + FaraCRLF(Expeditor.Server) + "\" nu este valid.");
    if (Destinatar.Adresa.empty())
        throw std::runtime_error("Adresa destinatarului nu este configurata.");

    // The attachments are read before any connection, so a missing file costs none.
    std::vector<std::pair<std::string, QByteArray>> Fisiere;
    for (const std::string& Cale : Atasamente) {
        QFile F(QString::fromStdString(Cale));
        if (!QFileInfo(F).isFile())
            throw std::runtime_error("Fisierul \"" + Cale + "\" nu exista!");
        if (!F.open(QIODevice::ReadOnly))
            throw std::runtime_error("Fisierul \"" + Cale + "\" nu poate fi citit!");
        // Only the file's own name travels: "/a/b/raport.txt" is sent as "raport.txt.z".
        Fisiere.emplace_back(QFileInfo(F).fileName().toStdString() + ".z", ComprimaZlib(F.readAll()));
    }
    const std::string Secret = Parola();

    TCurl Curl;
    CURL* C = Curl.Handle();
    curl_mime* Mime = curl_mime_init(C);
    // Declared after Curl, so the MIME tree is freed before the handle, and only once the transfer
    // has ended.
    std::unique_ptr<curl_mime, decltype(&curl_mime_free)> MimeDetinut(Mime, &curl_mime_free);
    curl_mimepart* Text = curl_mime_addpart(Mime);
    curl_mime_data(Text, Corp.data(), Corp.size());
    curl_mime_type(Text, "text/plain; charset=UTF-8");
    // Quoted-printable turns UTF-8 text into short 7-bit lines, which mail servers without 8-bit
    // support can carry.
    curl_mime_encoder(Text, "quoted-printable");
    for (const auto& [Nume, Date] : Fisiere) {
        curl_mimepart* Parte = curl_mime_addpart(Mime);
        // The size is given explicitly because a zlib stream may contain zero bytes, at which a C
        // string would end.
        curl_mime_data(Parte, Date.constData(), static_cast<size_t>(Date.size()));
        curl_mime_filename(Parte, Nume.c_str());
        curl_mime_type(Parte, "application/octet-stream");
        curl_mime_encoder(Parte, "base64");
    }

    TListaCurl Antete;
    Antete.Adauga("Date: " + QDateTime::currentDateTime().toString(Qt::RFC2822Date).toStdString());
    Antete.Adauga("From: " + AdresaCuNume(Expeditor));
    Antete.Adauga("To: " + AdresaCuNume(Destinatar));
    Antete.Adauga("Reply-To: " + AdresaPlicului(Expeditor.Adresa));
    Antete.Adauga("Sender: " + AdresaPlicului(Expeditor.Adresa));
    Antete.Adauga("Subject: " + CodificaAntet(Subiect));
    TListaCurl Destinatari;
    // SMTP delivers by this envelope list and not by the "To" header, so both must be built from
    // the same recipient.
    Destinatari.Adauga(AdresaPlicului(Destinatar.Adresa));

    const std::string Url =
        (TlsImplicit ? "smtps://" : "smtp://") + Expeditor.Server + ":" + std::to_string(Expeditor.Port);
    curl_easy_setopt(C, CURLOPT_URL, Url.c_str());
    curl_easy_setopt(C, CURLOPT_PROTOCOLS_STR, "smtp,smtps");
    curl_easy_setopt(C, CURLOPT_USERNAME, Expeditor.Utilizator.c_str());
    curl_easy_setopt(C, CURLOPT_PASSWORD, Secret.c_str());
    curl_easy_setopt(C, CURLOPT_LOGIN_OPTIONS, "AUTH=LOGIN");
    TPoliticaConexiune Politica;
    Politica.TimpConectare = std::chrono::milliseconds(TimpConectareMs);
    Politica.FisierCA = FisierCertificate;
    Politica.Autentificare = true;
    Politica.PermiteParolaInClar = PermiteParolaInClar;
    Politica.MesajFaraTLS = MesajFaraTLS;
    Politica.TimpTotal = std::chrono::seconds(TimpLimitaSecunde);
    Curl.Aplica(Politica);
    const std::string De = AdresaPlicului(Expeditor.Adresa);
    curl_easy_setopt(C, CURLOPT_MAIL_FROM, De.c_str());
    // libcurl keeps pointers to both lists and to the MIME tree without copying them, so their
    // owners must live until Executa returns.
    curl_easy_setopt(C, CURLOPT_MAIL_RCPT, Destinatari.Lista());
    // For a MIME mail this option carries the message's own headers, despite its HTTP name.
    curl_easy_setopt(C, CURLOPT_HTTPHEADER, Antete.Lista());
    curl_easy_setopt(C, CURLOPT_MIMEPOST, Mime);
    Curl.Executa("Mesajul nu a putut fi transmis", Secret);
}

} // namespace kpv
