/*
 * Rebuilds the register of units from the folder tree. Reincarca lists the real folders of the
 * base, groups those whose names differ only by case, takes each group's name and code from its
 * first folder with a ".ui" file, then collects the imports of the whole group. Nothing is cached
 * between calls, so a change on disk shows only after the next Reincarca.
 */
#include "centralizer/register/TInfoPreluari.h"

#include <QString>

#include <algorithm>
#include <filesystem>

#include "centralizer/register/DosarCentralizare.h"
#include "core/filesystem/AppPaths.h"
#include "core/filesystem/FileSystem.h"
#include "core/servicii/TServicii.h"

namespace kpv {

namespace fs = std::filesystem;

namespace {

// The real folders directly inside Baza, grouped by name without regard to case; groups and
// their members in name order.
std::vector<std::vector<std::string>> DosareGrupate(const std::string& Baza) {
    std::vector<QString> Nume;
    std::error_code Ec;
    fs::directory_iterator It(fs::path(std::u8string(Baza.begin(), Baza.end())), Ec);
    if (Ec)
        return {};
    for (const fs::directory_entry& Intrare : It) {
        std::error_code Tip;
        // The type is that of the entry itself, so a link to a folder is skipped.
        if (Intrare.symlink_status(Tip).type() != fs::file_type::directory || Tip)
            continue;
        const std::u8string Text = Intrare.path().filename().u8string();
        Nume.push_back(
            QString::fromUtf8(reinterpret_cast<const char*>(Text.data()), static_cast<qsizetype>(Text.size())));
    }
    // Ignoring case first puts the names of one unit side by side, which the grouping below relies
    // on; the exact order then fixes which folder is first.
    std::sort(Nume.begin(), Nume.end(), [](const QString& A, const QString& B) {
        const int C = QString::compare(A, B, Qt::CaseInsensitive);
        return C != 0 ? C < 0 : A < B;
    });
    std::vector<std::vector<std::string>> Grupuri;
    QString Anterior;
    for (const QString& N : Nume) {
        // Comparing with the previous name is enough in sorted order: "CF12", "cf12", "cf7" give
        // the groups {"CF12", "cf12"} and {"cf7"}.
        if (Grupuri.empty() || QString::compare(N, Anterior, Qt::CaseInsensitive) != 0)
            Grupuri.emplace_back();
        Grupuri.back().push_back(JoinPath(Baza, N.toStdString()));
        Anterior = N;
    }
    return Grupuri;
}

// The folder's "info.ui", else the first ".ui" file below it; empty when there is none.
std::string FisierInfo(const std::string& Dosar) {
    const std::string Direct = JoinPath(Dosar, "info.ui");
    std::error_code Ec;
    // A link named "info.ui" is not regular here and falls through to the search.
    if (fs::symlink_status(fs::path(std::u8string(Direct.begin(), Direct.end())), Ec).type() == fs::file_type::regular)
        return Direct;
    const std::vector<std::string> Gasite = FindFilesByExt(Dosar, {"ui"});
    return Gasite.empty() ? std::string() : Gasite.front();
}

} // namespace

TInfoPreluari::TInfoPreluari(std::string Baza) : Baza_(Baza.empty() ? DosarDateCentralizare() : std::move(Baza)) {}

void TInfoPreluari::Reincarca() {
    Unitati_.Goleste();
    for (const std::vector<std::string>& Grup : DosareGrupate(Baza_)) {
        std::string CaleInfo;
        for (const std::string& Dosar : Grup) {
            CaleInfo = FisierInfo(Dosar);
            if (!CaleInfo.empty())
                break;
        }
        if (CaleInfo.empty())
            continue;
        auto Unitate = std::make_unique<TInfoUnitate>();
        Unitate->CitesteInfo(CaleInfo);
        // Takes the imports of every folder in the group, including those without a ".ui" file.
        for (const std::string& Dosar : Grup)
            Unitate->AdaugaPreluarile(Dosar);
        // Added only once fully read, so an exception above leaves no half-read unit in the list.
        Unitati_.Adauga(std::move(Unitate));
    }
}

namespace {

// Registru is built with an empty Baza, which its constructor replaces with
// DosarDateCentralizare().
struct TPreluariProgram final : TServicii::TParte {
    TInfoPreluari Registru;
};

} // namespace

TInfoPreluari& InfoPreluari() { return Servicii().Parte<TPreluariProgram>().Registru; }

} // namespace kpv
