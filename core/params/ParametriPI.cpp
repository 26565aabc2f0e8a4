/*
 * Finds the parameter file among the program's arguments, follows its "fisier" entry to an
 * existing statement file, and writes the outcome of the checks back into the parameter file. The
 * overloads without arguments only fetch the command line and pass it on. Finding nothing is
 * reported by an empty string or false, while a parameter file that cannot be read or written
 * raises an exception.
 */
#include "core/params/ParametriPI.h"

#include <QCoreApplication>
#include <QStringList>

#include <algorithm>
#include <filesystem>

#include "core/params/TFisierParametri.h"

namespace kpv {

namespace fs = std::filesystem;

namespace {

// The result keeps its dot: "A.PI" gives ".pi". A file named just ".pi" has no extension for
// std::filesystem, so it does not match.
std::string ExtensieMica(const fs::path& Cale) {
    std::string Extensie = Cale.extension().string();
    std::transform(Extensie.begin(), Extensie.end(), Extensie.begin(),
                   [](char C) { return (C >= 'A' && C <= 'Z') ? char(C - 'A' + 'a') : C; });
    return Extensie;
}

bool EsteFisierCuExtensia(const fs::path& Cale, const char* Extensie) {
    std::error_code Ec;
    // With the error code overload, a path that cannot be examined counts as not being a file
    // instead of throwing.
    return fs::is_regular_file(Cale, Ec) && ExtensieMica(Cale) == Extensie;
}

std::string CaleAbsoluta(const fs::path& Cale) {
    std::error_code Ec;
    const fs::path Absoluta = fs::absolute(Cale, Ec);
    return Ec ? Cale.string() : Absoluta.string();
}

} // namespace

std::vector<std::string> ArgumenteleProgramului() {
    std::vector<std::string> Argumente;
    // QCoreApplication::arguments() needs a live application object, so its absence is handled as
    // an empty command line.
    if (QCoreApplication::instance() == nullptr)
        return Argumente;
    const QStringList Toate = QCoreApplication::arguments();
    for (qsizetype I = 1; I < Toate.size(); ++I)
        Argumente.push_back(Toate[I].toStdString());
    return Argumente;
}

std::string FisierParametriPI(const std::vector<std::string>& Argumente) {
    for (const auto& Argument : Argumente)
        if (!Argument.empty() && EsteFisierCuExtensia(fs::path(Argument), ".pi"))
            return Argument;
    return {};
}

std::string FisierParametriPI() { return FisierParametriPI(ArgumenteleProgramului()); }

std::string FisierBazaDinPI(const std::vector<std::string>& Argumente) {
    const std::string FisierPI = FisierParametriPI(Argumente);
    if (FisierPI.empty())
        return {};

    // Files written on Windows name the statement with backslashes.
    std::string Valoare = TFisierParametri::Incarca(FisierPI).Valoare("fisier");
    std::replace(Valoare.begin(), Valoare.end(), '\\', '/');
    if (Valoare.empty())
        return {};

    const fs::path Cale(Valoare);
    // A relative value is tried against the working directory first; the parameter file's folder
    // comes only in the second attempt.
    if (EsteFisierCuExtensia(Cale, ".kpv106"))
        return CaleAbsoluta(Cale);

    // Without a "/" rfind gives npos, and npos + 1 wraps to 0, so the whole value is taken.
    // "D:/x/b.kpv106" gives "b.kpv106", and a value ending in "/" gives an empty name.
    const std::string NumeFisier = Valoare.substr(Valoare.rfind('/') + 1);
    if (NumeFisier.empty())
        return {};
    // The parameter file's path is made absolute first, so that the result is absolute even when
    // the argument was a bare file name.
    const fs::path Alaturi = fs::path(CaleAbsoluta(fs::path(FisierPI))).parent_path() / NumeFisier;
    if (EsteFisierCuExtensia(Alaturi, ".kpv106"))
        return Alaturi.string();
    return {};
}

std::string FisierBazaDinPI() { return FisierBazaDinPI(ArgumenteleProgramului()); }

bool ScrieRezultatValidareInPI(int NumarErori, const std::vector<std::string>& Argumente) {
    if (FisierBazaDinPI(Argumente).empty())
        return false;
    const std::string FisierPI = FisierParametriPI(Argumente);
    // The whole file is loaded because Salveaza writes out all the lines held in memory; the two
    // entries are replaced, or appended if absent.
    TFisierParametri Parametri = TFisierParametri::Incarca(FisierPI);
    if (NumarErori != 0) {
        Parametri.SeteazaValoare("img", "2");
        Parametri.SeteazaValoare("info", "Exista " + std::to_string(NumarErori) + " corelatii cu eroare");
    } else {
        Parametri.SeteazaValoare("img", "3");
        Parametri.SeteazaValoare("info", "Fara erori");
    }
    Parametri.Salveaza(FisierPI);
    return true;
}

bool ScrieRezultatValidareInPI(int NumarErori) {
    return ScrieRezultatValidareInPI(NumarErori, ArgumenteleProgramului());
}

} // namespace kpv
