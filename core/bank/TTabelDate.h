#pragma once
// One data table of a unit: its id, its template, its sorted column list and its rows.
// The position of a column code in the sorted list is the column index of every row's
// slots, of stored cells and of the statement file.
#include "core/bank/TArenaBlocuri.h"
#include "core/bank/TListaLinieDate.h"

#include <cstddef>

#include <set>
#include <string>
#include <string_view>
#include <vector>

class ISablonTabelDate;
class TUnitate;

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

    // Memory for the slot block of a row made for this table, freed with the table.
    std::byte* AlocaBlocLinie(std::size_t Octeti) { return BlocuriLinii_.Aloca(Octeti); }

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
    // Before the rows, so that it outlives them.
    TArenaBlocuri BlocuriLinii_;
    TListaLinieDate Linii_;
};
