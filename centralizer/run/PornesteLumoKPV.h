#pragma once
// Starting the statement program, LumoKPV, on a ".pi" parameter file. The program is the
// first of three candidates that is an executable file:
//  1. the setting "lumokpv/path" (a working copy kept anywhere; unset by default);
//  2. "LumoKPV" in this program's folder;
//  3. the setting "lumokpv/installPath", by default the standard installation path.
// The settings' paths are cleaned (QDir::cleanPath). A candidate that is a file without
// the right to run it is passed over, and the next ones are tried; when none can be run,
// the warning names each such file. LumoKPV gets exactly one argument, the parameter
// file's path (no shell, no quoting), and runs in its own folder; nobody waits for it.
#include <string>
#include <vector>

namespace kpv {

class IDialogService;

extern const char* const MesajLumoKPVNegasit;
// The warning for a candidate that is a file LumoKPV cannot be run from.
std::string MesajLumoKPVNeexecutabil(const std::string& Fisier);

std::vector<std::string> CandidatiLumoKPV();

struct TCautareLumoKPV {
    std::string Program;                    // the first executable candidate, or empty
    std::vector<std::string> Neexecutabile; // files passed over before it, in order
};
TCautareLumoKPV CautaLumoKPVCuMotive();
// The first candidate that exists as an executable file, or empty.
std::string CautaLumoKPV();

// Starts LumoKPV on CaleParametri and returns true; without a candidate, warns (OK) and
// returns false: MesajLumoKPVNeexecutabil for each file passed over, one a line, else
// MesajLumoKPVNegasit.
// Errors: RunProgram's, when the system refuses to start it.
bool DeschideInLumoKPV(const std::string& CaleParametri, IDialogService& Mesaje);

} // namespace kpv
