#include "core/params/ParametriPI.h"

#include <QCoreApplication>
#include <QStringList>

#include <algorithm>
#include <filesystem>

#include "core/params/TFisierParametri.h"

namespace kpv {

namespace fs = std::filesystem;

namespace {

std::string ExtensieMica(const fs::path& cale) {
    std::string extensie = cale.extension().string();
    std::transform(extensie.begin(), extensie.end(), extensie.begin(),
                   [](char c) { return (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c; });
    return extensie;
}

bool EsteFisierCuExtensia(const fs::path& cale, const char* extensie) {
    std::error_code ec;
    return fs::is_regular_file(cale, ec) && ExtensieMica(cale) == extensie;
}

std::string CaleAbsoluta(const fs::path& cale) {
    std::error_code ec;
    const fs::path absoluta = fs::absolute(cale, ec);
    return ec ? cale.string() : absoluta.string();
}

} // namespace

std::vector<std::string> ArgumenteleProgramului() {
    std::vector<std::string> argumente;
    if (QCoreApplication::instance() == nullptr)
        return argumente;
    const QStringList toate = QCoreApplication::arguments();
    for (qsizetype i = 1; i < toate.size(); ++i)
        argumente.push_back(toate[i].toStdString());
    return argumente;
}

std::string FisierParametriPI(const std::vector<std::string>& argumente) {
    for (const auto& argument : argumente)
        if (!argument.empty() && EsteFisierCuExtensia(fs::path(argument), ".pi"))
            return argument;
    return {};
}

std::string FisierParametriPI() {
    return FisierParametriPI(ArgumenteleProgramului());
}

std::string FisierBazaDinPI(const std::vector<std::string>& argumente) {
    const std::string fisierPI = FisierParametriPI(argumente);
    if (fisierPI.empty())
        return {};

    // Files written on Windows name the statement with backslashes.
    std::string valoare = TFisierParametri::Incarca(fisierPI).Valoare("fisier");
    std::replace(valoare.begin(), valoare.end(), '\\', '/');
    if (valoare.empty())
        return {};

    const fs::path cale(valoare);
    if (EsteFisierCuExtensia(cale, ".kpv106"))
        return CaleAbsoluta(cale);

    const std::string numeFisier = valoare.substr(valoare.rfind('/') + 1);
    if (numeFisier.empty())
        return {};
    const fs::path alaturi = fs::path(CaleAbsoluta(fs::path(fisierPI))).parent_path() / numeFisier;
    if (EsteFisierCuExtensia(alaturi, ".kpv106"))
        return alaturi.string();
    return {};
}

std::string FisierBazaDinPI() {
    return FisierBazaDinPI(ArgumenteleProgramului());
}

bool ScrieRezultatValidareInPI(int numarErori, const std::vector<std::string>& argumente) {
    if (FisierBazaDinPI(argumente).empty())
        return false;
    const std::string fisierPI = FisierParametriPI(argumente);
    TFisierParametri parametri = TFisierParametri::Incarca(fisierPI);
    if (numarErori != 0) {
        parametri.SeteazaValoare("img", "2");
        parametri.SeteazaValoare("info", "Exista " + std::to_string(numarErori) + " corelatii cu eroare");
    } else {
        parametri.SeteazaValoare("img", "3");
        parametri.SeteazaValoare("info", "Fara erori");
    }
    parametri.Salveaza(fisierPI);
    return true;
}

bool ScrieRezultatValidareInPI(int numarErori) {
    return ScrieRezultatValidareInPI(numarErori, ArgumenteleProgramului());
}

} // namespace kpv
