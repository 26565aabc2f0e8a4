#pragma once
// A unit of the centre's register: fiscal code and name from its "info.ui", its folders and
// its imports, oldest first.
#include "centralizer/register/TInfoPreluareUnitate.h"

#include <memory>
#include <string>
#include <vector>

namespace kpv {

class TInfoUnitate {
public:
    // Reads "codfiscal" and "denumire" (empty when missing) from the "info.ui" at CaleInfo,
    // then every ".pi" below its folder (AdaugaPreluarile) and sorts the imports by date.
    // Throws EroareFisierParametri when a file cannot be read.
    void IncarcaDinFisier(const std::string& CaleInfo);
    // Reads only "codfiscal" and "denumire".
    void CitesteInfo(const std::string& CaleInfo);
    // Appends the imports of every ".pi" below Dosar (sorted by name without regard to
    // case) and sorts them all by date. Dosar joins the unit's folders.
    void AdaugaPreluarile(const std::string& Dosar);

    const std::string& CodFiscal() const { return CodFiscal_; }
    const std::string& Denumire() const { return Denumire_; }
    // The unit's folders; the first is where new imports go.
    const std::vector<std::string>& Dosare() const { return Dosare_; }
    TListaInfoPreluareUnitate& Preluari() { return Preluari_; }
    const TListaInfoPreluareUnitate& Preluari() const { return Preluari_; }

private:
    std::string CodFiscal_;
    std::string Denumire_;
    std::vector<std::string> Dosare_;
    TListaInfoPreluareUnitate Preluari_;
};

class TListaInfoUnitate {
public:
    int Count() const { return static_cast<int>(Elemente_.size()); }
    TInfoUnitate& Item(int Index) const { return *Elemente_.at(static_cast<std::size_t>(Index)); }
    TInfoUnitate& Adauga(std::unique_ptr<TInfoUnitate> Unitate);
    void Goleste() { Elemente_.clear(); }

private:
    std::vector<std::unique_ptr<TInfoUnitate>> Elemente_;
};

} // namespace kpv
