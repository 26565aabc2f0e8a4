#pragma once
// The statement program's command line and its ".pi" parameter file.
//
// The parameter file is the first argument that names an existing regular file with the
// extension ".pi" (any letter case). Its "fisier" entry names the statement to open; the
// path may be written with "\" or "/" separators. Every call reads the command line and
// the file anew; nothing is cached.
//
// The overloads without arguments use the process's command line (QCoreApplication's
// arguments after the program's own path); the others take the arguments explicitly.
#include <string>
#include <vector>

namespace kpv {

// The command-line arguments after the program's own path (empty without an application).
std::vector<std::string> ArgumenteleProgramului();

// The path of the parameter file, or empty.
std::string FisierParametriPI(const std::vector<std::string>& Argumente);
std::string FisierParametriPI();

// The absolute path of the statement the parameter file names, or empty. It is the "fisier"
// value when that names an existing regular "*.kpv106" file; otherwise a file of the value's
// last path component beside the parameter file, under the same condition (a statement tree
// moved with its ".pi" files is still found).
// Throws EroareFisierParametri when the parameter file cannot be read.
std::string FisierBazaDinPI(const std::vector<std::string>& Argumente);
std::string FisierBazaDinPI();

// After the correlation checks: when the program was started with a parameter file whose
// statement exists, writes "img" ("3" without errors, "2" with) and "info" ("Fara erori" or
// "Exista <n> corelatii cu eroare") into it, keeping every other line, and returns true.
// Without such a file nothing is touched and the result is false.
// Throws EroareFisierParametri when the file cannot be read or written.
bool ScrieRezultatValidareInPI(int NumarErori, const std::vector<std::string>& Argumente);
bool ScrieRezultatValidareInPI(int NumarErori);

} // namespace kpv
