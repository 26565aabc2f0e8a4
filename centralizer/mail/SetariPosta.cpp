/*
 * Moves the mail import's options between QSettings and the structs that the POP3 client and the
 * mailbox reader take. Loading gives missing numbers a default. The password travels apart: it is
 * read from its own file, and saving does not touch it.
 */
#include "centralizer/mail/SetariPosta.h"

#include <QDir>
#include <QSettings>

#include "core/filesystem/AppPaths.h"
#include "core/filesystem/TFisierParola.h"

namespace kpv {

TFisierParola FisierParolaPOP3() { return TFisierParola::LangaSetari("pop3.secret"); }

namespace {

std::size_t Octeti(const QSettings& S, const char* Cheie, std::size_t Implicit) {
    bool Bun = false;
    const qulonglong V = S.value(QLatin1String(Cheie)).toULongLong(&Bun);
    // A missing key, text that is no number and 0 all give Implicit, so a limit never becomes zero
    // bytes.
    return Bun && V > 0 ? static_cast<std::size_t>(V) : Implicit;
}

} // namespace

TSetariPOP3 SetariPOP3Salvate() {
    const QSettings S;
    TSetariPOP3 Setari;
    Setari.Gazda = S.value(QStringLiteral("pop3/host")).toString().trimmed().toStdString();
    Setari.Port = S.value(QStringLiteral("pop3/port"), 110).toInt();
    // Derived from the port and not stored: 995 gives true, 110 gives false.
    Setari.TlsImplicit = Setari.Port == TSetariPOP3::PortPop3s;
    Setari.PermiteParolaInClar = S.value(QStringLiteral("pop3/allowPlainLogin"), false).toBool();
    Setari.Utilizator = S.value(QStringLiteral("pop3/user")).toString().toStdString();
    Setari.FisierCA = PathSetting("pop3/caFile");
    const int Secunde = S.value(QStringLiteral("pop3/readTimeout"), 60).toInt();
    // Unreadable text reads as 0 and becomes 60 s too; a limit of zero would count as reached at
    // the first idle check.
    Setari.TimpCitire = std::chrono::seconds(Secunde > 0 ? Secunde : 60);
    const TFisierParola Parola = FisierParolaPOP3();
    if (Parola.Exista())
        Setari.Parola = Parola.Citeste();
    return Setari;
}

TLimitePosta LimitePostaSalvate() {
    const QSettings S;
    TLimitePosta Limite;
    Limite.MaximMesaj = Octeti(S, "import/maxMessageBytes", Limite.MaximMesaj);
    Limite.MaximSituatie = Octeti(S, "import/maxStatementBytes", Limite.MaximSituatie);
    return Limite;
}

void SalveazaSetariPOP3(const TSetariPOP3& Setari) {
    QSettings S;
    S.setValue(QStringLiteral("pop3/host"), QString::fromStdString(Setari.Gazda));
    S.setValue(QStringLiteral("pop3/port"), Setari.Port);
    S.setValue(QStringLiteral("pop3/user"), QString::fromStdString(Setari.Utilizator));
    S.setValue(QStringLiteral("pop3/caFile"), QDir::cleanPath(QString::fromStdString(Setari.FisierCA)));
    S.setValue(QStringLiteral("pop3/allowPlainLogin"), Setari.PermiteParolaInClar);
}

} // namespace kpv
