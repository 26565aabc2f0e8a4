#pragma once
// Finds, for each stored value of a statement file, the cell it goes to: the cell that the
// reference {row/column@table@unit} names when the bank compiles it tolerantly, or nothing
// when that reference would be dropped (a missing unit, table, row or column; several
// cells; a code the reference syntax cannot carry). Codes made only of letters, digits,
// "_" and "." (the table id also "/"), the unit not ".", are looked up directly, which
// gives the same cell as the compiled reference without building it; any other code is
// compiled tolerantly, once per distinct reference text for the localizer's life, the
// search stopping at the second cell it finds.
//
// Use: Unitatea once per unit section, Tabelul once per table, Linia once per row, then
// Celula for each column index of that row. The bank's units, tables and rows must not
// change between those calls. A cell returned is the bank's, or a compiled reference kept
// as long as the localizer; nothing of the bank is owned.
#include "core/cells/ICelulaDate.h"

#include <string>
#include <string_view>
#include <unordered_map>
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

private:
    static ICelulaDate* CelulaLa(const TLinieDate& Linie, int Coloana);
    ICelulaDate* CelulaPrinReferinta(int Index);
    PCelulaDate Compileaza(const std::string& Text) const;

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
    // Every reference text compiled so far and the cell it gave (null: the value drops).
    std::unordered_map<std::string, PCelulaDate> Compilate_;
};
