#pragma once
// Where the programs keep their files.
//
// ProgramDir(): the executable's folder (QCoreApplication::applicationDirPath), unless a
// folder was set with SetProgramDir (tests, or a caller that knows better).
// DataDir(): ProgramDir() when it is writable; otherwise the setting "paths/data",
// default the user's application data folder. Both are returned without a final "/".
#include <string>

namespace kpv {

std::string ProgramDir();
void SetProgramDir(const std::string& folder); // empty: back to the executable's folder

std::string DataDir();

// Paths are UTF-8 texts; joins folder and name with exactly one "/".
std::string JoinPath(const std::string& folder, const std::string& name);

} // namespace kpv
