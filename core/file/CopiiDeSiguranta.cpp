// Rotating backups of a statement file.
#include "core/bank/TBancaDeDate.h"
#include "core/file/FisierBancaDeDate.h"

#include <QDateTime>
#include <QString>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

constexpr std::size_t CopiiPastrate = 20;
constexpr std::size_t LungimeMarca = 12;

fs::path CaleFs(const std::string& Utf8) { return fs::path(std::u8string(Utf8.begin(), Utf8.end())); }

std::string Utf8(const fs::path& Cale) {
    const std::u8string Text = Cale.u8string();
    return std::string(Text.begin(), Text.end());
}

bool EsteFisierObisnuit(const fs::path& Cale) {
    std::error_code Eroare;
    return fs::symlink_status(Cale, Eroare).type() == fs::file_type::regular;
}

// A backup of the statement named NumeFisier: a 12-digit stamp followed by that name.
bool EsteCopie(const std::string& Nume, const std::string& NumeFisier) {
    return Nume.size() == LungimeMarca + NumeFisier.size() &&
           std::all_of(Nume.begin(), Nume.begin() + LungimeMarca, [](char C) { return C >= '0' && C <= '9'; }) &&
           Nume.compare(LungimeMarca, std::string::npos, NumeFisier) == 0;
}

// Keeps the newest backups of NumeFisier directly in Dosar, deleting the oldest ones with
// the second file each one's save left. Nothing else in the folder is touched.
void PastreazaCeleMaiNoi(const fs::path& Dosar, const std::string& NumeFisier) {
    std::vector<std::string> Copii;
    std::error_code Eroare;
    for (fs::directory_iterator Intrare(Dosar, Eroare), Sfarsit; !Eroare && Intrare != Sfarsit; Intrare.increment(Eroare)) {
        const std::string Nume = Utf8(Intrare->path().filename());
        if (EsteCopie(Nume, NumeFisier) && EsteFisierObisnuit(Intrare->path()))
            Copii.push_back(Nume);
    }
    if (Copii.size() <= CopiiPastrate)
        return;
    // Same length, same ending: the order of the names is the order of the stamps.
    std::sort(Copii.begin(), Copii.end());
    for (std::size_t I = 0; I + CopiiPastrate < Copii.size(); ++I) {
        fs::remove(Dosar / CaleFs(Copii[I]), Eroare);
        const fs::path Pereche = Dosar / CaleFs(Copii[I] + FisierBancaDeDate::SufixCopieDeLucru);
        if (EsteFisierObisnuit(Pereche))
            fs::remove(Pereche, Eroare);
    }
}

} // namespace

void TBancaDeDate::SalveazaCopiiDeSiguranta(const std::string& NumeFisier) {
    SalveazaCopiiDeSiguranta(NumeFisier, QDateTime::currentDateTime());
}

void TBancaDeDate::SalveazaCopiiDeSiguranta(const std::string& NumeFisier, const QDateTime& Momentul) {
    // Only saving the statement itself makes it unmodified.
    struct TGardaModificat {
        TBancaDeDate& Banca;
        bool Valoare;
        ~TGardaModificat() { Banca.SetModificat(Valoare); }
    } GardaModificat{*this, Modificat_};

    const fs::path Cale = CaleFs(NumeFisier);
    const std::string Nume = Utf8(Cale.filename());
    const QDate Data = Momentul.date();
    const int Ora = Momentul.time().hour();
    const int Minut = Momentul.time().minute();
    struct TSlot {
        const char* Dosar;
        int Ora;
        int Minut;
    };
    const TSlot Sloturi[] = {
        {"10minute", Ora, Minut < 10 ? 1 : Minut / 10 * 10},
        {"1ora", Ora, 0},
        {"1zi", 0, 0},
    };
    for (const TSlot& Slot : Sloturi) {
        const fs::path Dosar = Cale.parent_path() / Slot.Dosar;
        std::error_code Eroare;
        // A folder that cannot be made shows as the save's own error.
        fs::create_directories(Dosar, Eroare);
        const std::string Marca =
            QString::asprintf("%04d%02d%02d%02d%02d", Data.year(), Data.month(), Data.day(), Slot.Ora, Slot.Minut)
                .toStdString();
        const fs::path Copie = Dosar / CaleFs(Marca + Nume);
        if (!fs::exists(fs::symlink_status(Copie, Eroare)))
            SalveazaInFisier(Utf8(Copie));
        PastreazaCeleMaiNoi(Dosar, Nume);
    }
}
