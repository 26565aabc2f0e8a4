#pragma once
// The diskette: a folder (setting "diskette/path", default the folder "A" in the data
// folder) to which LumoKPV copies the statement file and from which PreluareKPV collects.
#include <functional>
#include <string>

#include "core/interaction/DialogService.h"

namespace kpv {

enum TDisketteState : int {
    DisketteAbsent = 0,  // no diskette or drive not ready
    DisketteDamaged = 1, // damaged or not formatted
    DisketteReady = 2,
};

// The diskette folder, without a final "/".
std::string DisketteFolder();
// The line that names the diskette folder, put under every diskette message:
// Discheta este dosarul "<folder>".
std::string DisketteFolderLine(const std::string& Folder);
// Absent when the folder does not exist or its volume is not ready; damaged when the
// path is not a folder or the folder cannot be listed; ready otherwise (also read-only:
// writing then fails at the copy).
int DisketteState(const std::string& Folder);
int DisketteState(); // of DisketteFolder()

// What CopyFileToDiskette uses to reach the diskette; an empty member means the real one
// (DisketteState() and CopyFileRaw).
struct TDisketteAccess {
    std::function<int()> State;
    std::function<void(const std::string& source, const std::string& destination)> Copy;
};

// Copies source to destination on the diskette and reads it back to compare (every message
// about the diskette names its folder, the destination's, on a second line):
//  asks "Introduceti o discheta in unitate." (any answer but OK ends quietly); waits for a
//  ready diskette, asking again while it is absent or damaged; deletes an old destination;
//  copies; reads the copy back into a temporary file and compares it with the source byte
//  by byte; tells "Copierea pe discheta s-a finalizat cu succes.". The temporary file is
//  deleted whatever happens. When destination is the source itself, only the read-back
//  check runs.
// Errors (std::runtime_error): "Fisierul <source> nu exista!"; "Copierea pe discheta a
// esuat. Discheta este protejata la scriere sau este defecta." (the copy could not be
// written or is missing); "Copierea pe discheta a esuat. Discheta este defecta - inlocuiti
// discheta si incercati inca o data!" (it reads back different); the errors of CopyFileRaw
// at the source. An old destination that cannot be deleted is reported as an error
// message and ends the command without an exception.
void CopyFileToDiskette(const std::string& Source, const std::string& Destination, IDialogService& Dialogs,
                        const TDisketteAccess& Access = {});

} // namespace kpv
