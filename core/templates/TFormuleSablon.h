#pragma once
// The formulas of a data template, parsed once for every table made from the template.
//
// Creating a table completes each reference of a formula into a full one (the row or
// column written, the cell's column or row, the table, the unit), prints the tree back and
// compiles the text. TFormulaSablon keeps the tree that such a text parses into, with each
// reference reduced to what the template wrote, so that a table's cells are made from it
// by binding the references to the table's rows and columns (TLegareFormula), with no text
// printed or parsed per cell. The cells are the ones the text gives.
//
// A formula whose text the binding cannot stand in for is marked so (SeLeaga false) and
// goes through the text: one that does not parse, one whose completed text parses into
// another shape, a line or column formula with a reference that holds '@' or '/' or is
// empty (completing it changes how the reference splits).
//
// Most line and column formulas are flat sums of single positions of their table; those
// are not bound per cell at all: TFormuleSablon::Forme gives their sums (TFormaSuma),
// shared by every table of the template, and the positions take them without a cell.
#include "core/bank/TFormaSuma.h"
#include "core/formula/TExpresie.h"
#include "core/formula/TReferintaDate.h"

#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace kpv {

class TSablonTabelDate;
class TTabelDate;

// A formula parsed as the template wrote it, whose references are completed and the tree
// printed again for each cell: the text the table creation compiles where it does not
// bind. Parse errors propagate from the constructor.
class TFormulaDeCompletat {
public:
    explicit TFormulaDeCompletat(const std::string& Text);
    ~TFormulaDeCompletat();

    // Sets every reference to Inainte + <as written> + Dupa and prints the tree.
    std::string Completeaza(const std::string& Inainte, const std::string& Dupa);

private:
    std::unique_ptr<TExpresie> Arbore_;
    TListaExpresiiRef Referinte_;
    std::vector<std::string> Scrise_;
};

class TFormulaSablon {
public:
    enum class TTip {
        Linie,      // references name rows of the table; the cell gives the column
        Coloana,    // references name columns; the cell gives the row
        Incrucisata // complete references; the unit's code is appended
    };

    TFormulaSablon(TTip Tip, std::string Text);
    ~TFormulaSablon();
    TFormulaSablon(const TFormulaSablon&) = delete;
    TFormulaSablon& operator=(const TFormulaSablon&) = delete;

    TTip Tip() const { return Tip_; }
    const std::string& Text() const { return Text_; }
    bool SeLeaga() const { return Arbore_ != nullptr; }

    // The tree the completed text parses into; its references hold what the template
    // wrote (lower-cased, as the lexer gives them). Only when SeLeaga.
    const TExpresie& Arbore() const { return *Arbore_; }
    int NumarReferinte() const { return static_cast<int>(Indexuri_.size()); }
    // The position of a reference node of Arbore among the tree's references.
    int IndexReferinta(const TExpresie& Nod) const { return Indexuri_.at(&Nod); }
    // A cross reference's row, column and table as its completed text splits, when they
    // hold no wildcard and the unit's code alone completes it: the same for every unit, so
    // the table creation looks them up without making the text. nullptr otherwise.
    const TReferintaDate* PartiIncrucisate(int Index) const {
        const auto& Parti = PartiIncrucisate_[static_cast<std::size_t>(Index)];
        return Parti ? &*Parti : nullptr;
    }

private:
    TTip Tip_;
    std::string Text_;
    std::unique_ptr<TExpresie> Arbore_;
    std::unordered_map<const TExpresie*, int> Indexuri_;
    std::vector<std::optional<TReferintaDate>> PartiIncrucisate_;
};

// A template's formulas by kind and position, each parsed on its first use and again
// when the template's text at that position has changed since; and the template sums
// (TFormeTabel) of its line and column formulas.
class TFormuleSablon {
public:
    TFormuleSablon();
    ~TFormuleSablon();
    TFormuleSablon(const TFormuleSablon&) = delete;
    TFormuleSablon& operator=(const TFormuleSablon&) = delete;

    // The parsed form of Text, the formula of the Index-th line, column or cross
    // reference of the template.
    const TFormulaSablon& Formula(TFormulaSablon::TTip Tip, int Index, const std::string& Text);

    // The line and column formulas of Sablon that are flat sums of "+" and "-" over
    // references each naming exactly one position of Tabel (a table just made from
    // Sablon, whose rows and columns every table of the template shares): their sums by
    // row and column index. Built for the first table and kept while the template's
    // formulas and their titles stay as they were.
    std::shared_ptr<const TFormeTabel> Forme(const TSablonTabelDate& Sablon, const TTabelDate& Tabel);

private:
    std::vector<std::unique_ptr<TFormulaSablon>> Dupa_[3];
    // What the forms were built from: per line and column its code, its formula (empty
    // for none) and the title the sum is named after.
    struct TSursaForme {
        std::string Cod;
        std::string Text;
        std::string Titlu;
    };
    std::vector<TSursaForme> SursaFormelor_;
    std::shared_ptr<const TFormeTabel> Forme_;
};

} // namespace kpv
