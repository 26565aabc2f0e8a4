#include "centralizer/register/DosarCentralizare.h"

#include <QRandomGenerator>
#include <QSaveFile>
#include <QString>

#include <algorithm>
#include <filesystem>
#include <stdexcept>

#include "core/util/AppPaths.h"
#include "core/util/WinFiles.h"

namespace fs = std::filesystem;

namespace kpv {

namespace {

fs::path CaleFs(const std::string& Utf8) { return fs::path(std::u8string(Utf8.begin(), Utf8.end())); }

std::string Utf8(const fs::path& Cale) {
    const std::u8string Text = Cale.u8string();
    return std::string(Text.begin(), Text.end());
}

std::string MiciAscii(std::string Text) {
    std::transform(Text.begin(), Text.end(), Text.begin(),
                   [](char C) { return (C >= 'A' && C <= 'Z') ? char(C - 'A' + 'a') : C; });
    return Text;
}

bool InainteDupaNume(const std::string& A, const std::string& B) {
    const int C = QString::compare(QString::fromStdString(A), QString::fromStdString(B), Qt::CaseInsensitive);
    return C != 0 ? C < 0 : A < B;
}

// True when Cale lies below Baza, component by component (not Baza itself).
bool EsteInauntru(const fs::path& Baza, const fs::path& Cale) {
    auto B = Baza.begin();
    auto C = Cale.begin();
    for (; B != Baza.end(); ++B, ++C) {
        if (B->empty() && std::next(B) == Baza.end())
            break; // a final "/" of the base
        if (C == Cale.end() || *B != *C)
            return false;
    }
    return C != Cale.end() && !C->empty();
}

} // namespace

std::string DosarDateCentralizare() { return JoinPath(DataDir(), "DateCentralizare"); }

bool CodFiscalValid(std::string_view CodFiscal) {
    return !CodFiscal.empty() && std::all_of(CodFiscal.begin(), CodFiscal.end(), [](char C) { return C >= '0' && C <= '9'; });
}

std::string FaraCaractereDeControl(std::string_view Text) {
    std::string Rezultat;
    Rezultat.reserve(Text.size());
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
        std::error_code Tip;
        if (Intrare.symlink_status(Tip).type() == fs::file_type::directory && !Tip)
            Rezultat.Dosare.push_back(Nume);
        else
            Altele.push_back(Nume);
    }
    std::sort(Rezultat.Dosare.begin(), Rezultat.Dosare.end(), InainteDupaNume);
    std::sort(Altele.begin(), Altele.end(), InainteDupaNume);
    for (std::string& Nume : Rezultat.Dosare)
        Nume = JoinPath(Baza, Nume);
    if (!Altele.empty())
        Rezultat.Blocat = JoinPath(Baza, Altele.front());
    return Rezultat;
}

void ScrieInfoUnitate(const std::string& Dosar, const std::string& CodFiscal, const std::string& Denumire) {
    const std::string Cale = JoinPath(Dosar, "info.ui");
    const std::string Continut = "codfiscal=" + FaraCaractereDeControl(CodFiscal) + "\r\ndenumire=" +
                                 FaraCaractereDeControl(Denumire) + "\r\n";
    QSaveFile Fisier(QString::fromStdString(Cale));
    if (!Fisier.open(QIODevice::WriteOnly) ||
        Fisier.write(Continut.data(), static_cast<qint64>(Continut.size())) != static_cast<qint64>(Continut.size()) ||
        !Fisier.commit())
        throw std::runtime_error("Nu pot scrie fisierul " + Cale);
}

std::string NumeTemporarAleator() {
    QRandomGenerator& Generator = *QRandomGenerator::global();
    std::string Nume = std::to_string(Generator.bounded(10000));
    while (Nume.size() <= 3)
        Nume += std::to_string(Generator.bounded(10000));
    while (Nume.size() > 4)
        Nume.erase(1, 1);
    return Nume;
}

std::string CreeazaDosarTemporar(const std::string& Baza, const std::string& Prefix) {
    std::error_code Ec;
    fs::create_directories(CaleFs(Baza), Ec);
    std::string Cale;
    // create_directory reports false for a name that is already there: the folder we get is
    // always one we made, never one planted beforehand.
    for (int Incercare = 0; Incercare < 50; ++Incercare) {
        Cale = JoinPath(Baza, Prefix + NumeTemporarAleator());
        std::error_code Eroare;
        if (fs::create_directory(CaleFs(Cale), Eroare) && !Eroare)
            return Cale;
        if (Eroare && Eroare != std::errc::file_exists)
            break;
    }
    throw std::runtime_error("Nu pot crea dosarul " + Cale);
}

TDosarTemporar::TDosarTemporar(std::string Baza, const std::string& Prefix)
    : Baza_(std::move(Baza)), Cale_(CreeazaDosarTemporar(Baza_, Prefix)) {}

TDosarTemporar::~TDosarTemporar() { StergeDosarDinCentralizare(Baza_, Cale_); }

bool StergeDosarDinCentralizare(const std::string& Baza, const std::string& Dosar) {
    std::error_code Ec;
    const fs::path BazaReala = fs::weakly_canonical(CaleFs(Baza), Ec);
    if (Ec)
        return false;
    const fs::path Cale = CaleFs(Dosar).lexically_normal();
    fs::path Nume = Cale.filename();
    fs::path Parinte = Cale.parent_path();
    if (Nume.empty()) { // "x/"
        Nume = Parinte.filename();
        Parinte = Parinte.parent_path();
    }
    if (Nume.empty() || Nume == "." || Nume == "..")
        return false;
    const fs::path ParinteReal = fs::weakly_canonical(Parinte.empty() ? fs::path(".") : Parinte, Ec);
    if (Ec)
        return false;
    const fs::path Tinta = ParinteReal / Nume;
    if (!EsteInauntru(BazaReala, Tinta))
        return false;
    if (fs::symlink_status(Tinta, Ec).type() != fs::file_type::directory)
        return false;
    DeleteFolderTree(Utf8(Tinta));
    return true;
}

} // namespace kpv
