/*
 * Looks up unit folders without regard to letter case, writes their "info.ui", and makes and
 * deletes folders of the data folder. Look-ups list the disk through std::filesystem; creating,
 * writing and deleting go through TDosarDeschis, whose EroareDosar becomes a std::runtime_error
 * with the user's text, or false for a deletion. TDosarTemporar joins both ends: its constructor
 * makes a randomly named folder and its destructor deletes it.
 */
#include "centralizer/register/DosarCentralizare.h"

#include <QRandomGenerator>
#include <QDir>
#include <QString>

#include <algorithm>
#include <filesystem>
#include <stdexcept>

#include "core/filesystem/AppPaths.h"
#include "core/filesystem/TDosarDeschis.h"

namespace kpv {

namespace fs = std::filesystem;

namespace {

// Goes through char8_t because a path built from a plain std::string would be read in the
// platform's narrow encoding, which need not be UTF-8.
fs::path CaleFs(const std::string& Utf8) { return fs::path(std::u8string(Utf8.begin(), Utf8.end())); }

std::string Utf8(const fs::path& Cale) {
    const std::u8string Text = Cale.u8string();
    return std::string(Text.begin(), Text.end());
}

// Folds only A to Z, whatever the locale, so the bytes of multi-byte UTF-8 letters pass unchanged.
std::string MiciAscii(std::string Text) {
    std::transform(Text.begin(), Text.end(), Text.begin(),
                   [](char C) { return (C >= 'A' && C <= 'Z') ? char(C - 'A' + 'a') : C; });
    return Text;
}

// The byte order breaks ties between names equal but for case ("CF12" before "cf12"), so the
// sorted order does not depend on how the disk lists them.
bool InainteDupaNume(const std::string& A, const std::string& B) {
    const int C = QString::compare(QString::fromStdString(A), QString::fromStdString(B), Qt::CaseInsensitive);
    return C != 0 ? C < 0 : A < B;
}

} // namespace

std::string DosarDateCentralizare() { return JoinPath(DataDir(), "DateCentralizare"); }

bool CodFiscalValid(std::string_view CodFiscal) {
    return !CodFiscal.empty() &&
           std::all_of(CodFiscal.begin(), CodFiscal.end(), [](char C) { return C >= '0' && C <= '9'; });
}

std::string FaraCaractereDeControl(std::string_view Text) {
    std::string Rezultat;
    Rezultat.reserve(Text.size());
    // The cast matters where char is signed: bytes from 0x80 up would be negative there, and the
    // letters with diacritics would be dropped.
    for (const char C : Text)
        if (static_cast<unsigned char>(C) >= 0x20 && C != 0x7F)
            Rezultat += C;
    return Rezultat;
}

TDosarUnitate CautaDosarUnitate(const std::string& Baza, const std::string& CodFiscal) {
    TDosarUnitate Rezultat;
    const std::string Cautat = "cf" + MiciAscii(CodFiscal);
    std::error_code Ec;
    fs::directory_iterator It(CaleFs(Baza), Ec);
    if (Ec)
        return Rezultat;
    std::vector<std::string> Altele;
    for (const fs::directory_entry& Intrare : It) {
        const std::string Nume = Utf8(Intrare.path().filename());
        if (MiciAscii(Nume) != Cautat)
            continue;
        // symlink_status does not follow links, so a link to a folder lands in Altele and blocks
        // the name.
        std::error_code Tip;
        if (Intrare.symlink_status(Tip).type() == fs::file_type::directory && !Tip)
            Rezultat.Dosare.push_back(Nume);
        else
            Altele.push_back(Nume);
    }
    std::sort(Rezultat.Dosare.begin(), Rezultat.Dosare.end(), InainteDupaNume);
    std::sort(Altele.begin(), Altele.end(), InainteDupaNume);
    // The bare names are sorted first and become paths only here.
    for (std::string& Nume : Rezultat.Dosare)
        Nume = JoinPath(Baza, Nume);
    if (!Altele.empty())
        Rezultat.Blocat = JoinPath(Baza, Altele.front());
    return Rezultat;
}

// With CR and LF removed, a name cannot add a line of its own: "A\r\nB=1" is written as "AB=1".
std::string ContinutInfoUnitate(const std::string& CodFiscal, const std::string& Denumire) {
    return "codfiscal=" + FaraCaractereDeControl(CodFiscal) + "\r\ndenumire=" + FaraCaractereDeControl(Denumire) +
           "\r\n";
}

void ScrieInfoUnitate(const std::string& Dosar, const std::string& CodFiscal, const std::string& Denumire) {
    const std::string Cale = JoinPath(Dosar, "info.ui");
    try {
        DeschideDosar(Dosar).ScrieFisier("info.ui", ContinutInfoUnitate(CodFiscal, Denumire));
    } catch (const EroareDosar&) {
        throw std::runtime_error("Nu pot scrie fisierul " + Cale);
    }
}

std::string NumeTemporarAleator() {
    QRandomGenerator& Generator = *QRandomGenerator::global();
    std::string Nume = std::to_string(Generator.bounded(10000));
    // Every draw adds at least one digit. Drawing 7, 52 and 9041 gives "7", "752", then "7529041".
    while (Nume.size() <= 3)
        Nume += std::to_string(Generator.bounded(10000));
    // Keeps the first digit and the last three: "7529041" becomes "729041", "79041", then "7041".
    while (Nume.size() > 4)
        Nume.erase(1, 1);
    return Nume;
}

std::string CreeazaDosarTemporar(const std::string& Baza, const std::string& Prefix) {
    // This first name is never created; it gives the error text a path if opening Baza already
    // fails.
    std::string Cale = JoinPath(Baza, Prefix + NumeTemporarAleator());
    try {
        const TDosarDeschis Dosar = DeschideDosar(Baza, TDosarDeschis::TCreare::Da);
        // CreeazaDosar reports false for a name that is already there: the folder we get is
        // always one we made, never one planted beforehand.
        for (int Incercare = 0; Incercare < 50; ++Incercare) {
            const std::string Nume = Prefix + NumeTemporarAleator();
            Cale = JoinPath(Baza, Nume);
            if (Dosar.CreeazaDosar(Nume))
                return Cale;
        }
    } catch (const EroareDosar&) {
    }
    // Reached after 50 names already taken or after any EroareDosar.
    throw std::runtime_error("Nu pot crea dosarul " + Cale);
}

// Cale_ is made from the member Baza_, since the parameter has been moved from; Baza_ must
// therefore stay declared before Cale_. If the creation throws, the destructor does not run.
TDosarTemporar::TDosarTemporar(std::string Baza, const std::string& Prefix)
    : Baza_(std::move(Baza)), Cale_(CreeazaDosarTemporar(Baza_, Prefix)) {}

TDosarTemporar::~TDosarTemporar() { StergeDosarDinCentralizare(Baza_, Cale_); }

bool StergeDosarDinCentralizare(const std::string& Baza, const std::string& Dosar) {
    const QString B = QDir::cleanPath(QString::fromStdString(Baza));
    const QString D = QDir::cleanPath(QString::fromStdString(Dosar));
    // The added "/" keeps a sibling out: "/d/Baza2" is not inside "/d/Baza". cleanPath has already
    // resolved "..", so "/d/Baza/../x" is compared as "/d/x" and refused.
    if (B.isEmpty() || !D.startsWith(B == QStringLiteral("/") ? B : B + QLatin1Char('/')) || D == B)
        return false;
    const QString Relativ = D.mid(B == QStringLiteral("/") ? 1 : B.size() + 1);
    // For "cf12/0042" the parent opened is "cf12" and the name deleted "0042"; without a "/" the
    // parent is Baza itself.
    const qsizetype Bara = Relativ.lastIndexOf(QLatin1Char('/'));
    try {
        // Every folder between the base and the one deleted is opened without following a
        // link, and the deletion works inside the opened parent.
        const TDosarDeschis Parinte(B.toStdString(), Bara < 0 ? std::string() : Relativ.left(Bara).toStdString());
        const std::string Nume = Relativ.mid(Bara + 1).toStdString();
        if (Parinte.Tip(Nume) != TDosarDeschis::TTip::Dosar)
            return false;
        Parinte.StergeArbore(Nume);
        return true;
    } catch (const EroareDosar&) {
        return false;
    }
}

} // namespace kpv
