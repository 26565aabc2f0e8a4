#pragma once
// A reporting unit: its identity texts, its tables and its configuration records.
#include "core/bank/TListaConfiguratieGUID.h"
#include "core/bank/TListaTabelDate.h"

#include <QObject>
#include <QPointer>

#include <set>
#include <string>
#include <vector>

namespace kpv {

class TBancaDeDate;
class TSablonTabelDate;
class TCititorFlux;
class TScriitorFlux;

class TUnitate {
public:
    explicit TUnitate(TBancaDeDate* Banca = nullptr);
    ~TUnitate();
    TUnitate(const TUnitate&) = delete;
    TUnitate& operator=(const TUnitate&) = delete;

    TBancaDeDate* Banca() const { return Banca_; }

    const std::string& Cod() const { return Cod_; }
    // Only before the unit is added to its list: the list indexes the code.
    void SetCod(std::string Cod) { Cod_ = std::move(Cod); }

    TListaTabelDate& Tabele() { return Tabele_; }
    const TListaTabelDate& Tabele() const { return Tabele_; }
    TListaConfiguratieGUID& Configuratii() { return Configuratii_; }
    const TListaConfiguratieGUID& Configuratii() const { return Configuratii_; }

    // In the order of the statement file.
    std::string Denumire;
    std::string CodFiscal;
    std::string CodCAEN;
    std::string Director;
    std::string SefFinanciar;
    std::string Antet1;
    std::string Antet2;
    std::string Antet3;

    // The record a window hangs on the unit; not owned, and cleared by itself when the
    // record goes. Null in banks that no window shows.
    QPointer<QObject> EtichetaUI;

    // Creates the table Id from a template, with stored cells everywhere and the
    // template's formulas compiled into it, unless the unit already has a table Id (then
    // nothing happens, so configurators may run any number of times). The unit must
    // belong to a bank. Errors: a repeated line code ("Tabelul include deja o linie cu
    // codul <COD>") leaves no table; a formula error propagates after the table was added,
    // with the formulas compiled before it in place. TTabelDinSablon does the work.
    void AdaugaTabelDinSablon(const std::string& Id, const TSablonTabelDate& Sablon, const std::string& Titlu);
    // The unit record of the statement file: the header "TUnitate/3", the code, the eight
    // texts above in order, then the configuration block. Citeste also takes the older
    // headers "TUnitate" (the code only; the name becomes "Cod " and the code) and
    // "TUnitate/2" (code and name), leaving the other texts empty; it sets the code, so it
    // runs before the unit is added to its list.
    // Errors: "Invalid stream" for another header, and the stream's own errors.
    // TInregistrareUnitate does the work.
    void Citeste(TCititorFlux& Flux);
    void Scrie(TScriitorFlux& Flux) const;

    // Zeroes every stored value of every row of every table, straight in the rows'
    // slots: the modified flag and the rounding mode play no part.
    void GolesteValorile();
    // TTabelDate::ListeazaDefinitia of every table, in order.
    void ListeazaTabelele(std::set<std::string>& Vazute, std::vector<std::string>& Iesire) const;

private:
    TBancaDeDate* Banca_;
    std::string Cod_;
    TListaTabelDate Tabele_;
    TListaConfiguratieGUID Configuratii_;
};

} // namespace kpv
