#pragma once
// One data table of a unit: its id, its template, its sorted column list and its rows.
// The position of a column code in the sorted list is the column index of every row's
// slots, of stored cells and of the statement file.
#include "core/bank/TArenaBlocuri.h"
#include "core/bank/TListaLinieDate.h"
#include "core/cells/Currency.h"

#include <cstddef>
#include <memory>

#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace kpv {

class ISablonTabelDate;
class TMemorieTabele;
class TUnitate;
struct TFormeTabel;

class TTabelDate;

// Keeps the computed values of a table's positions for its life (see
// TTabelDate::ValoareRetinuta); one at a time per table.
class TRetinereValori {
public:
    explicit TRetinereValori(const TTabelDate& Tabel);
    ~TRetinereValori();
    TRetinereValori(const TRetinereValori&) = delete;
    TRetinereValori& operator=(const TRetinereValori&) = delete;

private:
    const TTabelDate& Tabel_;
};

class TTabelDate {
public:
    // Sablon may be nullptr (no column titles, nothing to list).
    TTabelDate(TUnitate* Unitate, std::string Id, const ISablonTabelDate* Sablon, std::string Titlu);
    ~TTabelDate();
    TTabelDate(const TTabelDate&) = delete;
    TTabelDate& operator=(const TTabelDate&) = delete;

    TUnitate* Unitate() const { return Unitate_; }
    const ISablonTabelDate* Sablon() const { return Sablon_; }

    const std::string& Id() const { return Id_; }
    // Only before the table is added to its unit: the unit indexes the id.
    void SetId(std::string Id) { Id_ = std::move(Id); }

    // The column codes, sorted without regard to case.
    const std::vector<std::string>& Coloane() const { return Coloane_; }
    int NumarColoane() const { return static_cast<int>(Coloane_.size()); }
    // std::out_of_range outside the list.
    const std::string& Coloana(int Index) const;
    // Inserts the code in sorted place unless it is already there (without regard to
    // case) and returns its index. Columns are added before the first row: inserting
    // one would move the indexes rows already use, so that raises std::logic_error.
    int AdaugaColoana(std::string_view Cod);
    // The index of a column code compared without regard to case; -1 when absent.
    int IndexColoana(std::string_view Cod) const;

    // The template sums the table's positions may take (TLinieDate::PuneFormaSablon):
    // shared with the other tables of its template; null when it has none.
    const TFormeTabel* Forme() const { return Forme_.get(); }
    void SetForme(std::shared_ptr<const TFormeTabel> Forme) { Forme_ = std::move(Forme); }

    // While TRetinereValori holds the table, the value of each of its positions that does
    // not hold a stored value, once read, is kept and read again: a statement's write
    // reads every such value, and a total reads the totals below it, which it would
    // otherwise compute again for each total above them. Nothing may write the bank then.
    bool ValoareRetinuta(const TLinieDate& Linie, int Coloana, Currency& Valoare) const;
    void RetineValoare(const TLinieDate& Linie, int Coloana, Currency Valoare) const;

    // Memory for a row made for this table (not zero-filled: the row is constructed in it)
    // and for its slot block (zero-filled), freed with the table. The rows lie side by
    // side, and so do their slot blocks: a walk over the codes or down a column stays close.
    std::byte* AlocaLinie(std::size_t Octeti) { return ObiecteLinii_.Aloca(Octeti); }
    std::byte* AlocaBlocLinie(std::size_t Octeti) { return BlocuriLinii_.Aloca(Octeti); }
    // Room, in one piece each, for Linii rows of Sloturi slots and their slot blocks: for
    // the table creation, which knows them.
    void RezervaLinii(int Linii, int Sloturi);

    TListaLinieDate& Linii() { return Linii_; }
    const TListaLinieDate& Linii() const { return Linii_; }

    std::string Titlu;

    // The title, or the id when the title is empty.
    std::string TitluAfisat() const;
    // The template title of the column at Index (codes compared trimmed and in lower
    // case, first match in template order), or the column code when none matches.
    std::string TitluColoana(int Index) const;
    // Appends the table's definition (columns and lines of its template) to Iesire unless
    // Vazute already holds the id, which is then added to Vazute.
    void ListeazaDefinitia(std::set<std::string>& Vazute, std::vector<std::string>& Iesire) const;

private:
    TUnitate* Unitate_;
    const ISablonTabelDate* Sablon_;
    std::string Id_;
    std::vector<std::string> Coloane_;
    std::shared_ptr<const TFormeTabel> Forme_;
    friend class TRetinereValori;
    struct TValoriRetinute;
    mutable std::unique_ptr<TValoriRetinute> Retinute_;
    // Before the rows, so that they outlive them: the bank's table memory, when the table
    // has a bank, and the pieces of the rows.
    std::shared_ptr<TMemorieTabele> Memorie_;
    TArenaBlocuri ObiecteLinii_;
    TArenaBlocuri BlocuriLinii_;
    TListaLinieDate Linii_;
};

} // namespace kpv
