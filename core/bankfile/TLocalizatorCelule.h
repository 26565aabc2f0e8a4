#pragma once
// Finds, for each stored value of a statement file, the cell it goes to: the cell that the
// reference {row/column@table@unit} names when the bank compiles it tolerantly, or nothing
// when that reference would be dropped (a missing unit, table, row or column; several
// cells; a code the reference syntax cannot carry). Codes made only of letters, digits,
// "_" and "." (the table id also "/"), the unit not ".", are looked up directly, which
// gives the same cell as the compiled reference without building it; any other code is
// compiled tolerantly, once per distinct reference text for the localizer's life. A value
// goes to a cell only when its reference names exactly one position and raises nothing,
// which does not depend on the order of the search: codes with wildcards are searched
// through sorted indexes of the unit's table ids and of each table's row codes (made on
// first need), the search stopping at the second position it finds.
//
// Use: Unitatea once per unit section, Tabelul once per table, Linia once per row, then
// Pune for each column index of that row. The bank's units, tables and rows must not
// change between those calls. Compiled references are kept as long as the localizer;
// nothing of the bank is owned.
#include "core/bank/TBancaDeDate.h"
#include "core/bank/TLinieDate.h"
#include "core/cells/HelperRotunjiri.h"
#include "core/cells/ICelulaDate.h"

#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace kpv {

struct TReferintaDate;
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
    // Places the value read for the Index-th column of this table: a stored value goes
    // into its slot as its cell's write would; a cell that is read-only, or no cell, drops
    // it. The errors of the cell's write pass through.
    void Pune(int Index, Currency Valoare) {
        if (!Direct_) {
            PuneInCelula(CelulaPrinReferinta(Index), Valoare);
            return;
        }
        if (!LinieDirecta_)
            return;
        const int Pozitie = IndexuriColoane_[static_cast<std::size_t>(Index)];
        if (Pozitie < 0)
            return;
        if (LinieDirecta_->EsteStocata(Pozitie)) {
            // What the stored cell's write does, the row's bank being this one.
            if (!ModRotunjire()) {
                LinieDirecta_->SetValoareDirect(Pozitie, Valoare);
                Banca_.SetModificat(true);
            }
        } else if (!LinieDirecta_->EsteFormaSablon(Pozitie)) {
            // A template sum is read-only: its value drops without its cell being made.
            PuneInCelula(LinieDirecta_->CelulaPtr(Pozitie), Valoare);
        }
    }

private:
    static void PuneInCelula(ICelulaDate* Celula, Currency Valoare) {
        if (Celula && !Celula->EsteReadOnly())
            Celula->SetValoare(Valoare);
    }
    ICelulaDate* CelulaPrinReferinta(int Index);
    PCelulaDate Compileaza(const std::string& Text);
    // The one position a reference's parts name, or null (none, several, or an error).
    PCelulaDate Pozitie(const TReferintaDate& Parti);

    // Codes trimmed and lower-cased, sorted, with their items: the candidates for a
    // pattern are those that begin with its letters before the first '*', '?' or '/'.
    template <class T>
    using TIndex = std::vector<std::pair<std::string, T*>>;
    template <class T, class TLista>
    static const TIndex<T>& Index(std::unordered_map<const void*, TIndex<T>>& Indexuri, const void* Cheie,
                                  const TLista& Lista);
    // The items of Lista (a unit's tables or a table's rows) that Cod names: the one of
    // that code, or those a pattern matches.
    template <class T, class TLista>
    static void Numite(std::unordered_map<const void*, TIndex<T>>& Indexuri, const void* Cheie, const TLista& Lista,
                       const std::string& Cod, std::vector<T*>& Gasite);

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
    std::unordered_map<const void*, TIndex<TTabelDate>> IndexTabele_;
    std::unordered_map<const void*, TIndex<TLinieDate>> IndexLinii_;
};

} // namespace kpv
