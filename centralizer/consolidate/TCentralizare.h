#pragma once
// The consolidated statement: the sum of every unit's newest filed statement, in one bank
// of its own with the single unit "000" "Situatie Centralizatoare" (fiscal code "1234"),
// saved as "centralizat.kpv106" with "centralizat.pi" beside it in the centre's data
// folder.
//
// The build reads each unit file into the shared bank (BancaDeDate, replaced per file, so it
// keeps the last one read), adds its stored values into the consolidated unit table by
// table, then nets the trial balances (tables whose id holds "balanta") on columns 0/1 and
// 2/3. Each unit counts once: its newest import (the latest date; of one date, the last
// filed), and a second file of a fiscal code already added ends the build. Any error ends
// the build before anything is written and names, on lines of their own, the unit file and
// the unit it belongs to. Main thread only; the configurators must be installed.
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace kpv {

class TBancaDeDate;

class TInfoPreluari;

extern const char* const NumeFisierCentralizat;    // "centralizat.kpv106"
extern const char* const NumeParametriCentralizat; // "centralizat.pi"

// A unit file to add up and the register's unit it belongs to.
struct TFisierDeCentralizat {
    std::string Cale;
    std::string CodFiscal;
    std::string Denumire;
};

// Per unit of the register, in order: the statement of its newest import whose statement
// file exists (looking back from the newest); units without one give nothing.
std::vector<TFisierDeCentralizat> FisiereDeCentralizat(const TInfoPreluari& Registru);

// Called before file K (from 1) is read.
using TProgresCentralizare = std::function<void(int K)>;

// Builds the consolidated bank from the unit files, in order.
// Errors (std::runtime_error), each followed by "\nFisierul: <unit file>\nUnitatea: <code> -
// <name>": the load's errors ("Stream read error", ...); "De ce nu gasesc tabelul <id> pe
// centralizator?"; "Tabelele cu codul <id> la centru si per unitate nu sunt compatibile dpdv al
// numarului de lnii" (and "... de coloane"); "Liniile nu sunt compatibile centru/unitate
// (diferenta de cod)"; "Coloanele nu sunt compatibile centru/unitate (diferenta de cod)";
// "Unitatea cu codul fiscal <code> este deja adunata din fisierul <file>"; a sum that leaves
// the money range.
std::unique_ptr<TBancaDeDate> ConstruiesteCentralizarea(const std::vector<TFisierDeCentralizat>& Fisiere,
                                                        const TProgresCentralizare& Progres = {});

// Saves the bank whole as "<Baza>/centralizat.kpv106" (verified save), and only then writes
// "<Baza>/centralizat.pi" with the single entry "fisier=<that path>". Returns the ".pi" path.
std::string SalveazaCentralizarea(TBancaDeDate& Centralizare, const std::string& Baza);

} // namespace kpv
