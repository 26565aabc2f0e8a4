#pragma once
// One import of a unit as the register knows it, read from its "preluare.pi": the date, the
// outcome of the checks (text and icon), the statement and the parameter file.
#include <QDate>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace kpv {

// A ".pi" date "d.m.y": the text before the first "." is the day, the text between the first
// and the second "." the month, the rest the year, each a decimal number. Invalid (a null
// QDate) when the text is no such date ("31.02.2006", "abc", "").
QDate CitesteDataPreluare(std::string_view Text);

class TInfoPreluareUnitate {
public:
    // Reads the ".pi" file: "data", "info", "img" (2 when missing or not a number) and
    // "fisier" ("\" read as "/"); when no file is at that path, a file of its last component
    // beside the ".pi" is taken instead. A date that cannot be read leaves Data() invalid.
    // Throws EroareFisierParametri when the file cannot be read.
    void IncarcaDinFisier(const std::string& CaleParametri);

    // Invalid when the ".pi" holds no valid date.
    const QDate& Data() const { return Data_; }
    // "5 martie 2006", or "data necunoscuta".
    std::string DataAfisata() const;
    const std::string& Info() const { return Info_; }
    int IndexImagine() const { return IndexImagine_; }
    const std::string& FisierSituatie() const { return FisierSituatie_; }
    const std::string& FisierParametri() const { return FisierParametri_; }

private:
    QDate Data_;
    std::string Info_;
    int IndexImagine_ = 2;
    std::string FisierSituatie_;
    std::string FisierParametri_;
};

// A unit's imports, owned, in the order they were added until sorted.
class TListaInfoPreluareUnitate {
public:
    int Count() const { return static_cast<int>(Elemente_.size()); }
    TInfoPreluareUnitate& Item(int Index) const { return *Elemente_.at(static_cast<std::size_t>(Index)); }
    TInfoPreluareUnitate& Adauga(std::unique_ptr<TInfoPreluareUnitate> Preluare);
    // Oldest first; imports without a valid date come before all others; imports of one
    // date keep the order they had.
    void SorteazaDupaData();
    // The last in date order, or null without imports.
    TInfoPreluareUnitate* CeaMaiNoua() const { return Elemente_.empty() ? nullptr : Elemente_.back().get(); }

private:
    std::vector<std::unique_ptr<TInfoPreluareUnitate>> Elemente_;
};

} // namespace kpv
