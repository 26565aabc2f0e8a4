#pragma once
// Where the programs keep their files.
//
// ProgramDir(): the executable's folder (QCoreApplication::applicationDirPath), unless a
// folder was set with SetProgramDir (tests, or a caller that knows better).
// DataDir(): ProgramDir() when it is writable and not an installed program folder (one with
// the installed data folder beside it, bin/../share/lumokpv); otherwise the setting
// "paths/data" (cleaned), default the user's application data folder. Both are returned
// without a final "/".
#include <string>
#include <vector>

namespace kpv {

std::string ProgramDir();
void SetProgramDir(const std::string& Folder); // empty: back to the executable's folder

std::string DataDir();

// The folders that hold the read-only files shipped with the program (form pictures, DXB
// print variants), in lookup order: ProgramDir(), then the installed data folder
// (InstalledDataDir). Only folders that exist, each once.
std::vector<std::string> ShippedDirs();
// The installed data folder: the one given to SetInstalledDataDir, else the data folder the
// install lays out beside the program's folder (bin/../share/lumokpv), whatever the prefix.
std::string InstalledDataDir();
void SetInstalledDataDir(const std::string& Folder); // empty: back to the one beside the program
// The first of ShippedDirs() holding the file name; ProgramDir()/name when none does.
std::string ShippedFile(const std::string& Name);

// Paths are UTF-8 texts; joins folder and name with exactly one "/".
std::string JoinPath(const std::string& Folder, const std::string& Name);

// The path held by the setting key (fallback when unset), cleaned with QDir::cleanPath:
// "//", "/./" and "x/.." collapsed, no final "/". Empty when both are empty.
std::string PathSetting(const char* Key, const std::string& Fallback = {});

} // namespace kpv
