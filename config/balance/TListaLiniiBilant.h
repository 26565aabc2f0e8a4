#pragma once
#include "config/balance/TFormulaBilant.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace kpv {

// One line of the balance sheet: its printed label, name, official row code ("01" to
// "47", empty for the asset headings), key (the BILANT row code) and the terms of its
// two cells.
struct TLinieBilant {
    TLinieBilant(std::string NrCrt, std::string Denumire, std::string CodRand, std::string Cheie,
                 const std::string& Zona)
        : NrCrt(std::move(NrCrt)), Denumire(std::move(Denumire)), CodRand(std::move(CodRand)), Cheie(std::move(Cheie)),
          Coloana1(Zona), Coloana2(Zona) {}

    std::string NrCrt;
    std::string Denumire;
    std::string CodRand;
    std::string Cheie;
    TFormulaBilant Coloana1; // balance at the start of the year
    TFormulaBilant Coloana2; // balance at the end of the period
};

// The built-in balance-sheet definition: 50 lines, ACTIVE to TCP, lines 1 to 24 in zone
// "A" and 25 to 50 in zone "P". Each user builds its own and drops it after use; it does
// not change once built. Line references stay valid while the list lives.
class TListaLiniiBilant {
public:
    TListaLiniiBilant();

    // Lines added from now on take this zone ("A" or "P").
    const std::string& Zona() const { return Zona_; }
    void SetZona(const std::string& Zona) { Zona_ = Zona; }

    // Appends a line with two empty formulas in the current zone. A key that is blank
    // after trimming becomes "9876" and the next number of the list's counter ("98761"
    // first).
    TLinieBilant& AdaugaLinie(const std::string& NrCrt, const std::string& Denumire, const std::string& CodRand,
                              const std::string& Cheie);

    int Count() const { return static_cast<int>(Linii_.size()); }
    // Throws std::out_of_range for an index outside 0..Count()-1.
    const TLinieBilant& Linie(int Index) const;
    // The line with that key, or nullptr.
    const TLinieBilant* CautaCheie(const std::string& Cheie) const;

private:
    std::string Zona_ = "A";
    int32_t ContorChei_ = 0;
    std::vector<std::unique_ptr<TLinieBilant>> Linii_;
};

} // namespace kpv
