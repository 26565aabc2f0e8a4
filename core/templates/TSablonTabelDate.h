#pragma once
// The data template of a statement table: its columns, its lines and the cells computed
// by formulas. TUnitate::AdaugaTabelDinSablon turns it into a table of one unit.
// Templates belong to the configurators and outlive every table made from them; a table
// keeps a pointer to its template (through ISablonTabelDate) without owning it.
//
// Formula conventions (the references are completed when a table is created):
// - line formula: every reference names a row of the same table, with or without
//   wildcards: {01}+{02}, {1*}; it computes its row in every column;
// - column formula: every reference names a column of the same row: {C1}+{C2}; it
//   computes its column in every row;
// - cross reference: complete references with the unit part left empty, such as
//   {NI/TOTAL@FT@}; it computes one cell and the unit's code is appended to each.
#include "core/bank/ISablonTabelDate.h"
#include "core/containers/TListaDetinuta.h"

#include <memory>
#include <string>

namespace kpv {

class TFormuleSablon;

struct TColoanaSablonTabelDate {
    std::string Cod;
    std::string Titlu;
    std::string Formula; // empty when the column is stored
};

struct TLinieSablonTabelDate {
    std::string Cod;
    std::string Titlu;
    std::string Formula; // empty when the line is stored
};

struct TReferintaIncrucisata {
    std::string CodLinie;
    std::string CodColoana;
    std::string Formula;
};

class TListaColoaneSablonTabelDate : public TListaDetinuta<TColoanaSablonTabelDate> {
public:
    // std::out_of_range outside the list.
    TColoanaSablonTabelDate& Coloana(int Index) const { return ElementLa(Index); }
};

class TListaLiniiSablonTabelDate : public TListaDetinuta<TLinieSablonTabelDate> {
public:
    // std::out_of_range outside the list.
    TLinieSablonTabelDate& Linie(int Index) const { return ElementLa(Index); }
};

class TListaReferinteIncrucisate : public TListaDetinuta<TReferintaIncrucisata> {
public:
    // std::out_of_range outside the list.
    TReferintaIncrucisata& Referinta(int Index) const { return ElementLa(Index); }
};

class TSablonTabelDate : public ISablonTabelDate {
public:
    TSablonTabelDate();
    ~TSablonTabelDate() override;
    TSablonTabelDate(const TSablonTabelDate&) = delete;
    TSablonTabelDate& operator=(const TSablonTabelDate&) = delete;

    // Each appends one item to its list and returns it.
    TColoanaSablonTabelDate& AdaugaColoana(std::string Cod, std::string Titlu, std::string Formula = {});
    TLinieSablonTabelDate& AdaugaLinie(std::string Cod, std::string Titlu, std::string Formula = {});
    TReferintaIncrucisata& AdaugaReferintaIncrucisata(std::string CodLinie, std::string CodColoana,
                                                      std::string Formula);

    // The title of the first line whose code equals Cod exactly (letter case counts),
    // or Cod itself when there is none.
    std::string TitluLinie(const std::string& Cod) const;

    TListaColoaneSablonTabelDate Coloane;
    TListaLiniiSablonTabelDate Linii;
    TListaReferinteIncrucisate ReferinteIncrucisate;

    int NumarColoaneSablon() const override { return Coloane.Count(); }
    const std::string& CodColoanaSablon(int Index) const override { return Coloane.Coloana(Index).Cod; }
    const std::string& TitluColoanaSablon(int Index) const override { return Coloane.Coloana(Index).Titlu; }
    int NumarLiniiSablon() const override { return Linii.Count(); }
    const std::string& CodLinieSablon(int Index) const override { return Linii.Linie(Index).Cod; }
    const std::string& TitluLinieSablon(int Index) const override { return Linii.Linie(Index).Titlu; }

    // The formulas above parsed once for all the tables made from the template (each
    // again when its text changes); the table creation binds them to each table.
    TFormuleSablon& Formule() const;

private:
    mutable std::unique_ptr<TFormuleSablon> Formule_;
};

} // namespace kpv
