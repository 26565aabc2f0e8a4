#include "core/bankfile/TCopiiDeSiguranta.h"

#include "core/bank/TBancaDeDate.h"
#include "core/bankfile/FisierBancaDeDate.h"
#include "core/bankfile/TSalvareVerificata.h"
#include "core/filesystem/TDosarDeschis.h"

#include <QDateTime>
#include <QString>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace kpv {

namespace fs = std::filesystem;

namespace {

constexpr std::size_t CopiiPastrate = 20;
constexpr std::size_t LungimeMarca = 12;

fs::path CaleFs(const std::string& Utf8) { return fs::path(std::u8string(Utf8.begin(), Utf8.end())); }

std::string Utf8(const fs::path& Cale) {
    const std::u8string Text = Cale.u8string();
    return std::string(Text.begin(), Text.end());
}

// A backup of the statement named NumeFisier: a 12-digit stamp followed by that name.
bool EsteCopie(const std::string& Nume, const std::string& NumeFisier) {
    return Nume.size() == LungimeMarca + NumeFisier.size() &&
           std::all_of(Nume.begin(), Nume.begin() + LungimeMarca, [](char C) { return C >= '0' && C <= '9'; }) &&
           Nume.compare(LungimeMarca, std::string::npos, NumeFisier) == 0;
}

// Keeps the newest backups of NumeFisier directly in Dosar, deleting the oldest ones with
// the second file each one's save left. Nothing else in the folder is touched, and nothing
// outside it: the names are deleted through the opened folder.
void PastreazaCeleMaiNoi(const kpv::TDosarDeschis& Dosar, const std::string& NumeFisier) {
    using TTip = kpv::TDosarDeschis::TTip;
    std::vector<std::string> Copii;
    for (const std::string& Nume : Dosar.Intrari())
        if (EsteCopie(Nume, NumeFisier) && Dosar.Tip(Nume) == TTip::Fisier)
            Copii.push_back(Nume);
    if (Copii.size() <= CopiiPastrate)
        return;
    // Same length, same ending: the order of the names is the order of the stamps.
    std::sort(Copii.begin(), Copii.end());
    for (std::size_t I = 0; I + CopiiPastrate < Copii.size(); ++I) {
        Dosar.StergeFisier(Copii[I]);
        const std::string Pereche = Copii[I] + FisierBancaDeDate::SufixCopieDeLucru;
        if (Dosar.Tip(Pereche) == TTip::Fisier)
            Dosar.StergeFisier(Pereche);
    }
}

} // namespace

void TCopiiDeSiguranta::Salveaza(const std::string& NumeFisier, const QDateTime& Momentul) {
    // Only saving the statement itself makes it unmodified.
    struct TGardaModificat {
        TBancaDeDate& Banca;
        bool Valoare;
        ~TGardaModificat() { Banca.SetModificat(Valoare); }
    } GardaModificat{Banca_, Banca_.Modificat()};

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
    const std::string DosarFisier = Utf8(Cale.parent_path());
    for (const TSlot& Slot : Sloturi) {
        // The slot folder is opened (made when missing) without following a link, before
        // anything is written or deleted in it; a link there is an error of this slot.
        const kpv::TDosarDeschis Dosar = kpv::DeschideDosar(DosarFisier.empty() ? "." : DosarFisier)
                                             .Sub(Slot.Dosar, kpv::TDosarDeschis::TCreare::Da);
        const std::string Marca =
            QString::asprintf("%04d%02d%02d%02d%02d", Data.year(), Data.month(), Data.day(), Slot.Ora, Slot.Minut)
                .toStdString();
        if (Dosar.Tip(Marca + Nume) == kpv::TDosarDeschis::TTip::Lipsa)
            TSalvareVerificata(Banca_).Salveaza(Dosar.CaleDe(Marca + Nume));
        PastreazaCeleMaiNoi(Dosar, Nume);
    }
}

} // namespace kpv
