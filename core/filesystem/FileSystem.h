#pragma once
// Files, folders and processes: the private temporary folder, unique temporary names,
// listing by extension, raw copy, forced deletion and starting a program.
//
// Paths are UTF-8 texts with "/" between folders. Listings are sorted by name without
// regard to case; symbolic links are never followed when listing or deleting, and a copy
// never writes through a link at its destination. A file is deleted or written through
// its opened folder (DeschideDosar): under the data or temporary folder no component is
// followed when it is a link.
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

namespace kpv {

// ---- Temporary folder

// The temporary folder, with its final "/", resolved at the first call and kept; checked
// again at every call (a real folder of this user, not a link), and resolved anew when it
// no longer is one.
std::string GetTempDir();
// Replaces the kept temporary folder (tests, or start-up code); it is created when
// missing, owner-only. An empty folder resolves it again at the next GetTempDir.
void SetTempDir(const std::string& Folder);
// Resolves the folder without keeping it: the setting "paths/temp" when given (created
// owner-only when missing; passed over when it is a link or belongs to someone else),
// else "kpv-<user id>" under the system's temporary folder, owner-only, refused when it is
// a link or belongs to someone else; then a fresh private folder made there. Throws
// std::runtime_error when not even that can be made: names are never put straight into
// the shared folder.
std::string ResolveTempDir();
// Creates folder owner-only, or accepts an existing real folder of this user (never a
// link), narrowing its rights to the owner. False when neither can be done.
bool MakePrivateFolder(const std::string& Folder);
// "<temporary folder>/<name>_<n>.<extension>" for the first n from 1 for which nothing
// of that name exists (no file, folder or link).
std::string UniqueTempFileName(const std::string& Name, const std::string& Extension);

// ---- Listing

// Every file under folder, sub-folders included (each searched where it comes in the
// sorted listing), whose extension, lower-cased, equals one of extensions lower-cased,
// or every file when one of them is "*". Full paths (folder + "/" + name). An empty or
// unreadable folder gives an empty list. Links are neither listed nor followed.
std::vector<std::string> FindFilesByExt(const std::string& Folder, const std::vector<std::string>& Extensions);

// ---- Copy and delete

// A failure at the destination of CopyFileRaw (it cannot be created or written).
class TDestinationError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Copies source to destination (created or truncated) in blocks of 2048 bytes, as many
// bytes as the source held when opened. Copying a file onto itself leaves it as it is.
// Errors (std::runtime_error): "Nu pot deschide <source>"; a short read raises
// "Am incercat sa citesc <n> bytes; Am reusit sa citesc numai <m> bytes".
// TDestinationError: "Nu pot crea <destination>" (also when it is a symbolic link),
// "Nu pot scrie in <destination>".
void CopyFileRaw(const std::string& Source, const std::string& Destination);

// Deletes the file; a link is deleted itself, never its target. True when it was deleted;
// never throws.
bool DeleteFileForced(const std::string& Path);
// Deletes every file of folder and every sub-folder, depth first, then folder itself. A
// link inside is deleted as a link; a link given as folder is deleted, its target left.
// Failures are silent: whatever cannot be deleted stays.
void DeleteFolderTree(const std::string& Folder);

// ---- Processes

// Starts program with the given arguments (no shell, no quoting), in the program's
// folder, without waiting. Returns the process id.
// Errors: std::runtime_error with the system's message when it cannot be started.
int64_t RunProgram(const std::string& Program, const std::vector<std::string>& Arguments);

} // namespace kpv
