#pragma once
// Writes the current unit of a data bank into the finance administration's LOT file: one
// record per indicator, keyed by form code, indicator type and indicator code, carrying up
// to fifteen values read through formula references of the current unit.
//
// The file is read, then rewritten through a copy that replaces it only when complete
// (TRescriereLOT): every failure leaves the file as it was, byte for byte. Keys the file
// held that the export does not write come back, in file order, with their old codes and
// NRVAL and all values 0. Records marked deleted play no part and are not carried over.
// Values go into the fields exactly, rounded half away from zero where a field has fewer
// than four decimals (ValoareDBF.h).
//
// Tables without a rule, and the arrears table of source 11, are reported through the
// dialog service (one warning each) and the export goes on.
#include "core/cells/Currency.h"
#include "print/lot/TInregistrareLOT.h"

#include <memory>
#include <set>
#include <string>
#include <vector>

namespace kpv {

class TBancaDeDate;
class TRescriereLOT;
class TTabelLOT;
class TUnitate;

class IDialogService;

class TExportLOT {
public:
    TExportLOT(TBancaDeDate& Banca, kpv::IDialogService& Mesaje);
    virtual ~TExportLOT();
    TExportLOT(const TExportLOT&) = delete;
    TExportLOT& operator=(const TExportLOT&) = delete;

    // Exports the bank's current unit into the LOT file at Cale. Returns false after the
    // warning "Nici o unitate selectata?" (no current unit) or the missing-file warning,
    // with the file untouched; true when the file was rewritten.
    // Errors (EroareLOT unless said, the file untouched): the table layer's errors; "In
    // fisierul LOT destinatie apar cel putin 2 coduri distincte pentru TIPUNT: <a> si <b>"
    // (likewise CODSECT, CODORD); "NU pot determina TIPUNT; Fisierul LOT nu a fost
    // initializat?" (likewise); the data bank's compile errors (a missing balance-sheet
    // row) and cells' arithmetic errors as raised.
    bool Exporta(const std::string& Cale);

protected:
    // The value of a reference of the current unit. Strict for the balance sheet only: a
    // missing table or row raises the compiler's error; tolerant, it counts as 0.
    virtual Currency Valoare(const std::string& Referinta, bool Strict);

private:
    // TIPUNT, CODSECT and CODORD: the one value each field has in the file.
    void CitesteCodurileFisierului(const TTabelLOT& Original);
    TInregistrareLOT AdaugaInregistrare() const;
    void ScrieValoare(TInregistrareLOT& Inregistrare, int Camp, const std::string& Referinta, bool Strict = false);
    void PosteazaInregistrare(const TInregistrareLOT& Inregistrare);

    void ExportaTabel(const TUnitate& Unitate, const std::string& Id);
    void ExportaBilant(const TUnitate& Unitate);
    void ExportaCRP();
    void ExportaFlux(const char* CodForm, const char* Tabel, bool Banci);
    void ExportaDSP();
    void ExportaCheltuieli(const TUnitate& Unitate, const std::string& Sursa);
    void ExportaVenituri(const std::string& Sursa);
    void ExportaPlatiRestante(const std::string& CodForm, const std::vector<std::string>& Tabele);
    void Avertizeaza(const std::string& Text);

    TBancaDeDate& Banca_;
    kpv::IDialogService& Mesaje_;

    // State of one export.
    std::string TIPUNT_;
    std::string CODSECT_;
    std::string CODORD_;
    std::unique_ptr<TRescriereLOT> Copie_;
    std::set<std::string> Scrise_;
    std::set<std::string> Facute_;
    std::vector<std::string> ClasificatiiEconomice_;
};

} // namespace kpv
