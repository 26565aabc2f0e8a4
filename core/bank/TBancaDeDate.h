#pragma once
// The data bank of one statement: its units (each owning its tables and configuration
// records), the current unit, the statement's file name and the modified flag.
// One bank is the process-wide current statement (BancaDeDate); the centre's
// consolidation creates further, temporary ones. Main thread only.
// Cells compiled against a bank point into its rows without owning them: whoever holds
// cells drops them before the bank is freed or replaced.
#include "core/bank/TListaUnitati.h"
#include "core/cells/ICelulaDate.h"

#include <memory>
#include <set>
#include <string>
#include <vector>

class QDateTime;

namespace kpv {

class TMemorieTabele;

class TBancaDeDate {
public:
    TBancaDeDate();
    ~TBancaDeDate();
    TBancaDeDate(const TBancaDeDate&) = delete;
    TBancaDeDate& operator=(const TBancaDeDate&) = delete;

    // True when the bank holds changes not yet saved: set by every write of a stored
    // value and by every table creation, cleared by a completed load or save.
    bool Modificat() const { return Modificat_; }
    void SetModificat(bool Valoare) { Modificat_ = Valoare; }

    TListaUnitati& Unitati() { return Unitati_; }
    const TListaUnitati& Unitati() const { return Unitati_; }

    // The unit "." means in a reference; not owned, may be null.
    TUnitate* UnitateCurenta() const { return UnitateCurenta_; }
    void SetUnitateCurenta(TUnitate* Unitate) { UnitateCurenta_ = Unitate; }

    // The statement's path, set by the window that opens or saves it; the bank itself
    // never sets it.
    const std::string& NumeFisier() const { return NumeFisier_; }
    void SetNumeFisier(std::string NumeFisier) { NumeFisier_ = std::move(NumeFisier); }

    // When set, a save writes only this unit; not owned.
    TUnitate* UnitateDeSalvat() const { return UnitateDeSalvat_; }
    void SetUnitateDeSalvat(TUnitate* Unitate) { UnitateDeSalvat_ = Unitate; }

    // Guards the save against being entered again from the same thread.
    bool SalvareInCurs() const { return SalvareInCurs_; }
    void SetSalvareInCurs(bool Valoare) { SalvareInCurs_ = Valoare; }

    // Loading, saving and backups forward to the statement file's classes
    // (TCititorBancaDeDate, TSalvareVerificata, TCopiiDeSiguranta).

    // Reads the statement file at NumeFisier and appends its units to this bank (normally an
    // empty one); runs every registered configurator on every unit, configurator by
    // configurator, then gives every stored value to the cell at its position. Values
    // whose unit, table, row or column is missing, or whose cell is read-only, are dropped.
    // Clears Modificat; leaves NumeFisier alone.
    // Errors (EroareFlux unless said): "Cannot open file ..."; "Fisierul "<NumeFisier>" nu
    // este valid" (signature); "Fisierul este corupt"; "Invalid stream"; "Invalid property
    // value"; "Stream read error"; the unit list's duplicate message; EDepasireBani for a
    // value given in whole units beyond the money range; configurators' errors. Units
    // already read stay in the bank.
    void IncarcaDinFisier(const std::string& NumeFisier);
    // Verified save: writes NumeFisier + "2", reads it back and compares it with the bank
    // value by value, and the units' tables with those their configuration records call
    // for (TVerificatorBancaDeDate: nothing is configured, no second bank is built), then
    // puts a copy in place of NumeFisier (a temporary file beside it that replaces it once
    // complete) and compares the two files byte by byte. Progress goes to the wait window,
    // kpv::AsteptatiPutin(). Returns at once when a save is already running. Clears
    // Modificat on success.
    // Errors: the writer's and the reader's errors, a cell's error while its value is read,
    // "Salvarea datelor a esuat! Varugam inchideti si redeschideti programul!" when the
    // file read back differs, "Am generat copia de baza dar NU pot genera copia finala!"
    // when the two files differ twice; the copy's errors. Modificat keeps its value then. The
    // file at NumeFisier holds, at every moment, either its old or its new whole content.
    void SalveazaInFisier(const std::string& NumeFisier);
    // Rotating backups of the statement at NumeFisier, taken now or at Momentul (local
    // time): in the folders "10minute", "1ora" and "1zi" beside it, a verified save named
    // by the period's stamp (yyyyMMddhhmm) and the file's name, unless that file exists;
    // then each folder keeps the 20 newest such backups (with their second files).
    // Leaves Modificat as it was. Errors: the first slot's save error stops the rest.
    void SalveazaCopiiDeSiguranta(const std::string& NumeFisier);
    void SalveazaCopiiDeSiguranta(const std::string& NumeFisier, const QDateTime& Momentul);

    // TUnitate::ListeazaTabelele for every unit in order (a table id shared by several
    // units is listed once).
    void ListeazaTabelele(std::set<std::string>& Vazute, std::vector<std::string>& Iesire) const;

    // For every unit in order and, within it, every configurator in registry order:
    // ConfigureazaUnitate(bank, unit). Configurators add only missing tables. Their
    // errors reach the caller.
    void AplicaConfiguratoarele();

    // Compiles a formula into a live cell whose references point into this bank (the
    // current unit is fixed at this call). Nume names the sums and binary nodes built.
    // Tolerant forgives missing tables and rows (they read 0). Parse, reference and
    // function errors propagate; compiling never writes the bank. The formula compiler
    // (TCompilatorFormule) does the work.
    PCelulaDate CompileazaExpresie(const std::string& Text, const std::string& Nume, bool Tolerant);

    // The memory the tables of this bank's units take their rows from, made on first use;
    // each table holds it, so it stays while any of them does.
    std::shared_ptr<TMemorieTabele> MemorieTabele();

private:
    bool Modificat_ = false;
    TListaUnitati Unitati_;
    TUnitate* UnitateCurenta_ = nullptr;
    std::string NumeFisier_;
    TUnitate* UnitateDeSalvat_ = nullptr;
    bool SalvareInCurs_ = false;
    // The name of the last compilation, shared by the cells of the next ones of that name.
    std::shared_ptr<const std::string> UltimulNumeFormula_;
    std::shared_ptr<TMemorieTabele> MemorieTabele_;
};

// The current statement's bank, created empty on first use.
TBancaDeDate& BancaDeDate();
// Replaces the current bank by a new empty one (created before the old one is freed)
// and returns it. Windows release the cells they hold before calling it.
TBancaDeDate& ReseteazaBancaDeDate();

} // namespace kpv
