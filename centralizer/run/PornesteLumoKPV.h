#pragma once
// Starting the statement program, LumoKPV, on a ".pi" parameter file. The program is the
// first of three candidates that is an executable file:
//  1. the setting "lumokpv/path" (a working copy kept anywhere; unset by default);
//  2. "LumoKPV" in this program's folder;
//  3. the setting "lumokpv/installPath", by default the standard installation path.
// It gets exactly one argument, the parameter file's path (no shell, no quoting), and runs
// in its own folder; nobody waits for it.
#include <string>
#include <vector>

namespace kpv {

class IDialogService;

extern const char* const MesajLumoKPVNegasit;

std::vector<std::string> CandidatiLumoKPV();
// The first candidate that exists as an executable file, or empty.
std::string CautaLumoKPV();

// Starts LumoKPV on CaleParametri and returns true; without a candidate, warns
// MesajLumoKPVNegasit (OK) and returns false.
// Errors: RunProgram's, when the system refuses to start it.
bool DeschideInLumoKPV(const std::string& CaleParametri, IDialogService& Mesaje);

} // namespace kpv
