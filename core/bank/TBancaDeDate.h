#pragma once
// The data bank of one statement: its units (each owning its tables and configuration
// records), the current unit, the statement's file name and the modified flag.
// One bank is the process-wide current statement (BancaDeDate); the verified save and
// the centre's consolidation create further, temporary ones. Main thread only.
// Cells compiled against a bank point into its rows without owning them: whoever holds
// cells drops them before the bank is freed or replaced.
#include "core/bank/TListaUnitati.h"
#include "core/cells/ICelulaDate.h"

#include <set>
#include <string>
#include <vector>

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
    // function errors propagate; compiling never writes the bank. Defined with the
    // formula compiler.
    PCelulaDate CompileazaExpresie(const std::string& Text, const std::string& Nume, bool Tolerant);

private:
    bool Modificat_ = false;
    TListaUnitati Unitati_;
    TUnitate* UnitateCurenta_ = nullptr;
    std::string NumeFisier_;
    TUnitate* UnitateDeSalvat_ = nullptr;
    bool SalvareInCurs_ = false;
};

// The current statement's bank, created empty on first use.
TBancaDeDate& BancaDeDate();
// Replaces the current bank by a new empty one (created before the old one is freed)
// and returns it. Windows release the cells they hold before calling it.
TBancaDeDate& ReseteazaBancaDeDate();
