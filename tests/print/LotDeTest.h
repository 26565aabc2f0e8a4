#pragma once
// LOT files for the tests, made and read with shapelib's plain functions: a table with the
// fields the export needs (values in a chosen numeric layout), a few records, and a
// reader that returns every live record's fields as the file holds them.
#include <shapefil.h>

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QString>

#include <gtest/gtest.h>

#include <cstdio>
#include <algorithm>
#include <filesystem>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

namespace kpv {

namespace testlot {

struct TAspect {
    int Latime;
    int Zecimale;
};

inline std::string Val(int I) { return (I < 10 ? "VAL0" : "VAL") + std::to_string(I); }

// Field name -> text; missing fields are left blank.
using TInregistrare = std::map<std::string, std::string>;

struct TCamp {
    std::string Nume;
    DBFFieldType Tip;
    int Latime;
    int Zecimale;
};

inline std::vector<TCamp> CampuriLOT(TAspect Valori) {
    std::vector<TCamp> C{{"TIPUNT", FTString, 2, 0},  {"CODSECT", FTString, 2, 0}, {"CODORD", FTString, 13, 0},
                         {"CODFORM", FTString, 2, 0}, {"TIPIND", FTString, 2, 0},  {"CODIND", FTString, 14, 0},
                         {"NRVAL", FTInteger, 2, 0}};
    for (int I = 1; I <= 15; ++I)
        C.push_back({Val(I), FTDouble, Valori.Latime, Valori.Zecimale});
    C.push_back({"OCTV", FTInteger, 1, 0});
    C.push_back({"OCTBL", FTString, 1, 0});
    return C;
}

// Creates the table at Cale (any name: it is made as a ".dbf" beside it, then renamed)
// with the fields and records given; records listed in Sterse are marked deleted.
// LanguageDriver 200 is the Windows Eastern European code page's.
inline void CreeazaLOT(const std::string& Cale, const std::vector<TCamp>& Campuri,
                       const std::vector<TInregistrare>& Inregistrari, const std::vector<int>& Sterse = {}) {
    const std::string Temporar = Cale + ".creare.dbf";
    DBFHandle H = DBFCreateEx(Temporar.c_str(), "LDID/200");
    if (!H)
        throw std::runtime_error("DBFCreate " + Temporar);
    for (const TCamp& C : Campuri)
        if (DBFAddField(H, C.Nume.c_str(), C.Tip, C.Latime, C.Zecimale) < 0)
            throw std::runtime_error("DBFAddField " + C.Nume);
    for (int R = 0; R < static_cast<int>(Inregistrari.size()); ++R) {
        for (int F = 0; F < static_cast<int>(Campuri.size()); ++F) {
            const TCamp& C = Campuri[static_cast<std::size_t>(F)];
            const auto Gasit = Inregistrari[static_cast<std::size_t>(R)].find(C.Nume);
            if (Gasit == Inregistrari[static_cast<std::size_t>(R)].end())
                DBFWriteNULLAttribute(H, R, F);
            else if (C.Tip == FTString)
                DBFWriteStringAttribute(H, R, F, Gasit->second.c_str());
            else
                DBFWriteDoubleAttribute(H, R, F, std::stod(Gasit->second));
        }
    }
    for (int R : Sterse)
        DBFMarkRecordDeleted(H, R, 1);
    DBFClose(H);
    std::filesystem::rename(Temporar, Cale);
}

inline void CreeazaLOT(const std::string& Cale, TAspect Valori, const std::vector<TInregistrare>& Inregistrari,
                       const std::vector<int>& Sterse = {}) {
    CreeazaLOT(Cale, CampuriLOT(Valori), Inregistrari, Sterse);
}

// The live records of the table at Cale, in file order, each field as stored (trimmed).
inline std::vector<TInregistrare> CitesteLOT(const std::string& Cale) {
    // A copy with a name shapelib's own open finds, so that no other file is read.
    const std::string Copie = Cale + ".citire.dbf";
    std::filesystem::copy_file(Cale, Copie, std::filesystem::copy_options::overwrite_existing);
    DBFHandle H = DBFOpen(Copie.c_str(), "rb");
    if (!H)
        throw std::runtime_error("DBFOpen " + Cale);
    std::vector<TInregistrare> Rezultat;
    const int Campuri = DBFGetFieldCount(H);
    for (int R = 0; R < DBFGetRecordCount(H); ++R) {
        if (DBFIsRecordDeleted(H, R))
            continue;
        TInregistrare& I = Rezultat.emplace_back();
        for (int F = 0; F < Campuri; ++F) {
            char Nume[XBASE_FLDNAME_LEN_READ + 1] = {};
            DBFGetFieldInfo(H, F, Nume, nullptr, nullptr);
            I[Nume] = DBFReadStringAttribute(H, R, F);
        }
    }
    DBFClose(H);
    std::filesystem::remove(Copie);
    return Rezultat;
}

inline std::string Cheie(const TInregistrare& I) {
    return I.at("CODFORM") + "." + I.at("TIPIND") + "." + I.at("CODIND");
}

inline std::map<std::string, TInregistrare> DupaCheie(const std::vector<TInregistrare>& Inregistrari) {
    std::map<std::string, TInregistrare> Harta;
    for (const TInregistrare& I : Inregistrari)
        Harta.emplace(Cheie(I), I);
    return Harta;
}

inline QByteArray Md5(const std::string& Cale) {
    QFile F(QString::fromStdString(Cale));
    if (!F.open(QIODevice::ReadOnly))
        return {};
    return QCryptographicHash::hash(F.readAll(), QCryptographicHash::Md5);
}

// Every file name in the folder, sorted.
inline std::vector<std::string> Fisiere(const std::string& Dosar) {
    std::vector<std::string> Nume;
    for (const auto& Intrare : std::filesystem::directory_iterator(Dosar))
        Nume.push_back(Intrare.path().filename().string());
    std::sort(Nume.begin(), Nume.end());
    return Nume;
}

} // namespace testlot

} // namespace kpv
