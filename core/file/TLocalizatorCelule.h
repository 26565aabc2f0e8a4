#pragma once
// Finds, for each stored value of a statement file, the cell it goes to: the cell that the
// reference {row/column@table@unit} names when it is resolved tolerantly against the
// bank, or nothing when that reference would be dropped (a missing unit, table, row or
// column; several cells; a code the reference syntax cannot carry). Codes made only of
// letters, digits, "_" and "." (the table id also "/") are looked up directly, without
// building the reference; any other code goes through the reference's own splitting and
// wildcard matching, so that both give the same cells.
//
// Use: Unitatea once per unit section, Tabelul once per table, Linia once per row, then
// Celula for each column index of that row. The bank's units, tables and rows must not
// change between those calls. The cells are the bank's; nothing is owned.
#include "core/cells/ICelulaDate.h"

#include <string>
#include <string_view>
#include <vector>

class TBancaDeDate;
class TLinieDate;
class TTabelDate;
class TUnitate;

class TLocalizatorCelule {
public:
    explicit TLocalizatorCelule(TBancaDeDate& Banca);

    void Unitatea(const std::string& Cod);
    void Tabelul(const std::string& Id, const std::vector<std::string>& Coloane);
    void Linia(const std::string& Cod);
    // The cell for the Index-th column read for this table; nullptr when the value drops.
    ICelulaDate* Celula(int Index) {
        if (!Direct_)
            return CelulaPrinReferinta(Index);
        if (!LinieDirecta_)
            return nullptr;
        const int Pozitie = IndexuriColoane_[static_cast<std::size_t>(Index)];
        return Pozitie >= 0 ? CelulaLa(*LinieDirecta_, Pozitie) : nullptr;
    }

    // The cell the reference row/column@table@unit names, as above, for any codes.
    ICelulaDate* CautaPrinReferinta(std::string_view Linie, std::string_view Coloana, std::string_view Tabel,
                                    std::string_view Unitate);

private:
    static ICelulaDate* CelulaLa(const TLinieDate& Linie, int Coloana);
    ICelulaDate* CelulaPrinReferinta(int Index);
    // The tables that the table and unit parts of a split reference select, kept for the
    // last pair asked; false when the unit part names a unit that does not exist.
    bool TabeleCandidate(const std::string& Tabel, const std::string& Unitate);

    TBancaDeDate& Banca_;
    std::string CodUnitate_;
    TUnitate* UnitateDirecta_ = nullptr;
    bool UnitateSimpla_ = false;
    std::string IdTabel_;
    const std::vector<std::string>* Coloane_ = nullptr;
    TTabelDate* TabelDirect_ = nullptr;
    bool TabelSimplu_ = false;
    std::vector<int> IndexuriColoane_;
    std::string CodLinie_;
    TLinieDate* LinieDirecta_ = nullptr;
    int RandulLiniei_ = -1;
    bool Direct_ = false;

    std::string CheieCandidate_;
    bool UnitateGasita_ = false;
    std::vector<TTabelDate*> Candidate_;
};
