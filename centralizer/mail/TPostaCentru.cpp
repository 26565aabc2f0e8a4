/*
 * Collects transmissions from the mailbox into a folder and later deletes messages by UIDL, each
 * in a POP3 session of its own. Citeste filters by UIDL, subject and size before it downloads a
 * message, then takes the attachment, inflates it and records either a file or a refusal. The
 * UIDLs it returns are what StergeDupaUidl matches in the later session. TListaDeSters keeps such
 * ids on disk between runs.
 */
#include "centralizer/mail/TPostaCentru.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>

#include "centralizer/mail/MesajPosta.h"
#include "centralizer/register/DosarCentralizare.h"
#include "core/filesystem/AppPaths.h"
#include "core/filesystem/FileSystem.h"
#include "core/filesystem/TDosarDeschis.h"
#include "net/Zlib.h"

#include <stdexcept>

namespace kpv {

namespace {

// Through the opened folder: no link is followed at the name or in a folder the program
// made under its data folder.
void ScrieFisier(const std::string& Cale, const std::string& Continut) {
    const QFileInfo Unde(QString::fromStdString(Cale));
    try {
        DeschideDosar(Unde.path().toStdString(), TDosarDeschis::TCreare::Da)
            .ScrieFisier(Unde.fileName().toStdString(), Continut);
    } catch (const EroareDosar& Eroare) {
        throw std::runtime_error("Nu pot scrie fisierul " + Cale + ": " + Eroare.what());
    }
}

// A UIDL is printable ASCII (RFC 1939); anything else is no usable id.
bool UidlValid(const std::string& Uidl) {
    // At most 70 characters, none of them a space or line break, so an id fits on one line of the
    // TListaDeSters file and reads back unchanged.
    if (Uidl.empty() || Uidl.size() > 70)
        return false;
    for (const unsigned char C : Uidl)
        if (C < 0x21 || C > 0x7E)
            return false;
    return true;
}

} // namespace

std::string TextRefuz(const TMesajRefuzat& Refuz) {
    std::string Text = "Mesajul " + std::to_string(Refuz.Mesaj);
    if (!Refuz.Expeditor.empty())
        Text += " de la " + Refuz.Expeditor;
    if (!Refuz.Subiect.empty())
        Text += ", subiectul \"" + Refuz.Subiect + "\"";
    return Text + ": " + Refuz.Motiv;
}

TPostaCentru::TPostaCentru(TSetariPOP3 Setari, TLimitePosta Limite, TClientPOP3::TCeas Ceas)
    : Setari_(std::move(Setari)), Limite_(Limite), Ceas_(std::move(Ceas)) {}

TRezultatPosta TPostaCentru::Citeste(const std::string& Dosar, const std::set<std::string>& Sari, const TStare& Stare) {
    TClientPOP3 Client(Setari_, Ceas_);
    const std::map<int, std::size_t> Dimensiuni = Client.Lista();
    const std::optional<std::map<int, std::string>> Iduri = Client.Uidl();
    TRezultatPosta Rezultat;
    const int Total = static_cast<int>(Dimensiuni.size());
    int K = 0;
    for (const auto& [Numar, Marime] : Dimensiuni) {
        // Counts places in the list, passed-over messages included: with mailbox numbers 1, 2 and
        // 5, message 5 is shown as 3/3.
        ++K;
        if (Stare)
            Stare("Citesc mesajul " + std::to_string(K) + "/" + std::to_string(Total));
        std::string Uidl;
        if (Iduri)
            if (const auto It = Iduri->find(Numar); It != Iduri->end() && UidlValid(It->second))
                Uidl = It->second;
        if (!Uidl.empty() && Sari.count(Uidl))
            continue;
        // Filled in as the headers become known, so that the handler below can name the sender and
        // subject whichever later step throws.
        TMesajRefuzat Refuz{Numar, {}, {}, {}};
        try {
            const TAntetMesaj Antet = CitesteAntetul(Client.Antet(Numar));
            Refuz.Expeditor = FaraCaractereDeControl(Antet.Expeditor);
            Refuz.Subiect = FaraCaractereDeControl(Antet.Subiect);
            if (!EsteSubiectTransmisie(Antet.Subiect))
                continue;
            // The size from LIST spares a useless download. It is only what the server states, so
            // Mesaj applies the same bound to the bytes that arrive.
            if (Marime > Limite_.MaximMesaj)
                throw std::runtime_error("Mesajul depaseste " + std::to_string(Limite_.MaximMesaj) +
                                         " octeti si nu a fost citit");
            const std::string Atasament =
                AtasamentulTransmisiei(Client.Mesaj(Numar, Limite_.MaximMesaj), Limite_.MaximMesaj);
            // Numbered by files kept, not by messages: after two kept and one refused, the next is
            // "3.kpv106".
            const std::string Nume = std::to_string(Rezultat.Fisiere.size() + 1) + ".kpv106";
            ScrieFisier(JoinPath(Dosar, "entry.z"), Atasament);
            // Inflating comes before the file is opened, so a damaged stream leaves "entry.z"
            // behind but no numbered file.
            ScrieFisier(JoinPath(Dosar, Nume), Dezarhiveaza(Atasament, Limite_.MaximSituatie));
            Rezultat.Fisiere.push_back({Nume, Refuz.Expeditor, Uidl, Numar});
        } catch (const EroarePOP3&) {
            // A broken session would fail for the remaining messages too, so it leaves the loop
            // and is not recorded as one message's refusal.
            throw;
        } catch (const std::exception& Eroare) {
            Refuz.Motiv = Eroare.what();
            Rezultat.Refuzate.push_back(std::move(Refuz));
        }
    }
    return Rezultat;
}

TRezultatStergere TPostaCentru::StergeDupaUidl(const std::set<std::string>& Uidl) {
    TClientPOP3 Client(Setari_, Ceas_);
    TRezultatStergere Rezultat;
    const std::optional<std::map<int, std::string>> Iduri = Client.Uidl();
    if (!Iduri) {
        Rezultat.AreUidl = false;
        Rezultat.Quit = Client.Incheie();
        return Rezultat;
    }
    // With ids a and b asked for and the server listing 1: b, 2: c, only message 1 gets a DELE and
    // Marcate is 1.
    for (const auto& [Numar, Id] : *Iduri)
        if (Uidl.count(Id)) {
            Client.Sterge(Numar);
            ++Rezultat.Marcate;
        }
    Rezultat.Quit = Client.Incheie();
    return Rezultat;
}

TListaDeSters::TListaDeSters(const std::string& Baza, const TSetariPOP3& Setari) {
    const QByteArray Cutie =
        QByteArray::fromStdString(Setari.Utilizator + "@" + Setari.Gazda + ":" + std::to_string(Setari.Port));
    // The hash turns any user and host into 32 hex digits that fit in a file name. Another user,
    // host or port gives another list.
    const QByteArray Rezumat = QCryptographicHash::hash(Cutie, QCryptographicHash::Md5).toHex();
    Cale_ = JoinPath(Baza, "posta-de-sters-" + Rezumat.toStdString() + ".txt");
}

std::set<std::string> TListaDeSters::Citeste() const {
    std::set<std::string> Uidl;
    QFile F(QString::fromStdString(Cale_));
    if (!F.open(QIODevice::ReadOnly))
        return Uidl;
    // The empty piece after the last line break fails UidlValid and drops out, as does a damaged
    // line.
    for (const QByteArray& Linie : F.readAll().split('\n'))
        if (const std::string Id = Linie.trimmed().toStdString(); UidlValid(Id))
            Uidl.insert(Id);
    return Uidl;
}

void TListaDeSters::Scrie(const std::set<std::string>& Uidl) const {
    if (Uidl.empty()) {
        DeleteFileForced(Cale_);
        return;
    }
    std::string Continut;
    for (const std::string& Id : Uidl)
        Continut += Id + "\n";
    ScrieFisier(Cale_, Continut);
}

} // namespace kpv
